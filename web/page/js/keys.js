// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard beyond the controls: the main window's menu shortcuts (F2, F3, F6, F8,
// Shift+F7, ...), Alt with a menu's access letter, the keys of an open menu, Ctrl+Break
// for Abort, and the function keys on the keypad board, which bring the main window
// forward. The shortcuts act in the window that has the keyboard, as on the desktop.

import { menuKey, openFirst } from './menukeys.js';

// "Shift+Ctrl+F8" as what a key event must carry.
export function parseShortcut(text) {
  if (!text) return null;
  const parts = text.split('+');
  const key = parts.pop();
  return { key, shift: parts.includes('Shift'), ctrl: parts.includes('Ctrl'), alt: parts.includes('Alt') };
}

// A letter matches in either case: with Ctrl the browser reports "z", with Shift+Ctrl "Z".
export function matches(shortcut, event) {
  const key = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  return shortcut !== null && key === shortcut.key.toUpperCase() && event.shiftKey === shortcut.shift &&
    event.ctrlKey === shortcut.ctrl && event.altKey === shortcut.alt;
}

const isBreak = (event) => event.ctrlKey && (event.key === 'Pause' || event.key === 'Cancel');

export class Keys {
  constructor(views, core, dialogs) {
    this.views = views;
    this.core = core;
    this.dialogs = dialogs;
    document.addEventListener('keydown', (event) => this.keyDown(event), true);
  }

  activeWindow() {
    const section = document.activeElement?.closest?.('section.window');
    return section ? [...this.views.forms.values()].find((f) => f.window === section) : this.views.mainForm;
  }

  menuItems() {
    return [...this.views.byId.values()].filter((view) => view.shortcut !== undefined);
  }

  keyDown(event) {
    if (this.dialogs.open || this.core.ended) return;
    const menus = this.views.menus;
    if (menuKey(menus, event)) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    const active = this.activeWindow();
    if (!active) return;
    if (active.role === 'keypad') {
      const f = /^F([1-9]|1[0-2])$/.exec(event.key);
      if (f && !event.ctrlKey && !event.altKey && !event.shiftKey) {
        event.preventDefault();
        event.stopPropagation();
        this.core.post('fkey', active.formId, 0x6f + Number(f[1]));
      }
      return;
    }
    if (!active.main) return;
    if (isBreak(event)) {
      const abort = this.views.find('mnuRunAbort');
      if (abort) {
        event.preventDefault();
        abort.post('click');
      }
      return;
    }
    // A key the window's menus use is theirs, even while its item is unavailable: the
    // browser's own use of it (Ctrl+Z in a box, Ctrl+B) does not happen instead.
    let taken = false;
    for (const item of this.menuItems()) {
      if (!matches(parseShortcut(item.shortcut), event)) continue;
      taken = true;
      if (!item.visible || !item.enabled) continue;
      event.preventDefault();
      event.stopPropagation();
      menus.closeAll();
      item.post('click');
      return;
    }
    if (taken) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    if (event.altKey && !event.ctrlKey && event.key.length === 1) {
      const top = menus.top.find((item) => item.visible && item.accessLetter() === event.key.toLowerCase());
      if (top) {
        event.preventDefault();
        openFirst(menus, top);
      }
    }
  }
}
