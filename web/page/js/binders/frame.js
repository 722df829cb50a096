// SPDX-License-Identifier: GPL-3.0-or-later
// Frames: a captioned box drawn under the controls placed over it; the caption sits on the
// top edge and may run past the box, as a frame's caption does.
import { Binder } from './base.js';

export class FrameBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    this.box = document.createElement('div');
    this.box.className = 'frame-box';
    this.legend = document.createElement('span');
    this.legend.className = 'frame-caption';
    this.element.append(this.box, this.legend);
    this.element.setAttribute('role', 'group');
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    this.showCaption(record.caption, this.legend);
    this.legend.hidden = record.caption === '';
  }
}
