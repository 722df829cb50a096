// SPDX-License-Identifier: GPL-3.0-or-later
// Printing: the listing's pages in the page's print area, then the browser's print dialog.
// On screen the print area is hidden; printed, it is all that shows.

export class Printer {
  constructor() {
    this.area = document.getElementById('print-area');
    this.lastJob = null;
  }

  print(json) {
    const job = JSON.parse(json);
    this.lastJob = job;
    this.area.textContent = '';
    for (const lines of job.pages) {
      const page = document.createElement('pre');
      page.className = 'print-page';
      page.style.fontFamily = `'${job.fontName}', monospace`;
      page.style.fontSize = `${job.fontSize}pt`;
      page.textContent = lines.join('\n');
      this.area.append(page);
    }
    // After the core's call has returned: the print dialog holds the page while it is open.
    setTimeout(() => window.print(), 0);
  }
}
