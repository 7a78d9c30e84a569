// SPDX-License-Identifier: GPL-3.0-or-later
// What the suite reads in the page, as the browser shows it and tells
// assistive technology. Each function runs inside the page, so it reaches
// nothing outside itself.

// Once the page is open: what it tells, kept until the suite takes it; and
// the suite's one write to the model, a handler's (SuiteHooks.cpp).
export function watchPage() {
  window.kvTold = {
    announced: [],
    // The sentences told since, and the message on screen, if one is.
    take() {
      const dialog = document.getElementById('kv-error');
      return {announced: this.announced.splice(0), error: dialog.open
        ? `${dialog.querySelector('h1').textContent}: ${dialog.querySelector('p').textContent}`
        : null};
    },
  };
  new MutationObserver((changes) => {
    for (const change of changes) {
      // As a screen reader speaks it: without the space at its end.
      for (const node of change.addedNodes) window.kvTold.announced.push(node.textContent.trimEnd());
    }
  }).observe(document.getElementById('kv-live'), {childList: true});
  window.kvWriteForSuite = (property, name, value) =>
    kv.withText(property, (p) => kv.withText(name, (n) => kv.withText(value, (v) =>
      _kvWrite(kv.view, p, n, v))));
}

export function readInPage(what, name) {
  const element = name === null ? null : document.getElementById(name);
  const form = document.getElementById('kv-form').getBoundingClientRect();
  const roles = {figure: 'chart', img: 'graphic', group: 'grouping', button: 'push button',
                 textbox: 'editable text'};
  const implicit = {BUTTON: 'button', INPUT: 'textbox', FIELDSET: 'group'};
  const hiddenFromReaders = (node) => node.closest('[aria-hidden="true"]') !== null;
  // The accessible name, as the browser computes it for these elements.
  const nameOf = (node) => node.getAttribute('aria-label') ??
    (node.tagName === 'FIELDSET' ? node.querySelector('legend').textContent
      : node.tagName === 'INPUT' ? [...node.labels].map((label) => label.textContent).join(' ')
      : node.textContent);
  const readings = {
    text: () => element.tagName === 'INPUT' ? element.value
      : (element.querySelector('legend, .kv-caption') || element).textContent,
    shown: () => element.getClientRects().length > 0 ? 'yes' : 'no',
    place: () => {
      const place = element.getBoundingClientRect();
      return [place.left - form.left, place.top - form.top, place.width, place.height]
        .map(Math.round).join(' ');
    },
    role: () => {
      const role = element.getAttribute('role') || implicit[element.tagName];
      return role ? roles[role] : element.textContent && !hiddenFromReaders(element)
        ? 'static text' : 'none';
    },
    name: () => nameOf(element),
    items: () => [...element.children].filter((child) => !hiddenFromReaders(child))
      .map(nameOf).join('|'),
    label: () => element.labels && element.labels.length ? element.labels[0].id : 'none',
    selected: () => element.value.slice(element.selectionStart, element.selectionEnd),
    focus: () => document.activeElement ? document.activeElement.id : '',
    pointer: () => getComputedStyle(document.elementFromPoint(innerWidth / 2, innerHeight / 2)).cursor ===
      'progress' ? 'busy' : 'arrow',
    inner: () => `${Math.round(form.width)} ${Math.round(form.height)}`,
    outer: () => ({notApplicable: 'a page has no window of its own: the form fills the viewport'}),
  };
  return readings[what]();
}

// What the browser finds at a place of the form, as a screen reader asks it
// where the pointer is: the control there.
export function pointedAt(x, y) {
  const form = document.getElementById('kv-form').getBoundingClientRect();
  const found = document.elementFromPoint(form.left + x, form.top + y);
  return found ? found.closest('.kv')?.id ?? 'the form' : 'nothing';
}
