// SPDX-License-Identifier: GPL-3.0-or-later
// The platform's modal boxes as HTML dialogs: message boxes with their icon, buttons and
// default button, input boxes, and the Open and Save As dialogs. Each returns a promise the
// waiting core resumes with.
import { captionInto } from './binders/base.js';

// The answers, by the core's numbering.
const Answer = { OK: 0, Cancel: 1, Abort: 2, Retry: 3, Ignore: 4, Yes: 5, No: 6 };
const kButtonSets = {
  OK: [['OK', Answer.OK]],
  OKCancel: [['OK', Answer.OK], ['Cancel', Answer.Cancel]],
  AbortRetryIgnore: [['&Abort', Answer.Abort], ['&Retry', Answer.Retry], ['&Ignore', Answer.Ignore]],
  YesNoCancel: [['&Yes', Answer.Yes], ['&No', Answer.No], ['Cancel', Answer.Cancel]],
  YesNo: [['&Yes', Answer.Yes], ['&No', Answer.No]],
  RetryCancel: [['&Retry', Answer.Retry], ['Cancel', Answer.Cancel]],
};
const kIcons = { stop: '\u2716', question: '?', exclamation: '!', information: 'i' };

// The filter "Description (*.a11)|*.a11|Other (*.asm)|*.asm" as [description, patterns].
export function filterEntries(filter) {
  const parts = filter.split('|');
  const entries = [];
  for (let i = 0; i + 1 < parts.length; i += 2) entries.push([parts[i], parts[i + 1].split(';').map((p) => p.trim())]);
  return entries;
}

// A name the page's file system can hold: the last part of whatever path was typed.
export function plainFileName(name) {
  return name.replace(/^.*[\\/]/, '').trim();
}

// Of several files picked at once, the one to open: the first that is no side file of
// another picked with it (NAME.brk beside NAME), else the first.
export function openedOf(names) {
  const sideFile = (name) => names.some((other) => other !== name && name === `${other}.brk`);
  return names.find((name) => !sideFile(name)) ?? names[0];
}

export class Dialogs {
  constructor(files) {
    this.files = files;
    this.dialog = document.getElementById('dialog');
  }

  get open() {
    return this.dialog.open;
  }

  // Shows the box with `build` filling its body; resolves with what `finish` returns.
  show(title, build, onCancel) {
    const d = this.dialog;
    d.textContent = '';
    const header = document.createElement('header');
    header.className = 'title-bar';
    const caption = document.createElement('span');
    caption.textContent = title;
    header.append(caption);
    const body = document.createElement('div');
    body.className = 'dialog-body';
    d.append(header, body);
    return new Promise((resolve) => {
      let done = false;
      const finish = (value) => {
        if (done) return;
        done = true;
        d.close();
        d.textContent = '';
        resolve(value);
      };
      d.oncancel = (event) => {
        event.preventDefault();
        finish(onCancel());
      };
      build(body, finish);
      d.showModal();
      const focus = body.querySelector('[data-default]') ?? body.querySelector('input, select, button');
      focus?.focus();
      if (focus?.select && focus.type === 'text') focus.select();
    });
  }

  buttonRow(buttons, finish, defaultIndex) {
    const row = document.createElement('div');
    row.className = 'buttons';
    buttons.forEach(([caption, answer], index) => {
      const button = document.createElement('button');
      button.type = 'button';
      captionInto(button, caption);
      button.dataset.answer = String(answer);
      if (index === defaultIndex) button.dataset.default = '';
      button.addEventListener('click', () => finish(answer));
      row.append(button);
    });
    return row;
  }

  showMessage(json) {
    const request = JSON.parse(json);
    const buttons = kButtonSets[request.buttons] ?? kButtonSets.OK;
    const defaultIndex = request.defaultButton >= 0 && request.defaultButton < buttons.length ? request.defaultButton : 0;
    // Closed without a button: its Cancel, or its default button when it has none.
    const cancel = buttons.find(([, answer]) => answer === Answer.Cancel);
    const closed = () => (cancel ? cancel[1] : buttons[defaultIndex][1]);
    return this.show(request.title, (body, finish) => {
      body.classList.add('message', `icon-${request.icon}`);
      const line = document.createElement('div');
      line.className = 'message-line';
      if (kIcons[request.icon]) {
        const icon = document.createElement('span');
        icon.className = `icon ${request.icon}`;
        icon.textContent = kIcons[request.icon];
        icon.setAttribute('role', 'img');
        icon.setAttribute('aria-label', request.icon);
        line.append(icon);
      }
      const text = document.createElement('p');
      text.className = 'message-text';
      text.textContent = request.text.replace(/\r\n|\n\r|\r/g, '\n');
      line.append(text);
      body.append(line, this.buttonRow(buttons, finish, defaultIndex));
      // The access letters of the buttons answer as the buttons do.
      body.addEventListener('keydown', (event) => {
        const button = [...body.querySelectorAll('button')].find(
          (b) => b.querySelector('u')?.textContent.toLowerCase() === event.key.toLowerCase());
        if (button && !event.ctrlKey) {
          event.preventDefault();
          button.click();
        }
      });
    }, closed);
  }

