// Labels: a caption with its access letter.
import { Binder, captionInto } from './base.js';

export class LabelBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    if (record.caption !== this.caption) {
      this.caption = record.caption;
      captionInto(this.element, record.caption);
    }
  }
}
