// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items: caption with its access letter, the shortcut's text, visibility and enabled
// state, and the check mark of an item that is a setting, drawn in a column before the
// captions of a list that holds such an item, as the desktop's menus draw it. A leaf runs
// its Click when chosen; an item with children opens its list, and its
// own Click runs first, so the window can enable or disable the children. A caption of
// "-" is a separator.
import { Binder, captionInto } from './base.js';

export class MenuBinder extends Binder {
  constructor(views, record) {
    super(views, record, null);
    this.element = document.createElement('div');
    this.element.className = 'menu-item';
    this.element.dataset.name = record.name;
    this.element.setAttribute('role', 'menuitem');
    this.mark = document.createElement('span');
    this.mark.className = 'check';
    this.mark.setAttribute('aria-hidden', 'true');
    this.label = document.createElement('span');
    this.label.className = 'caption';
    this.keys = document.createElement('span');
    this.keys.className = 'shortcut';
    this.list = document.createElement('div');
    this.list.className = 'menu-list';
    this.list.setAttribute('role', 'menu');
    this.element.append(this.mark, this.label, this.keys, this.list);
    this.children = [];
    this.element.addEventListener('click', (event) => {
      event.stopPropagation();
      if (!this.enabled || this.separator) return;
      if (this.children.length > 0) this.views.menus.open(this);
      else {
        this.views.menus.closeAll();
        this.post('click');
      }
    });
    this.element.addEventListener('mouseenter', () => this.views.menus.hover(this));
  }

  // Opening the list: the item's Click runs before it opens.
  opening() {
    this.post('click');
  }

  update(record) {
    this.visible = record.visible;
    this.enabled = record.enabled;
    this.shortcut = record.shortcut;
    this.caption = record.caption;
    this.separator = record.caption === '-';
    this.element.hidden = !record.visible;
    this.element.classList.toggle('disabled', !record.enabled);
    this.element.classList.toggle('separator', this.separator);
    this.element.classList.toggle('has-children', record.children.length > 0);
    this.element.setAttribute('aria-disabled', String(!record.enabled));
    captionInto(this.label, this.separator ? '' : record.caption);
    this.keys.textContent = record.shortcut;
    this.checkable = record.checkable;
    this.checked = record.checkable && record.checked;
    this.mark.textContent = this.checked ? '\u2713' : '';
    if (record.checkable) this.element.setAttribute('aria-checked', String(this.checked));
    else this.element.removeAttribute('aria-checked');
    this.element.setAttribute('role', record.checkable ? 'menuitemcheckbox' : 'menuitem');
    this.children = record.children.map((id) => this.views.get(id)).filter(Boolean);
    for (const child of this.children) {
      child.parentItem = this;
      if (child.element.parentNode !== this.list) this.list.append(child.element);
    }
    this.markColumn();
    this.parentItem?.markColumn();
  }

  // The list keeps a column for check marks while any of its items is a setting.
  markColumn() {
    this.list.classList.toggle('checks', this.children.some((child) => child.checkable));
  }

  // The access letter of the caption, lower case; '' for none.
  accessLetter() {
    const match = /&([^&])/.exec(this.caption.replace(/&&/g, ''));
    return match ? match[1].toLowerCase() : '';
  }
}
