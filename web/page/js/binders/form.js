// SPDX-License-Identifier: GPL-3.0-or-later
// Windows: the main window fills the page under its menu bar; the boards and the load
// report are windows of their own over it, each with a title bar and a close box. A
// window follows its form's caption, visibility, place, font, back colour and mouse
// pointer, reports its client size to the form's Resize event, and mouse moves over its
// bare background to the form.
import { Binder, cssColour, cssFont } from './base.js';

const kPointers = ['', 'ns-resize', 'nesw-resize', 'ew-resize', 'nwse-resize'];

export class FormBinder extends Binder {
  constructor(views, record) {
    super(views, record, null);
    this.formId = record.id;
    this.role = record.role;
    this.main = record.role === 'main';
    if (this.main) {
      this.window = document.getElementById('main-window');
      this.surface = document.getElementById('main-surface');
      this.menuBar = document.getElementById('menu-bar');
      new ResizeObserver(() => this.reportSize()).observe(this.surface);
    } else {
      this.window = document.createElement('section');
      this.window.className = 'window';
      this.window.hidden = true;
      this.titleBar = document.createElement('header');
      this.titleBar.className = 'title-bar';
      this.title = document.createElement('span');
      const close = document.createElement('button');
      close.type = 'button';
      close.className = 'close-box';
      close.textContent = '\u00d7';
      close.setAttribute('aria-label', 'Close');
      close.addEventListener('click', () => this.post('close'));
      this.titleBar.append(this.title, close);
      this.surface = document.createElement('div');
      this.surface.className = 'surface';
      this.window.append(this.titleBar, this.surface);
      document.getElementById('windows').append(this.window);
      this.dragWith(this.titleBar);
      this.window.addEventListener('mousedown', () => this.views.bringToFront(this));
    }
    this.window.dataset.role = record.role;
    this.window.dataset.name = record.name;
    this.surface.addEventListener('mousemove', (event) => {
      if (event.target === this.surface) this.post('move');
    });
  }

  reportSize() {
    const width = Math.round(this.surface.clientWidth), height = Math.round(this.surface.clientHeight);
    if (width === this.reportedWidth && height === this.reportedHeight) return;
    this.reportedWidth = width;
    this.reportedHeight = height;
    this.post('resize', width, height);
  }

  dragWith(handle) {
    handle.addEventListener('mousedown', (down) => {
      if (down.target !== handle && down.target !== this.title) return;
      const startX = down.clientX - this.window.offsetLeft, startY = down.clientY - this.window.offsetTop;
      const move = (event) => {
        this.window.style.left = `${Math.max(0, event.clientX - startX)}px`;
        this.window.style.top = `${Math.max(0, event.clientY - startY)}px`;
      };
      const up = () => {
        window.removeEventListener('mousemove', move);
        window.removeEventListener('mouseup', up);
      };
      window.addEventListener('mousemove', move);
      window.addEventListener('mouseup', up);
      down.preventDefault();
    });
  }

  update(record) {
    this.surface.style.fontFamily = cssFont(record.font.name);
    this.surface.style.fontSize = record.font.size > 0 ? `${record.font.size}pt` : '';
    this.surface.style.fontWeight = record.font.bold ? 'bold' : '';
    this.surface.style.backgroundColor = cssColour(record.back);
    this.surface.style.cursor = kPointers[record.pointer] ?? '';
    if (this.main) {
      document.title = record.title;
      document.getElementById('main-caption').textContent = record.title;
      this.reportSize();
      return;
    }
    this.title.textContent = record.title;
    const [left, top, width, height] = record.geometry;
    if (!this.placed && width > 0 && height > 0) {
      // Where the design puts it, kept inside the page.
      this.placed = true;
      this.window.style.left = `${Math.max(0, Math.min(left, window.innerWidth - width))}px`;
      this.window.style.top = `${Math.max(0, Math.min(top, window.innerHeight - height))}px`;
    }
    if (width > 0 && height > 0) {
      this.surface.style.width = `${width}px`;
      this.surface.style.height = `${height}px`;
    }
    const wasHidden = this.window.hidden;
    this.window.hidden = !record.visible;
    if (wasHidden && record.visible) this.views.bringToFront(this);
  }
}
