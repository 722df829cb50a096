// SPDX-License-Identifier: GPL-3.0-or-later
// The page's views of the window models: one binder per control, made from the binder
// table the first time the core sends the control, and kept up to date by the core's
// change records. Also the menu bar's opening and closing, and the windows' stacking.
import { binderRow } from './binders/table.js';

export class Views {
  constructor(core) {
    this.core = core;
    this.byId = new Map();
    this.forms = new Map();
    this.mainForm = null;
    this.topZ = 10;
    this.menus = new MenuState(this);
  }

  get(id) {
    return this.byId.get(id);
  }

  surfaceOf(formId) {
    return this.forms.get(formId)?.surface ?? null;
  }

  roleOf(formId) {
    return this.forms.get(formId)?.role ?? '';
  }

  // The control of that name on the window of that role ("main", "keypad", "leds", "report").
  find(name, role = 'main') {
    for (const view of this.byId.values()) {
      if (view.name === name && this.roleOf(view.formId) === role) return view;
    }
    return null;
  }

  apply(json) {
    const changes = JSON.parse(json);
    for (const record of changes.controls) {
      let view = this.byId.get(record.id);
      if (!view) {
        const { binder, layer } = binderRow(record.kind);
        view = new binder(this, record);
        if (view.element && record.kind !== 'menu') view.element.style.zIndex = String(layer);
        this.byId.set(record.id, view);
        if (record.kind === 'form') {
          this.forms.set(record.id, view);
          if (view.main) this.mainForm = view;
        }
      }
      view.update(record);
    }
    for (const form of changes.forms) {
      const view = this.forms.get(form.id);
      if (view?.menuBar) this.menus.build(view, form.menuBar.map((id) => this.byId.get(id)).filter(Boolean));
    }
    for (const id of changes.front ?? []) {
      const view = this.forms.get(id);
      if (view && !view.main) this.bringToFront(view);
      else if (view?.main) window.focus();
    }
    if (changes.focus) this.byId.get(changes.focus)?.element?.focus?.();
  }

  bringToFront(formView) {
    if (formView.main) return;
    formView.window.style.zIndex = String(++this.topZ);
    this.activeWindow = formView;
  }
}

// The menu bar: a click on a top-level menu opens it, and while one is open the pointer
// moves the opening along the bar; a click elsewhere or Escape closes it. The keyboard's
// part is in menukeys.js.
class MenuState {
  constructor(views) {
    this.views = views;
    this.top = [];
    this.openItems = [];
    this.active = null;
    document.addEventListener('mousedown', (event) => {
      if (!event.target.closest?.('#menu-bar')) this.closeAll();
    });
  }

  build(formView, topItems) {
    this.top = topItems;
    for (const item of topItems) {
      item.element.classList.add('top');
      formView.menuBar.append(item.element);
    }
  }

  get isOpen() {
    return this.openItems.length > 0;
  }

  open(item) {
    if (this.openItems.includes(item)) {
      if (item.element.classList.contains('top')) this.closeAll();
      return;
    }
    // Keep the chain of lists that lead to this one.
    const chain = [];
    for (let at = item.parentItem; at; at = at.parentItem) chain.unshift(at);
    for (const open of this.openItems) {
      if (!chain.includes(open)) open.element.classList.remove('open');
    }
    this.openItems = [...chain, item];
    item.opening();
    item.element.classList.add('open');
  }

  // The item the keyboard points at in an open list; the pointer moves it too.
  highlight(item) {
    this.active?.element.classList.remove('active');
    this.active = item;
    item?.element.classList.add('active');
  }

  closeInnermost() {
    const last = this.openItems.pop();
    last?.element.classList.remove('open');
    if (this.active?.parentItem === last) this.highlight(null);
  }

  hover(item) {
    if (!this.isOpen) return;
    this.highlight(item.parentItem ? item : null);
    if (item.children.length > 0) this.open(item);
    else if (item.parentItem) {
      for (const open of this.openItems.slice()) {
        if (open.parentItem === item.parentItem && open !== item) {
          open.element.classList.remove('open');
          this.openItems = this.openItems.filter((o) => o !== open);
        }
      }
    }
  }

  closeAll() {
    for (const item of this.openItems) item.element.classList.remove('open');
    this.openItems = [];
    this.highlight(null);
  }
}
