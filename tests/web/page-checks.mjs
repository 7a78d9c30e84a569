// SPDX-License-Identifier: GPL-3.0-or-later
// What the page is to everyone, in one engine, on the file as it is handed
// out: it asks for nothing beyond itself, axe-core finds no violation in
// any of its states, and it lays out crisply on the devices of a class.
//   node page-checks.mjs chromium|firefox|webkit PAGE
import {readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';
import {openEngine} from './engines.mjs';

const [engineName, pagePath] = process.argv.slice(2);
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const problems = [];
const check = (what, ok, detail = '') => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${engineName}: ${what}${ok ? '' : `: ${detail}`}`);
  if (!ok) problems.push(what);
};
const formReady = () => document.getElementById('txtAnz') !== null && document.title.startsWith('Kelvara');
// A text in the box, as the browser reports an edit of it; then Würfeln.
async function rollWith(engine, text) {
  await engine.evaluate((value) => {
    const box = document.getElementById('txtAnz');
    box.value = value;
    box.dispatchEvent(new InputEvent('input', {inputType: 'insertReplacementText'}));
  }, text);
  await engine.click('cmdOptions');
}
const messageShown = () => document.getElementById('kv-error').open;

// Served by a server of the test's own, which hears every request the page makes.
async function offline(engine) {
  const heard = [];
  const server = createServer((request, response) => {
    heard.push(request.url);
    if (request.url !== '/kelvara.html') return response.writeHead(404).end();
    response.writeHead(200, {'content-type': 'text/html; charset=utf-8'}).end(readFileSync(pagePath));
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  try {
    await engine.open(`http://127.0.0.1:${server.address().port}/kelvara.html`, 1024, 768);
    check('the page starts from a web server', await engine.evaluate(formReady));
    // A series and an error message, so that whatever they might load is asked for.
    await engine.click('cmdOptions');
    await rollWith(engine, '');
    check('an empty box gives a message', await engine.evaluate(messageShown));
    check('nothing is asked for beyond the file', heard.join() === '/kelvara.html', heard.join(' '));
    check('nothing was fetched', (await engine.evaluate(
      () => performance.getEntriesByType('resource').length)) === 0);
  } finally {
    server.close();
  }
  // Only Chromium's tools can take the network away; the server above hears
  // what the others ask for.
  const cutOff = engineName === 'chromium';
  if (cutOff) await engine.page.setOfflineMode(true);
  await engine.open(pathToFileURL(pagePath).href, 1024, 768);
  check(`the page starts from disk${cutOff ? ' with the network off' : ''}`, await engine.evaluate(formReady));
}

async function accessible(engine) {
  const states = {
    'at start': async () => {},
    'after a series': () => engine.click('cmdOptions'),
    'with an error message': () => rollWith(engine, 'x'),
  };
  await engine.open(pathToFileURL(pagePath).href, 1024, 768);
  for (const [state, reach] of Object.entries(states)) {
    await reach();
    if (!(await engine.evaluate(() => 'axe' in window))) await engine.inject(axeSource);
    const violations = await engine.evaluate(async () => {
      const result = await window.axe.run(document, {resultTypes: ['violations']});
      return result.violations.map((each) => `${each.id} (${each.nodes.map((node) => node.target).join(', ')})`);
    });
    check(`axe-core finds no violation ${state}`, violations.length === 0, violations.join('; '));
  }
}

// Phones, an iPad both ways round, the pixel ratios of the screens a class
// has, and the browser's zoom, which is a ratio and a smaller viewport.
const devices = [
  ['a phone', 375, 667, 3], ['an iPad upright', 768, 1024, 2], ['an iPad on its side', 1024, 768, 2],
  ['a laptop', 1366, 768, 1], ['a laptop at 125 %', 1093, 614, 1.25], ['a laptop at 150 %', 911, 512, 1.5],
  ['a screen at 200 % zoom', 683, 384, 2], ['a 4K screen at ratio 3', 1280, 720, 3],
  ['a screen at 300 % zoom', 455, 256, 3],
];

async function onDevices(engine) {
  await engine.open(pathToFileURL(pagePath).href, 1024, 768);
  await engine.click('cmdOptions');
  for (const [device, width, height, ratio] of devices) {
    await engine.viewport(width, height, ratio);
    const seen = await engine.evaluate(() => {
      const form = document.getElementById('kv-form').getBoundingClientRect();
      const screen = document.getElementById('imgScreen').getBoundingClientRect();
      const bar = document.getElementById('Line1_5').getBoundingClientRect();
      return {form: [form.width, form.height], screen: [screen.width, screen.height],
              scroll: document.scrollingElement.scrollWidth, error: document.getElementById('kv-error').open,
              bar: {x: bar.left - 2, y: bar.top - 2, width: bar.width + 4, height: bar.height + 2}};
    });
    // The form fills the viewport; narrower than its smallest width it keeps
    // that width, and the page scrolls sideways.
    // (Within a CSS pixel: the screen area is whole device pixels.)
    const near = (a, b) => Math.abs(a - b) < 1;
    const fills = seen.form[0] === Math.max(width, 434) && seen.form[1] === Math.max(height, 230) &&
                  near(seen.screen[0], seen.form[0]) && near(seen.screen[1], seen.form[1] - 100);
    check(`the form fills ${device}`, fills && !seen.error && seen.scroll === seen.form[0],
          JSON.stringify(seen));
    // At a fractional ratio an edge may fall inside a device pixel, whatever
    // the page does; Chromium then blends it.
    if (!Number.isInteger(ratio)) continue;
    const shot = await engine.screenshot(seen.bar);
    const colours = new Set();
    for (let i = 0; i < shot.data.length; i += 4) colours.add(shot.data.slice(i, i + 3).join());
    check(`a bar's edges are crisp on ${device}`, [...colours].sort().join(' ') === '0,0,0 0,192,0',
          [...colours].join(' '));
  }
}

const engine = await openEngine(engineName);
try {
  await offline(engine);
  await accessible(engine);
  if (engineName === 'webkit') {
    console.log('n/a  webkit: devices: its WebDriver sets no pixel ratio (the suite sizes its viewport)');
  } else {
    await onDevices(engine);
  }
} finally {
  await engine.close();
}
process.exit(problems.length ? 1 : 0);
