// SPDX-License-Identifier: GPL-3.0-or-later
// Option buttons: the mark is the model's; a click asks the model's group to make it.
import { Binder } from './base.js';

export class OptionBinder extends Binder {
  constructor(views, record, type = 'radio') {
    super(views, record, document.createElement('label'));
    this.input = document.createElement('input');
    this.input.type = type;
    this.input.tabIndex = 0;
    this.text = document.createElement('span');
    this.element.append(this.input, this.text);
    this.element.addEventListener('click', (event) => {
      event.preventDefault();
      if (!this.enabled) return;
      this.input.focus();
      this.post('click');
    });
    this.input.addEventListener('keydown', (event) => {
      if (event.key === ' ') {
        event.preventDefault();
        this.post('click');
      }
    });
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    this.enabled = record.enabled;
    this.input.disabled = !record.enabled;
    this.input.checked = Boolean(record.value);
    this.showCaption(record.caption, this.text);
  }

  setEnabled(enabled) {
    this.element.classList.toggle('disabled', !enabled);
  }
}
