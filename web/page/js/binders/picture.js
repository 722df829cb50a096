// SPDX-License-Identifier: GPL-3.0-or-later
// Picture boxes: lines printed in a fixed-pitch font over the back colour.
import { Binder } from './base.js';

export class PictureBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('pre'));
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    const text = record.lines.join('\n');
    if (this.element.textContent !== text) this.element.textContent = text;
  }
}
