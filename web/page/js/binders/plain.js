// SPDX-License-Identifier: GPL-3.0-or-later
// A control kind without a binder of its own: only the shared properties.
import { Binder } from './base.js';

export class PlainBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
  }
}
