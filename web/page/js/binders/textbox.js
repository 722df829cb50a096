// SPDX-License-Identifier: GPL-3.0-or-later
// Text boxes: the text is the model's. A character typed goes to the model's key hook,
// which may take, replace or swallow it, and the box shows what the model made of it;
// text edited by other means (paste, cut, Delete) is handed over whole.
import { Binder, keyAsciiOf } from './base.js';

// The model breaks lines with "\r\n", the browser with "\n".
const toPage = (text) => text.replace(/\r\n|\n\r|\r/g, '\n');
const toModel = (text) => text.replace(/\n/g, '\r\n');

export class TextBoxBinder extends Binder {
  constructor(views, record) {
    const box = document.createElement(record.multiLine ? 'textarea' : 'input');
    super(views, record, box);
    this.multiLine = record.multiLine;
    if (!this.multiLine) box.type = 'text';
    box.spellcheck = false;
    box.autocomplete = 'off';
    box.addEventListener('keydown', (event) => {
      const key = keyAsciiOf(event);
      if (key === 0 || (key === 13 && !this.multiLine && event.isComposing)) return;
      event.preventDefault();
      this.post('key', key, this.modelCaret());
    });
    box.addEventListener('input', () => {
      const text = this.multiLine ? toModel(box.value) : box.value;
      this.post('edit', 0, this.modelCaret(), text);
    });
    box.addEventListener('focus', () => this.post('focus', 1));
    box.addEventListener('blur', () => this.post('focus', 0));
    this.forwardMoves();
  }

  // The caret as the model counts it: every line break before it is two characters.
  modelCaret() {
    const at = this.element.selectionStart ?? 0;
    if (!this.multiLine) return at;
    const before = this.element.value.slice(0, at);
    return at + (before.match(/\n/g)?.length ?? 0);
  }

  update(record) {
    super.update(record);
    const box = this.element;
    box.readOnly = false;
    const text = this.multiLine ? toPage(record.text) : record.text;
    if (box.value !== text) {
      const grew = this.multiLine && text.startsWith(box.value);
      box.value = text;
      if (grew) box.scrollTop = box.scrollHeight;
    }
    if (document.activeElement === box) {
      let caret = record.caret;
      if (this.multiLine) caret -= (record.text.slice(0, caret).match(/\r\n|\n\r/g)?.length ?? 0);
      if (box.selectionStart !== caret || box.selectionEnd !== caret) box.setSelectionRange(caret, caret);
    }
  }
}
