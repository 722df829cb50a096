// SPDX-License-Identifier: GPL-3.0-or-later
// Grids: fixed heading rows and columns, cell texts, a current cell, a top row, a row
// selection made with the mouse and a double click on a row. Sizes come in twips. The
// model says which row stands at the top; scrolling the grid tells the model.
//
// Only the rows in sight are in the page: a table of the heading rows and as many rows as
// the grid's height holds, filled from the cell texts kept here, over a spacer that gives
// the scroll bar the height of every row. A run that writes RAM at every line then costs
// the page a few cells a frame, not a table of every row laid out again. The core sends the
// texts of the rows about the top only (see keepRows).
import { Binder, cssColour, keyAsciiOf } from './base.js';

const kTwipsPerPixel = 15;

export class GridBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    this.element.tabIndex = 0;
    this.element.setAttribute('role', 'grid');
    this.table = document.createElement('table');
    this.body = document.createElement('tbody');
    this.table.append(this.body);
    this.spacer = document.createElement('div');
    this.spacer.className = 'grid-spacer';
    this.element.append(this.table, this.spacer);
    this.rows = 0;
    this.cols = 0;
    this.fixedRows = 0;
    this.fixedCols = 0;
    this.texts = [];
    this.marked = new Set(); // row * cols + col of each cell drawn in the mark colour and bold
    this.heights = [];
    this.offsets = [0]; // offsets[r - fixedRows]: the scroll position that puts row r at the top
    this.widths = [];
    this.current = [0, 0];
    this.selection = [0, 0];
    this.topRow = 0;
    this.shownTop = -1;
    this.dragFrom = -1;
    this.element.addEventListener('keydown', (event) => this.keyDown(event));
    this.element.addEventListener('mousedown', (event) => {
      const cell = this.cellOf(event.target);
      if (!cell) return;
      this.element.focus();
      if (cell.row >= this.fixedRows && cell.col >= this.fixedCols) this.post('cell', cell.row, cell.col);
      if (cell.row >= this.fixedRows) this.dragFrom = cell.row;
    });
    this.element.addEventListener('dblclick', (event) => {
      const cell = this.cellOf(event.target);
      if (cell && cell.row >= this.fixedRows) this.post('dblclick', cell.row);
    });
    this.element.addEventListener('mouseover', (event) => {
      const cell = this.cellOf(event.target);
      if (this.dragFrom >= 0 && cell && cell.row >= this.fixedRows) {
        this.selection = [this.dragFrom, cell.row];
        this.render();
      }
    });
    window.addEventListener('mouseup', (event) => {
      if (this.dragFrom < 0) return;
      const cell = this.cellOf(event.target);
      const end = cell && cell.row >= this.fixedRows ? cell.row : this.dragFrom;
      this.post('rows', this.dragFrom, end);
      this.dragFrom = -1;
    });
    this.element.addEventListener('scroll', () => {
      const row = Math.min(this.rowAt(this.element.scrollTop), this.lastTop ?? this.rows - 1);
      if (row === this.shownTop) return;
      // The user scrolled: the rows follow at once, and the model hears of the new top.
      this.topRow = row;
      this.render();
      this.post('top', row);
    });
  }

  cellOf(target) {
    const td = target.closest?.('td');
    if (!td || !this.table.contains(td)) return null;
    return { row: Number(td.dataset.row), col: td.cellIndex };
  }

  keyDown(event) {
    const [row, col] = this.current;
    const moves = { ArrowDown: [1, 0], ArrowUp: [-1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    if (event.key in moves && !event.ctrlKey) {
      event.preventDefault();
      const r = Math.max(this.fixedRows, Math.min(this.rows - 1, row + moves[event.key][0]));
      const c = Math.max(this.fixedCols, Math.min(this.cols - 1, col + moves[event.key][1]));
      this.post('cell', r, c);
      return;
    }
    const key = keyAsciiOf(event);
    if (key === 0) return;
    event.preventDefault();
    this.post('key', key);
  }

  // The row whose top is nearest above the scroll position `y`.
  rowAt(y) {
    let low = 0, high = this.offsets.length - 1;
    while (low < high) {
      const middle = (low + high + 1) >> 1;
      if (this.offsets[middle] <= y + 0.5) low = middle;
      else high = middle - 1;
    }
    return Math.min(this.rows - 1, this.fixedRows + low);
  }

  measure() {
    this.offsets = [0];
    for (let r = this.fixedRows; r < this.rows; r++) this.offsets.push(this.offsets[this.offsets.length - 1] + (this.heights[r] ?? 0));
    const heading = this.heights.slice(0, this.fixedRows).reduce((a, b) => a + b, 0);
    const inside = Math.max(0, this.viewHeight - heading);
    const total = this.offsets[this.offsets.length - 1];
    // The spacer is as high as every row, so that the table, which stays in sight at the
    // top, is never pushed up at the end; scrolling stops counting at the last full page.
    this.spacer.style.height = `${total}px`;
    this.lastTop = this.rowAt(Math.max(0, total - inside));
    const least = Math.max(1, Math.min(...this.heights.slice(this.fixedRows).filter((h) => h > 0), 1e9));
    this.rowsInSight = Math.min(this.rows - this.fixedRows, Math.ceil(inside / least) + 1);
    this.table.style.width = `${this.widths.reduce((a, b) => a + b, 0)}px`;
  }

  // Puts the rows from the top row on in the table, reusing its row elements.
  render() {
    const wanted = this.fixedRows + this.rowsInSight;
    while (this.body.rows.length < wanted) {
      const tr = this.body.insertRow();
      for (let c = 0; c < this.cols; c++) tr.insertCell();
    }
    while (this.body.rows.length > wanted) this.body.deleteRow(-1);
    const [low, high] = this.selection[0] <= this.selection[1] ? this.selection : [this.selection[1], this.selection[0]];
    for (let i = 0; i < wanted; i++) {
      const r = i < this.fixedRows ? i : this.topRow + (i - this.fixedRows);
      const tr = this.body.rows[i];
      const inGrid = r < this.rows;
      tr.hidden = !inGrid || this.heights[r] === 0;
      if (!inGrid) continue;
      const height = `${this.heights[r]}px`;
      if (tr.style.height !== height) tr.style.height = height;
      tr.className = i < this.fixedRows ? 'fixed' : low !== high && r >= low && r <= high ? 'selected' : '';
      for (let c = 0; c < this.cols; c++) {
        const td = tr.cells[c];
        const text = this.texts[r * this.cols + c] ?? '';
        if (td.textContent !== text) td.textContent = text;
        if (td.dataset.row !== String(r)) td.dataset.row = String(r);
        const fixed = i < this.fixedRows || c < this.fixedCols;
        const current = !fixed && r === this.current[0] && c === this.current[1];
        const marked = !fixed && this.marked.has(r * this.cols + c);
        const name = fixed ? 'fixed' : [current ? 'current' : '', marked ? 'marked' : ''].join(' ').trim();
        if (td.className !== name) td.className = name;
      }
    }
    this.shownTop = this.topRow;
  }

  update(record) {
    super.update(record);
    if (record.resized) {
      this.rows = record.rows;
      this.cols = record.cols;
      this.fixedRows = record.fixedRows;
      this.fixedCols = record.fixedCols;
      this.texts = new Array(this.rows * this.cols).fill('');
      this.kept = [0, 0];
      this.body.textContent = '';
    }
    let measureAgain = record.resized || record.geometry[3] !== this.viewHeight;
    this.viewHeight = record.geometry[3];
    if (record.rowHeights) {
      this.heights = record.rowHeights.map((twips) => Math.round(twips / kTwipsPerPixel));
      measureAgain = true;
    }
    if (record.colWidths) {
      this.widths = record.colWidths.map((twips) => Math.round(twips / kTwipsPerPixel));
      const colgroup = this.table.querySelector('colgroup') ?? this.table.insertBefore(document.createElement('colgroup'), this.body);
      colgroup.textContent = '';
      for (const px of this.widths) {
        const col = document.createElement('col');
        col.style.width = `${px}px`;
        colgroup.append(col);
      }
      measureAgain = true;
    }
    if (record.window) this.keepRows(record.window);
    for (const [r, c, text] of record.cells) this.texts[r * this.cols + c] = text;
    this.marked = new Set(record.marks.map(([r, c]) => r * this.cols + c));
    this.element.style.setProperty('--mark-colour', cssColour(record.markColour));
    this.current = [record.row, record.col];
    this.selection = [record.selStart, record.selEnd];
    if (measureAgain) this.measure();
    const topMoved = record.topRow !== this.topRow || measureAgain;
    this.topRow = record.topRow;
    this.render();
    if (topMoved) this.scrollToTop();
  }

  // The core sends the texts of the rows about the top only, and a row that comes back
  // whole: the rows that leave are forgotten, so no row shows a text it no longer has.
  keepRows([first, last]) {
    const [oldFirst, oldLast] = this.kept ?? [0, 0];
    for (let r = oldFirst; r < oldLast; r++) {
      if (r < first || r >= last) this.texts.fill('', r * this.cols, (r + 1) * this.cols);
    }
    this.kept = [first, last];
  }

  // Scrolled before the next paint, once however often the top moved: setting the scroll
  // position lays the page out at once. The scroll that follows finds its row shown.
  scrollToTop() {
    if (this.scrollPending) return;
    this.scrollPending = true;
    requestAnimationFrame(() => {
      this.scrollPending = false;
      const y = this.offsets[this.topRow - this.fixedRows] ?? 0;
      if (Math.abs(this.element.scrollTop - y) >= 1) this.element.scrollTop = y;
    });
  }
}
