// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page: loads the core, hands it the page's half of the platform, runs the
// window's Load event and from then on feeds it the page's events. `answerBoxes`, for a
// page that runs without a person (the speed page), answers every message box at once
// with its first button.
import { Core } from './core.js';
import { Dialogs } from './dialogs.js';
import { Files } from './files.js';
import { Keys } from './keys.js';
import { Printer } from './print.js';
import { Views } from './views.js';

const kFirstAnswer = { OK: 0, OKCancel: 0, AbortRetryIgnore: 2, YesNoCancel: 5, YesNo: 5, RetryCancel: 3 };

export async function startPage({ answerBoxes = false } = {}) {
  const core = new Core();
  const views = new Views(core);
  const files = new Files();
  const dialogs = new Dialogs(files);
  const printer = new Printer();
  new Keys(views, core, dialogs);

  const page = {
    apply: (json) => views.apply(json),
    showMessage: (json) => (answerBoxes ? Promise.resolve(kFirstAnswer[JSON.parse(json).buttons] ?? 0)
      : dialogs.showMessage(json)),
    askInput: (json) => dialogs.askInput(json),
    askOpen: (json) => dialogs.askOpen(json),
    askSave: (json) => dialogs.askSave(json),
    print: (json) => printer.print(json),
    timerGone: (id) => views.get(id)?.stop?.(),
    ended: () => {
      core.ended = true;
      document.getElementById('ended').hidden = false;
    },
  };
  // Saves go out as downloads whenever the core has finished what it was doing.
  core.onIdle = () => files.collectSaves();

  // For whoever drives the page from outside (the browser tests): the parts, and a promise
  // that resolves once every event has been taken and the core is idle.
  const hc11 = { core, views, files, dialogs, printer, whenIdle: () => core.whenIdle(), ready: false };
  window.hc11 = hc11;

  const module = await core.load(page);
  // Closing the tab with the program modified: the browser asks its own leave-page question.
  window.addEventListener('beforeunload', (event) => {
    if (core.ended || !module._hc11_modified()) return;
    event.preventDefault();
    event.returnValue = '';
  });
  files.attach(module.FS);
  document.getElementById('loading').hidden = true;
  await core.start();
  hc11.ready = true;
  return hc11;
}
