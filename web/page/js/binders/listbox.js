// SPDX-License-Identifier: GPL-3.0-or-later
// Lists: the items and the selection are the model's. A press on an item, a double click
// and the keys go to the model; the arrow keys move the selection as a list box does.
// A gutter the model asks for is room inside the list's left edge, with a dot in the mark
// colour beside each marked line; a press there goes to the model's gutter click instead.
import { Binder, cssColour, keyAsciiOf } from './base.js';

const kInserted = 0, kRemoved = 1, kReplaced = 2, kCleared = 3;

export class ListBoxBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    const list = this.element;
    list.tabIndex = 0;
    list.setAttribute('role', 'listbox');
    this.index = -1;
    this.gutter = 0;
    this.marks = [];
    list.addEventListener('mousedown', (event) => {
      if (this.inGutter(event)) {
        event.preventDefault();
        const row = this.rowBeside(event);
        if (row >= 0 && event.button === 0) this.post('gutter', row);
        return;
      }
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

  // Whether a press is in the gutter, in the list's own units however the page is scaled.
  inGutter(event) {
    if (this.gutter <= 0) return false;
    const list = this.element;
    const box = list.getBoundingClientRect();
    const scale = list.offsetWidth > 0 ? box.width / list.offsetWidth : 1;
    return (event.clientX - box.left) / scale - list.clientLeft < this.gutter;
  }

  // The row beside a press in the gutter: the one just right of it.
  rowBeside(event) {
    const list = this.element;
    const box = list.getBoundingClientRect();
    const scale = list.offsetWidth > 0 ? box.width / list.offsetWidth : 1;
    const x = box.left + (list.clientLeft + this.gutter + 1) * scale;
    return this.rowOf(document.elementFromPoint(x, event.clientY) ?? list);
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
    this.showMarks(record);
  }

  showMarks(record) {
    if (record.gutter !== this.gutter) {
      this.gutter = record.gutter;
      this.element.style.setProperty('--gutter', `${record.gutter}px`);
      this.element.classList.toggle('guttered', record.gutter > 0);
    }
    this.element.style.setProperty('--mark-colour', cssColour(record.markColour) || 'transparent');
    const same = record.marks.length === this.marks.length && record.marks.every((line, i) => line === this.marks[i]);
    if (same && !record.items && !record.changes) return;
    // Rows come and go with their marks: every mark is put on again.
    for (const row of this.markedRows ?? []) row.classList.remove('marked');
    this.marks = record.marks;
    this.markedRows = record.marks.map((line) => this.element.children[line]).filter(Boolean);
    for (const row of this.markedRows) row.classList.add('marked');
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
