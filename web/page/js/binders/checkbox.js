// SPDX-License-Identifier: GPL-3.0-or-later
// Check boxes: the value (0 or 1) is the model's; a click asks the model to change it.
import { OptionBinder } from './option.js';

export class CheckBoxBinder extends OptionBinder {
  constructor(views, record) {
    super(views, record, 'checkbox');
  }
}
