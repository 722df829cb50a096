// SPDX-License-Identifier: GPL-3.0-or-later
// Lists: the items and the selection are the model's. A press on an item, a double click
// and the keys go to the model; the arrow keys move the selection as a list box does.
import { Binder, keyAsciiOf } from './base.js';

const kInserted = 0, kRemoved = 1, kReplaced = 2, kCleared = 3;

export class ListBoxBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    const list = this.element;
    list.tabIndex = 0;
    list.setAttribute('role', 'listbox');
    this.index = -1;
    list.addEventListener('mousedown', (event) => {
      list.focus();
      this.post('press', this.rowOf(event.target));
    });
    list.addEventListener('dblclick', (event) => {
      const row = this.rowOf(event.target);
      if (row >= 0) this.post('dblclick', row);
    });
    list.addEventListener('keydown', (event) => this.keyDown(event));
    this.forwardMoves();
  }

  rowOf(target) {
    const item = target.closest?.('.item');
    return item && item.parentNode === this.element ? [...this.element.children].indexOf(item) : -1;
  }

  keyDown(event) {
    const count = this.element.children.length;
    const page = Math.max(1, Math.floor(this.element.clientHeight / (this.element.firstChild?.offsetHeight || 16)) - 1);
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
    let target = null;
    if (event.key in moves) target = Math.max(0, Math.min(count - 1, (this.index < 0 ? 0 : this.index + moves[event.key])));
    else if (event.key === 'Home') target = 0;
    else if (event.key === 'End') target = count - 1;
    if (target !== null && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      if (count > 0) this.post('select', target);
      return;
    }
    const key = keyAsciiOf(event);
    if (key === 0) return;
    event.preventDefault();
    this.post('key', key);
  }

  item(text) {
    const row = document.createElement('div');
    row.className = 'item';
    row.textContent = text === '' ? '\u00a0' : text;
    return row;
  }

  update(record) {
    super.update(record);
    const list = this.element;
    if (record.items) {
      list.textContent = '';
      const rows = document.createDocumentFragment();
      for (const text of record.items) rows.append(this.item(text));
      list.append(rows);
      this.index = -1;
    }
    for (const [kind, index, text] of record.changes ?? []) {
      if (kind === kInserted) list.insertBefore(this.item(text), list.children[index] ?? null);
      else if (kind === kRemoved) list.children[index]?.remove();
      else if (kind === kReplaced) list.children[index]?.replaceWith(this.item(text));
      else if (kind === kCleared) list.textContent = '';
    }
    if (record.items || record.changes || record.index !== this.index) this.select(record.index);
  }

  select(index) {
    this.element.querySelector('.item.selected')?.classList.remove('selected');
    this.index = index;
    const row = this.element.children[index];
    if (!row) return;
    row.classList.add('selected');
    // Scrolled to before the next paint, not now: reading the layout at every change of a
    // run would lay the page out again each time.
    if (this.scrollPending) return;
    this.scrollPending = true;
    requestAnimationFrame(() => {
      this.scrollPending = false;
      this.scrollToSelection();
    });
  }

  // Only when the selection is out of sight, as a list box scrolls to it.
  scrollToSelection() {
    const row = this.element.children[this.index];
    if (!row || this.element.hidden) return;
    const top = row.offsetTop, bottom = top + row.offsetHeight;
    if (top < this.element.scrollTop || bottom > this.element.scrollTop + this.element.clientHeight)
      this.element.scrollTop = top - (this.element.clientHeight - row.offsetHeight) / 2;
  }
}
