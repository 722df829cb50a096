// SPDX-License-Identifier: GPL-3.0-or-later
// Command buttons: a click runs the model's Click. On the keypad board every character
// typed on a key goes to the keys' handler, which swallows it.
import { Binder, keyAsciiOf, withoutAccessMarks } from './base.js';

// A caption too wide for its button is drawn smaller, down to a least size, rather than cut.
const kSmallestPoints = 6;
const kStep = 0.5;
const kMargin = 6; // pixels left clear at the sides
const measure = document.createElement('canvas').getContext('2d');

export function fittedPoints(caption, points, family, bold, room) {
  let size = points;
  for (;;) {
    measure.font = `${bold ? 'bold ' : ''}${size}pt ${family || 'sans-serif'}`;
    if (size <= kSmallestPoints || measure.measureText(caption).width <= room) return size;
    size -= kStep;
  }
}

export class ButtonBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('button'));
    this.element.type = 'button';
    this.element.addEventListener('click', () => this.post('click'));
    this.element.addEventListener('keydown', (event) => {
      if (this.views.roleOf(this.formId) !== 'keypad') return;
      const key = keyAsciiOf(event);
      if (key === 0) return;
      event.preventDefault();
      this.post('key', key);
    });
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    this.showCaption(record.caption);
    const points = record.font.size > 0 ? record.font.size : 8;
    const fitKey = `${record.caption}|${points}|${record.font.name}|${record.font.bold}|${record.geometry[2]}`;
    if (fitKey !== this.fitKey) {
      this.fitKey = fitKey;
      const family = this.element.style.fontFamily || getComputedStyle(this.element).fontFamily;
      this.fitted = fittedPoints(withoutAccessMarks(record.caption), points, family, record.font.bold,
        record.geometry[2] - kMargin);
    }
    this.element.style.fontSize = this.fitted !== points || record.font.size > 0 ? `${this.fitted}pt` : '';
  }
}
