// SPDX-License-Identifier: GPL-3.0-or-later
// Timers: the page's clock ticks the model while it is enabled. A tick waits in the queue
// while the core is busy, and one waiting tick is enough.
import { Binder } from './base.js';

export class TimerBinder extends Binder {
  constructor(views, record) {
    super(views, record, null);
    this.handle = null;
  }

  update(record) {
    const wanted = record.ticking && record.interval > 0 ? record.interval : 0;
    if (wanted === this.running) return;
    this.stop();
    if (wanted > 0) this.handle = setInterval(() => this.post('tick'), wanted);
    this.running = wanted;
  }

  stop() {
    if (this.handle !== null) clearInterval(this.handle);
    this.handle = null;
    this.running = 0;
  }
}
