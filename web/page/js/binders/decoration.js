// SPDX-License-Identifier: GPL-3.0-or-later
// Decoration: a rectangle outline (filled with its back colour) or a straight line.
import { Binder, cssColour } from './base.js';

const kSvg = 'http://www.w3.org/2000/svg';

export class DecorationBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    if (record.line) {
      this.svg = document.createElementNS(kSvg, 'svg');
      this.line = document.createElementNS(kSvg, 'line');
      this.svg.append(this.line);
      this.element.append(this.svg);
      this.element.classList.add('rule');
    } else {
      this.element.classList.add('shape');
    }
  }

  update(record) {
    super.update(record);
    if (!this.line) return;
    const [x1, y1, x2, y2] = record.points;
    const [left, top, width, height] = record.geometry;
    this.svg.setAttribute('width', width);
    this.svg.setAttribute('height', height);
    for (const [name, value] of [['x1', x1 - left + 0.5], ['y1', y1 - top + 0.5], ['x2', x2 - left + 0.5], ['y2', y2 - top + 0.5]])
      this.line.setAttribute(name, value);
    this.line.setAttribute('stroke', cssColour(record.fore) || 'currentColor');
    this.element.style.backgroundColor = '';
  }
}
