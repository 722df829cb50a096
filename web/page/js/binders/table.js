// SPDX-License-Identifier: GPL-3.0-or-later
// Which binder shows each kind of control: one row per kind the core names.
import { ButtonBinder } from './button.js';
import { CheckBoxBinder } from './checkbox.js';
import { DecorationBinder } from './decoration.js';
import { FormBinder } from './form.js';
import { FrameBinder } from './frame.js';
import { GridBinder } from './grid.js';
import { LabelBinder } from './label.js';
import { ListBoxBinder } from './listbox.js';
import { MenuBinder } from './menu.js';
import { OptionBinder } from './option.js';
import { PictureBinder } from './picture.js';
import { PlainBinder } from './plain.js';
import { TabStripBinder } from './tabstrip.js';
import { TextBoxBinder } from './textbox.js';
import { TimerBinder } from './timer.js';

// [kind, binder, stacking layer]: frames and the tab strip at the bottom, then the rules,
// then every other control.
export const kBinderTable = [
  ['plain', PlainBinder, 2],
  ['form', FormBinder, 0],
  ['textbox', TextBoxBinder, 2],
  ['listbox', ListBoxBinder, 2],
  ['button', ButtonBinder, 2],
  ['option', OptionBinder, 2],
  ['checkbox', CheckBoxBinder, 2],
  ['label', LabelBinder, 2],
  ['frame', FrameBinder, 0],
  ['tabstrip', TabStripBinder, 0],
  ['menu', MenuBinder, 2],
  ['grid', GridBinder, 2],
  ['picture', PictureBinder, 2],
  ['timer', TimerBinder, 2],
  ['decoration', DecorationBinder, 1],
];

const kByKind = new Map(kBinderTable.map(([kind, binder, layer]) => [kind, { binder, layer }]));

export function binderRow(kind) {
  return kByKind.get(kind) ?? kByKind.get('plain');
}
