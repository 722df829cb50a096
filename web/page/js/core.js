// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge to the core module: texts in and out of its memory, and the queue of the
// page's events. The page never calls into the core while it waits (in a dialog, or in a
// pause of a run): events queue up and the core takes them when it lets events run.

import { loadCore } from './loader.js';

export class Core {
  constructor() {
    this.module = null;
    this.enter = null; // calls an export that may wait (loader.js)
    this.suspension = '';
    this.queue = [];
    this.busy = true; // until the window's Load event has run
    this.ended = false;
    this.pendingTicks = new Set();
    this.idleWaiters = [];
    this.onIdle = null; // runs whenever the core has taken every event
    this.pauseWaiters = [];
    this.eventWaiters = [];
    this.channel = new MessageChannel();
    this.channel.port1.onmessage = () => {
      const waiter = this.pauseWaiters.shift();
      if (waiter) waiter();
    };
  }

  async load(page) {
    page.ascii = (pointer, length) => this.ascii(pointer, length);
    page.toCore = (text) => this.toCore(text);
    page.takeEvent = () => this.takeEvent();
    page.pause = () => this.pause();
    page.waitForEvent = (ms) => this.waitForEvent(ms);
    ({ module: this.module, enter: this.enter, suspension: this.suspension } = await loadCore(page));
    return this.module;
  }

  // The window's Load event; events wait until it is done.
  async start() {
    await this.enter('hc11_start');
    this.busy = false;
    this.onIdle?.();
    this.kick();
  }

  // Calls an export of the core that may wait, once the core is idle; events that come
  // meanwhile wait for it, or are taken when it lets events run.
  async call(name, returnType, args) {
    await this.whenIdle();
    this.busy = true;
    try {
      return await this.enter(name, returnType, args);
    } finally {
      this.busy = false;
      this.kick();
    }
  }

  // An event for the core: a word, the control's id, two numbers and a text.
  post(op, id, a = 0, b = 0, text = '') {
    if (this.ended) return;
    if (op === 'move') {
      // Moves over the same control while the core is busy say nothing new.
      const last = this.queue[this.queue.length - 1];
      if (last && last.op === 'move' && last.id === id) return;
    }
    if (op === 'tick') {
      if (this.pendingTicks.has(id)) return;
      this.pendingTicks.add(id);
    }
    this.queue.push({ op, id, a, b, text });
    for (const wake of this.eventWaiters.splice(0)) wake();
    this.kick();
  }

  kick() {
    if (this.busy || this.ended || this.queue.length === 0) return;
    this.busy = true;
    this.pump();
  }

  async pump() {
    try {
      while (this.queue.length > 0 && !this.ended) {
        await this.enter('hc11_pump');
      }
    } finally {
      this.busy = false;
      this.onIdle?.();
      const waiters = this.idleWaiters.splice(0);
      for (const waiter of waiters) waiter();
    }
  }

  // Resolves once the core has taken every event and is idle (for tests and downloads).
  whenIdle() {
    if (!this.busy && this.queue.length === 0) return Promise.resolve();
    return new Promise((resolve) => this.idleWaiters.push(resolve));
  }

  get idle() {
    return !this.busy && this.queue.length === 0;
  }

  // A macrotask later: the page paints and takes input in between.
  pause() {
    return new Promise((resolve) => {
      this.pauseWaiters.push(resolve);
      this.channel.port2.postMessage(0);
    });
  }

  // A timed wait's step: resolves once an event is queued for the core or `ms` have passed,
  // without keeping the page busy meanwhile.
  waitForEvent(ms) {
    if (this.queue.length > 0) return this.pause();
    return new Promise((resolve) => {
      const wake = () => {
        clearTimeout(timer);
        this.eventWaiters = this.eventWaiters.filter((waiter) => waiter !== wake);
        resolve();
      };
      const timer = setTimeout(wake, ms);
      this.eventWaiters.push(wake);
    });
  }

  takeEvent() {
    const event = this.queue.shift();
    if (!event) return 0;
    if (event.op === 'tick') this.pendingTicks.delete(event.id);
    const op = this.latin1(event.op);
    const text = this.latin1(event.text);
    const size = 12 + 4 + op.length + 4 + text.length;
    const pointer = this.module._malloc(size);
    const view = new DataView(this.module.HEAPU8.buffer, pointer, size);
    view.setInt32(0, event.id | 0, true);
    view.setInt32(4, event.a | 0, true);
    view.setInt32(8, event.b | 0, true);
    view.setInt32(12, op.length, true);
    this.module.HEAPU8.set(op, pointer + 16);
    view.setInt32(16 + op.length, text.length, true);
    this.module.HEAPU8.set(text, pointer + 20 + op.length);
    return pointer;
  }

  // Core texts are Latin-1 bytes; a character beyond Latin-1 becomes '?'.
  latin1(text) {
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) {
      const code = text.charCodeAt(i);
      bytes[i] = code > 255 ? 63 : code;
    }
    return bytes;
  }

  toCore(text) {
    const bytes = this.latin1(text);
    const pointer = this.module._malloc(4 + bytes.length);
    new DataView(this.module.HEAPU8.buffer, pointer, 4).setInt32(0, bytes.length, true);
    this.module.HEAPU8.set(bytes, pointer + 4);
    return pointer;
  }

  ascii(pointer, length) {
    const heap = this.module.HEAPU8;
    let text = '';
    for (let at = pointer, end = pointer + length; at < end; at += 8192) {
      text += String.fromCharCode.apply(null, heap.subarray(at, Math.min(at + 8192, end)));
    }
    return text;
  }
}
