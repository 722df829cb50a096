// SPDX-License-Identifier: GPL-3.0-or-later
// What every binder shares: a control's visibility, enabled state, geometry, font, colours
// and names on its element. Geometry is in window units, which are CSS pixels.

const kSystemColourFlag = 0x80000000;

// System colour indices as the browser's own system colours.
const kSystemColours = new Map([
  [0x01, 'Canvas'], [0x04, 'Canvas'], [0x05, 'Field'], [0x06, 'CanvasText'], [0x07, 'CanvasText'],
  [0x08, 'FieldText'], [0x0c, 'Canvas'], [0x0d, 'Highlight'], [0x0e, 'HighlightText'],
  [0x0f, 'ButtonFace'], [0x10, 'GrayText'], [0x11, 'GrayText'], [0x12, 'ButtonText'],
  [0x14, 'ButtonHighlight'], [0x17, 'InfoText'], [0x18, 'InfoBackground'],
]);

// A model colour (0x00BBGGRR, or a system colour with the top bit set) as CSS; '' for
// the browser's own.
export function cssColour(colour) {
  if (colour === undefined || colour < 0) return '';
  if (colour >= kSystemColourFlag) return kSystemColours.get(colour & 0xff) ?? '';
  const r = colour & 0xff, g = (colour >> 8) & 0xff, b = (colour >> 16) & 0xff;
  return `rgb(${r}, ${g}, ${b})`;
}

// The design's fonts, with what a browser on any system has in their place.
const kFontFallbacks = new Map([
  ['Courier New', "'Courier New', 'Liberation Mono', 'DejaVu Sans Mono', monospace"],
  ['MS Sans Serif', "'MS Sans Serif', 'Microsoft Sans Serif', 'Liberation Sans', Arial, sans-serif"],
]);

export function cssFont(name) {
  if (!name) return '';
  return kFontFallbacks.get(name) ?? `'${name}', sans-serif`;
}

// A caption as a person reads it, with the access letter underlined: "&" marks it and
// "&&" is one "&".
export function captionInto(element, caption) {
  element.textContent = '';
  let at = 0;
  let marked = false;
  let plain = '';
  while (at < caption.length) {
    const c = caption[at];
    if (c === '&' && caption[at + 1] === '&') {
      plain += '&';
      at += 2;
    } else if (c === '&' && at + 1 < caption.length && !marked) {
      element.append(plain);
      plain = '';
      const u = document.createElement('u');
      u.textContent = caption[at + 1];
      element.append(u);
      marked = true;
      at += 2;
    } else {
      plain += c;
      at += 1;
    }
  }
  element.append(plain);
}

export function withoutAccessMarks(caption) {
  return caption.replace(/&(&?)/g, (all, second) => (second ? '&' : ''));
}

// A key press as the models see it: Enter 13, Backspace 8, a printable Latin-1 character,
// or 0 for keys that are no character (arrows, function keys, chords with Ctrl).
export function keyAsciiOf(event) {
  if (event.ctrlKey || event.metaKey || event.altKey) return 0;
  if (event.key === 'Enter') return 13;
  if (event.key === 'Backspace') return 8;
  if (event.key.length !== 1) return 0;
  const code = event.key.charCodeAt(0);
  if (code < 32 || code === 127 || code > 255) return 0;
  return code;
}

export class Binder {
  // `record`: the control's first state record; `views`: the page's views.
  constructor(views, record, element) {
    this.views = views;
    this.core = views.core;
    this.id = record.id;
    this.name = record.name;
    this.formId = record.form;
    this.element = element;
    if (element) {
      element.classList.add('control', `kind-${record.kind}`);
      element.dataset.name = record.name;
      element.dataset.id = String(record.id);
      views.surfaceOf(this.formId)?.append(element);
    }
  }

  post(op, a = 0, b = 0, text = '') {
    this.core.post(op, this.id, a, b, text);
  }

  // Reports mouse moves over the element to the model's hint.
  forwardMoves(target = this.element) {
    target.addEventListener('mousemove', (event) => {
      event.stopPropagation();
      this.post('move');
    });
  }

  update(record) {
    const e = this.element;
    if (!e) return;
    // Most records of a run change a text or a value, not these.
    const key = `${record.visible}|${record.enabled}|${record.geometry}|${record.font.name}|${record.font.size}|` +
      `${record.font.bold}|${record.fore}|${record.back}|${record.label}|${record.caption === ''}`;
    if (key === this.commonKey) return;
    this.commonKey = key;
    e.hidden = !record.visible;
    this.setEnabled(record.enabled);
    const [left, top, width, height] = record.geometry;
    Object.assign(e.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
    e.style.fontFamily = cssFont(record.font.name);
    e.style.fontSize = record.font.size > 0 ? `${record.font.size}pt` : '';
    e.style.fontWeight = record.font.bold ? 'bold' : '';
    e.style.color = cssColour(record.fore);
    e.style.backgroundColor = cssColour(record.back);
    if (record.label) e.setAttribute('aria-label', record.label);
    else if (record.caption === undefined || record.caption === '') e.setAttribute('aria-label', this.name);
    else e.removeAttribute('aria-label');
  }

  // Puts a caption on `target` when it differs from the one shown.
  showCaption(caption, target = this.element) {
    if (caption === this.caption) return;
    this.caption = caption;
    captionInto(target, caption);
  }

  setEnabled(enabled) {
    this.element.classList.toggle('disabled', !enabled);
    if ('disabled' in this.element) this.element.disabled = !enabled;
  }
}
