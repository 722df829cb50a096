// SPDX-License-Identifier: GPL-3.0-or-later
// Labels: a caption with its access letter.
import { Binder } from './base.js';

export class LabelBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    this.showCaption(record.caption);
  }
}
