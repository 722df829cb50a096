// Grids: fixed heading rows and columns, cell texts, a current cell, a top row and a row
// selection made with the mouse. Sizes come in twips. The model says which row stands at
// the top; scrolling the grid tells the model.
import { Binder, keyAsciiOf } from './base.js';

const kTwipsPerPixel = 15;

export class GridBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    this.element.tabIndex = 0;
    this.element.setAttribute('role', 'grid');
    this.table = document.createElement('table');
    this.body = document.createElement('tbody');
    this.table.append(this.body);
    this.element.append(this.table);
    this.rows = 0;
    this.cols = 0;
    this.current = [0, 0];
    this.topRow = 0;
    this.dragFrom = -1;
    this.heights = [];
    this.scrolledTo = 0;
    this.element.addEventListener('keydown', (event) => this.keyDown(event));
    this.element.addEventListener('mousedown', (event) => {
      const cell = this.cellOf(event.target);
      if (!cell) return;
      this.element.focus();
      if (cell.row >= this.fixedRows && cell.col >= this.fixedCols) this.post('cell', cell.row, cell.col);
      if (cell.row >= this.fixedRows) this.dragFrom = cell.row;
    });
    this.element.addEventListener('mouseover', (event) => {
      const cell = this.cellOf(event.target);
      if (this.dragFrom >= 0 && cell && cell.row >= this.fixedRows) this.showSelection(this.dragFrom, cell.row);
    });
    window.addEventListener('mouseup', (event) => {
      if (this.dragFrom < 0) return;
      const cell = this.cellOf(event.target);
      const end = cell && cell.row >= this.fixedRows ? cell.row : this.dragFrom;
      this.post('rows', this.dragFrom, end);
      this.dragFrom = -1;
    });
    this.element.addEventListener('scroll', () => {
      // Where the model put the top (or as near as the grid can scroll) is not the user's.
      const most = this.element.scrollHeight - this.element.clientHeight;
      if (Math.abs(this.element.scrollTop - Math.min(this.scrolledTo, most)) < 1) return;
      const row = this.rowAtTop();
      if (row !== this.topRow) {
        this.topRow = row;
        this.post('top', row);
      }
    });
  }

  cellOf(target) {
    const td = target.closest?.('td');
    if (!td || !this.table.contains(td)) return null;
    return { row: td.parentNode.rowIndex, col: td.cellIndex };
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

  rowAtTop() {
    let y = 0;
    const scrolled = this.element.scrollTop;
    for (let r = this.fixedRows; r < this.rows; r++) {
      const h = this.heights[r] ?? 0;
      if (y + h / 2 > scrolled) return r;
      y += h;
    }
    return Math.max(this.fixedRows, this.rows - 1);
  }

  rebuild(record) {
    this.rows = record.rows;
    this.cols = record.cols;
    this.fixedRows = record.fixedRows;
    this.fixedCols = record.fixedCols;
    this.body.textContent = '';
    const rows = document.createDocumentFragment();
    for (let r = 0; r < this.rows; r++) {
      const tr = document.createElement('tr');
      if (r < this.fixedRows) tr.className = 'fixed';
      for (let c = 0; c < this.cols; c++) {
        const td = document.createElement('td');
        if (r < this.fixedRows || c < this.fixedCols) td.className = 'fixed';
        tr.append(td);
      }
      rows.append(tr);
    }
    this.body.append(rows);
  }

  update(record) {
    super.update(record);
    if (record.resized) this.rebuild(record);
    const rows = this.body.rows;
    (record.rowHeights ?? []).forEach((twips, r) => {
      const px = Math.round(twips / kTwipsPerPixel);
      if (this.heights[r] !== px) {
        this.heights[r] = px;
        rows[r].style.height = `${px}px`;
        rows[r].hidden = px === 0;
      }
    });
    const widths = (record.colWidths ?? []).map((twips) => Math.round(twips / kTwipsPerPixel));
    if (record.colWidths && widths.join() !== this.widths) {
      this.widths = widths.join();
      for (const tr of rows) widths.forEach((px, c) => { tr.cells[c].style.width = tr.cells[c].style.minWidth = `${px}px`; });
    }
    for (const [r, c, text] of record.cells) rows[r].cells[c].textContent = text;
    const [oldRow, oldCol] = this.current;
    rows[oldRow]?.cells[oldCol]?.classList.remove('current');
    this.current = [record.row, record.col];
    rows[record.row]?.cells[record.col]?.classList.add('current');
    this.showSelection(record.selStart, record.selEnd);
    if (record.topRow !== this.topRow || record.resized) this.scrollToTop(record.topRow);
  }

  showSelection(start, end) {
    const [low, high] = start <= end ? [start, end] : [end, start];
    const key = low === high ? '' : `${low}:${high}`;
    if (key === this.selectionKey) return;
    this.selectionKey = key;
    for (const tr of this.body.querySelectorAll('tr.selected')) tr.classList.remove('selected');
    if (low === high) return;
    for (let r = Math.max(low, this.fixedRows); r <= high && r < this.rows; r++) this.body.rows[r].classList.add('selected');
  }

  // Scrolled before the next paint, once however often the top moved: setting the scroll
  // position lays the page out at once.
  scrollToTop(row) {
    this.topRow = row;
    let y = 0;
    for (let r = this.fixedRows; r < row; r++) y += this.heights[r] ?? 0;
    this.scrolledTo = y;
    if (this.scrollPending) return;
    this.scrollPending = true;
    requestAnimationFrame(() => {
      this.scrollPending = false;
      this.element.scrollTop = this.scrolledTo;
    });
  }
}