  askInput(json) {
    const request = JSON.parse(json);
    return this.show(request.title, (body, finish) => {
      body.classList.add('input');
      const prompt = document.createElement('label');
      prompt.className = 'prompt';
      prompt.textContent = request.prompt.replace(/\r\n|\n\r|\r/g, '\n');
      const field = document.createElement('input');
      field.type = 'text';
      field.value = request.defaultText;
      field.dataset.default = '';
      field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          finish(field.value);
        }
      });
      prompt.append(field);
      const row = this.buttonRow([['OK', 'ok'], ['Cancel', 'cancel']], (answer) => finish(answer === 'ok' ? field.value : ''), -1);
      body.append(prompt, row);
    }, () => '');
  }

  typeChooser(filter) {
    const select = document.createElement('select');
    select.className = 'file-type';
    for (const [description, patterns] of filterEntries(filter)) {
      const option = document.createElement('option');
      option.textContent = description;
      option.value = patterns.join(';');
      select.append(option);
    }
    return select;
  }

  askOpen(json) {
    const request = JSON.parse(json);
    return this.show('Open', (body, finish) => {
      body.classList.add('file-dialog');
      const types = this.typeChooser(request.filter);
      const picker = document.createElement('input');
      picker.type = 'file';
      picker.className = 'file-picker';
      // A program may come with its side files (its breakpoints, NAME.brk beside it).
      picker.multiple = true;
      const accept = () => {
        const endings = types.value.split(';').filter((p) => p !== '*.*' && p !== '*').map((p) => p.replace(/^\*/, ''));
        // The side files can be picked with their programs.
        picker.accept = endings.length > 0 ? [...endings, '.brk'].join(',') : '';
      };
      accept();
      types.addEventListener('change', accept);
      const row = this.buttonRow([['&Open', 'open'], ['Cancel', 'cancel']], async (answer) => {
        if (answer !== 'open') return finish(null);
        const picked = [...picker.files];
        if (picked.length === 0) return;
        const names = [];
        for (const file of picked) names.push(await this.files.upload(file));
        const opened = openedOf(names);
        // A program picked without its side file has none: one left from an earlier pick
        // would bring back breakpoints the user's copy does not have.
        if (!names.includes(`${opened}.brk`)) this.files.remove(`${opened}.brk`);
        finish(opened);
      }, -1);
      const openButton = row.querySelector('[data-answer="open"]');
      openButton.disabled = true;
      picker.addEventListener('change', () => { openButton.disabled = picker.files.length === 0; });
      body.append(this.field('File:', picker), this.field('Files of type:', types), row);
    }, () => null);
  }

  askSave(json) {
    const request = JSON.parse(json);
    return this.show('Save As', (body, finish) => {
      body.classList.add('file-dialog');
      const name = document.createElement('input');
      name.type = 'text';
      name.className = 'file-name';
      name.value = plainFileName(request.initialName);
      name.dataset.default = '';
      const types = this.typeChooser(request.filter);
      const save = () => {
        const chosen = plainFileName(name.value);
        if (chosen === '' || chosen === '.' || chosen === '..') return;
        // The core works in the page's file folder: the bare name is the file there.
        finish(chosen);
      };
      name.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
          event.preventDefault();
          save();
        }
      });
      const row = this.buttonRow([['&Save', 'save'], ['Cancel', 'cancel']], (answer) => (answer === 'save' ? save() : finish(null)), -1);
      body.append(this.field('File name:', name), this.field('Save as type:', types), row);
    }, () => null);
  }

  field(caption, control) {
    const label = document.createElement('label');
    label.className = 'field';
    const text = document.createElement('span');
    text.textContent = caption;
    label.append(text, control);
    return label;
  }
}
