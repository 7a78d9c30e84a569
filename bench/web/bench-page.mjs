// SPDX-License-Identifier: GPL-3.0-or-later
// The page's figures in Chromium, each beside its baseline from the same
// run: the file's size; navigation until the form is drawn and has taken a
// click, against a page with one button; and a click until the page is laid
// out again, against the same series headless in WebAssembly.
//   node bench-page.mjs PAGE HEADLESS_SERIES_JS [REPETITIONS]
import {readFileSync} from 'node:fs';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';
import {openEngine} from '../../tests/web/engines.mjs';

const [page, headless, reps = '15'] = process.argv.slice(2);
const repetitions = Number(reps);
const rolls = 100000;
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ratio = (a, b) => (a / b).toFixed(2);

const file = readFileSync(page);
const gzipped = gzipSync(file, {level: 9}).length;
console.log(`web: kelvara.html ${(file.length / 1024).toFixed(1)} KiB, gzipped ${(gzipped / 1024).toFixed(1)} KiB ` +
            `(target at most 100 KB: ${gzipped <= 100000 ? 'met' : 'missed'})`);

const engine = await openEngine('chromium');
const browser = engine.page.browser();
// Navigation until the button has taken a click and the page has drawn it.
async function start(url) {
  const tab = await browser.newPage();
  const begun = process.hrtime.bigint();
  await tab.goto(url, {waitUntil: 'load'});
  await tab.click('#cmdOptions');
  await tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  const took = Number(process.hrtime.bigint() - begun) / 1e3;
  await tab.close();
  return took;
}
const minimalUrl = pathToFileURL(new URL('minimal.html', import.meta.url).pathname).href;
const pageUrl = pathToFileURL(page).href;
const starts = {minimal: [], kelvara: []};
for (let i = 0; i < repetitions; ++i) { // interleaved, so that a slow spell falls on both
  starts.minimal.push(await start(minimalUrl));
  starts.kelvara.push(await start(pageUrl));
}
const [minimal, kelvara] = [median(starts.minimal), median(starts.kelvara)];
console.log(`web: start until drawn and clicked: minimal page ${(minimal / 1e3).toFixed(1)} ms, ` +
            `kelvara ${(kelvara / 1e3).toFixed(1)} ms, ratio ${ratio(kelvara, minimal)} (target at most 1.2)`);

// A click of the real button with the real handler, the controls brought in
// line, and the page laid out; each after CLS, as the headless one.
await engine.open(pageUrl, 1024, 768);
await engine.page.click('#txtAnz', {clickCount: 3});
await engine.page.keyboard.type(String(rolls));
const clicks = await engine.evaluate((times) => {
  const took = [];
  for (let i = 0; i < times; ++i) {
    document.getElementById('cmdCancel').click();
    document.body.getBoundingClientRect();
    const begun = performance.now();
    document.getElementById('cmdOptions').click();
    document.body.getBoundingClientRect(); // style and layout, done now
    took.push((performance.now() - begun) * 1e3);
  }
  return took;
}, repetitions);
// The headless series on a blank page of the same browser.
await engine.open('about:blank', 1024, 768);
await engine.evaluate((args) => {
  window.Module = {arguments: args, print: (line) => { window.headless = Number(line); }};
}, [String(rolls), reps]);
await engine.inject(readFileSync(headless, 'utf8')); // runs the series before it returns
const alone = await engine.evaluate(() => window.headless);
await engine.close();
const clicked = median(clicks);
console.log(`web: a series of ${rolls} until laid out: headless in WebAssembly ${(alone / 1e3).toFixed(2)} ms, ` +
            `page ${(clicked / 1e3).toFixed(2)} ms, ratio ${ratio(clicked, alone)} (target at most 1.2)`);
