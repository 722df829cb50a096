// SPDX-License-Identifier: GPL-3.0-or-later
// The speed page: the simulator's page, with nobody to answer its boxes, free-runs the
// counting loop through the whole page (views, timers, pauses) a few times and reports
// lines per second of the best run (the first runs while the browser still compiles the
// module's hot code), the load's first paint and whether every run left the state it must.
import { startPage } from './app.js';

const query = new URLSearchParams(location.search);
const passes = Number(query.get('passes') ?? 600);
const runs = Number(query.get('runs') ?? 3);
const hc11 = await startPage({ answerBoxes: true });
const trials = [];
for (let i = 0; i < runs; i++) {
  trials.push(JSON.parse(await hc11.core.call('hc11_speed_trial', 'string', [passes])));
}
const fault = trials.map((t) => t.fault).find((f) => f) ?? '';
const best = trials.reduce((a, b) => (b.linesPerSecond > a.linesPerSecond ? b : a));
const paint = performance.getEntriesByName('first-contentful-paint')[0];
const result = {
  ...best, fault, suspension: hc11.core.suspension, runs: trials.map((t) => t.linesPerSecond),
  firstPaintMs: paint ? paint.startTime : null,
};
window.hc11Speed = result;
document.getElementById('speed').textContent = fault
  ? `A run left a wrong state: ${fault}`
  : `${Math.round(best.linesPerSecond).toLocaleString('en')} lines per second ` +
    `(${best.lines} lines in ${best.seconds.toFixed(3)} s, best of ${runs}, ${hc11.core.suspension} build); ` +
    `first paint after ${Math.round(result.firstPaintMs)} ms`;
