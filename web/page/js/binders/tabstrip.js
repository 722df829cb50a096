// SPDX-License-Identifier: GPL-3.0-or-later
// The tab strip: a row of tabs over a panel. It only decorates.
import { Binder } from './base.js';

export class TabStripBinder extends Binder {
  constructor(views, record) {
    super(views, record, document.createElement('div'));
    this.row = document.createElement('div');
    this.row.className = 'tabs';
    this.panel = document.createElement('div');
    this.panel.className = 'tab-panel';
    this.element.append(this.row, this.panel);
    this.forwardMoves();
  }

  update(record) {
    super.update(record);
    const key = JSON.stringify(record.tabs);
    if (key !== this.tabsKey) {
      this.tabsKey = key;
      this.row.textContent = '';
      record.tabs.forEach((caption, index) => {
        const tab = document.createElement('span');
        tab.className = 'tab';
        tab.textContent = caption;
        tab.addEventListener('click', () => this.post('tab', index));
        this.row.append(tab);
      });
    }
    [...this.row.children].forEach((tab, index) => tab.classList.toggle('selected', index === record.selected));
  }
}
