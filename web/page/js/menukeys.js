// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in an open menu, as on the desktop: Up and Down move the highlight through
// the innermost open list (past separators and hidden items, round at the ends), Right
// opens the highlighted item's list or goes on to the next menu of the bar, Left closes
// the innermost list or goes back to the previous menu, Enter or an access letter chooses
// the item (a letter two items share highlights the next of them), and Escape closes the menu.

const kSteps = { ArrowDown: 1, ArrowUp: -1 };

function choosable(item) {
  return item.visible && !item.separator;
}

// Takes a key while a menu is open; true when the key was the menu's.
export function menuKey(menus, event) {
  if (!menus.isOpen || event.ctrlKey || event.altKey) return false;
  const list = menus.openItems[menus.openItems.length - 1];
  const items = list.children.filter(choosable);
  const at = items.indexOf(menus.active);
  if (event.key in kSteps) {
    if (items.length === 0) return true;
    const step = kSteps[event.key];
    const next = at < 0 ? (step > 0 ? 0 : items.length - 1) : (at + step + items.length) % items.length;
    menus.highlight(items[next]);
    return true;
  }
  if (event.key === 'ArrowRight') {
    if (menus.active && menus.active.children.length > 0 && menus.active.enabled) openFirst(menus, menus.active);
    else stepTop(menus, 1);
    return true;
  }
  if (event.key === 'ArrowLeft') {
    if (list.parentItem) {
      menus.closeInnermost();
      menus.highlight(list);
    } else {
      stepTop(menus, -1);
    }
    return true;
  }
  if (event.key === 'Enter') {
    if (menus.active) choose(menus, menus.active);
    return true;
  }
  if (event.key === 'Escape') {
    menus.closeAll();
    return true;
  }
  if (event.key.length === 1) {
    // A letter that two items share (the Run menu's "From S&TART" and "&Trace...") moves the
    // highlight between them, as the desktop's menus do; Enter chooses.
    const matching = items.filter((i) => i.accessLetter() === event.key.toLowerCase());
    if (matching.length === 1) choose(menus, matching[0]);
    else if (matching.length > 1) menus.highlight(matching[(matching.indexOf(menus.active) + 1) % matching.length]);
    return true;
  }
  return false;
}

function choose(menus, item) {
  if (!item.enabled) return;
  if (item.children.length > 0) {
    openFirst(menus, item);
  } else {
    menus.closeAll();
    item.post('click');
  }
}

export function openFirst(menus, item) {
  menus.open(item);
  const first = item.children.find(choosable);
  if (first) menus.highlight(first);
}

// The next or previous menu of the bar, open with its first item highlighted.
function stepTop(menus, step) {
  const bar = menus.top.filter((item) => item.visible);
  const at = bar.indexOf(menus.openItems[0]);
  if (bar.length === 0 || at < 0) return;
  menus.closeAll();
  openFirst(menus, bar[(at + step + bar.length) % bar.length]);
}
