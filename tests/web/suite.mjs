// SPDX-License-Identifier: GPL-3.0-or-later
// The front-end suite in a browser: every scenario of scenarios.json on the
// page, in one engine, with the same steps and readings as the C++ runner
// (tests/frontend/ScenarioRunner.cpp and FrontEndDriver.h). Outcomes go to
// $KELVARA_FRONTEND_RESULTS/web-<engine>.tsv for the table.
//   node suite.mjs chromium|firefox|webkit PAGE
import {appendFileSync, readFileSync} from 'node:fs';
import {pathToFileURL} from 'node:url';
import {openEngine} from './engines.mjs';
import {pointedAt, readInPage, watchPage} from './page-readings.mjs';

const [engineName, pagePath] = process.argv.slice(2);
const frontEnd = `web-${engineName}`;
const {scenarios} = JSON.parse(readFileSync(new URL('../frontend/scenarios.json', import.meta.url)));

class NotApplicable extends Error {}
const notHere = {
  maximise: 'the page fills the viewport always, as a maximised window; a browser has no restore of its own',
  restore: 'the page fills the viewport always, as a maximised window; a browser has no restore of its own',
  screen: 'a CSS pixel is 15 twips on every screen, so a page has no screen to move to',
};

const textOf = (value) => typeof value === 'string' ? value
  : value.map((piece) => Array.isArray(piece) ? textOf(piece[0]).repeat(piece[1]) : textOf(piece)).join('');

// "H-100" with H the inner height: the number it stands for.
const evaluated = (term, inner) => /^[WH]/.test(term)
  ? String(Number(inner[term[0] === 'W' ? 0 : 1]) + Number(term.slice(1) || 0)) : term;

async function run(engine, scenario) {
  await engine.open(pathToFileURL(pagePath).href, 1024, 768);
  await engine.evaluate(watchPage);
  const met = {errors: [], announced: []};
  // After each action: what the page told, and each message read and closed
  // by Enter, as a user would.
  const settle = async () => {
    for (;;) {
      const told = await engine.evaluate(() => window.kvTold.take());
      met.announced.push(...told.announced);
      if (!told.error) return;
      met.errors.push(told.error);
      await engine.key('Enter');
    }
  };
  const read = async (what, name) => {
    if (what === 'colours') return colours(engine, name);
    const got = await engine.evaluate(readInPage, what, name ?? null);
    if (got && got.notApplicable) throw new NotApplicable(got.notApplicable);
    return got;
  };
  const failures = [];
  let notApplicable = '';
  let number = 0;
  for (const step of scenario.steps) {
    const w = step.map(textOf);
    const at = `step ${++number} (${w[0]} ${w[1] ?? ''})`;
    const expectEqual = (got, wanted) => {
      if (JSON.stringify(got) !== JSON.stringify(wanted)) {
        failures.push(`${at}: got ${JSON.stringify(got).slice(0, 300)}, wanted ${JSON.stringify(wanted).slice(0, 300)}`);
      }
    };
    try {
      if (w[0] === 'expect') {
        const what = w[1];
        const name = w.length > 3 && what !== 'at' ? w[2] : null;
        const wanted = w[w.length - 1];
        if (what === 'announced' || what === 'error') {
          const queue = what === 'error' ? met.errors : met.announced;
          expectEqual(queue.length ? queue.shift() : 'none', wanted);
        } else if (['place', 'height', 'inner', 'outer'].includes(what)) {
          const got = (await read(what === 'height' ? 'place' : what, name)).split(' ');
          const inner = (await read('inner', null)).split(' ');
          const terms = wanted.split(' ').map((term) => evaluated(term, inner));
          expectEqual(what === 'height' ? [got[3]] : got, terms);
        } else if (what === 'at') {
          const inner = (await read('inner', null)).split(' ');
          let point = w[2].split(' '); // or a control's middle
          if (point.length === 1) {
            const [left, top, width, height] = (await read('place', point[0])).split(' ').map(Number);
            point = [left + Math.trunc(width / 2), top + Math.trunc(height / 2)].map(String);
          }
          const [x, y] = point.map((term) => Number(evaluated(term, inner)));
          expectEqual(await engine.evaluate(pointedAt, x, y), wanted);
        } else if (what === 'colour-has') {
          const shown = (await read('colours', name)).split(' ');
          const missing = wanted.split(' ').filter((colour) => !shown.includes(colour));
          expectEqual(missing, []);
        } else {
          expectEqual(await read(what, name), wanted);
        }
      } else if (w[0] === 'set') {
        await engine.evaluate((property, name, value) => window.kvWriteForSuite(property, name, value),
                              w[1], w[2], w[3]);
        await settle();
      } else if (notHere[w[0]]) {
        throw new NotApplicable(notHere[w[0]]);
      } else {
        await act(engine, w[0], w.slice(1));
        await settle();
      }
    } catch (error) {
      if (!(error instanceof NotApplicable) && !error.notApplicable) throw error;
      notApplicable ||= `${at}: ${error.message}`;
      if (w[0] !== 'expect') break; // what follows depends on the step
    }
  }
  return {failures, notApplicable};
}

async function act(engine, verb, words) {
  if (verb === 'press') {
    await engine.click(words[0]);
  } else if (verb === 'type') {
    await engine.type(words[0]);
  } else if (verb === 'key') {
    await engine.key(words[0]);
  } else if (verb === 'paste') {
    // What the browser does on Ctrl+V: a paste event with the clipboard's
    // text (given as a property: not every engine takes it at construction).
    await engine.evaluate((text) => {
      const clipboard = new DataTransfer();
      clipboard.setData('text/plain', text);
      const paste = new ClipboardEvent('paste', {bubbles: true, cancelable: true});
      Object.defineProperty(paste, 'clipboardData', {value: clipboard});
      document.activeElement.dispatchEvent(paste);
    }, words[0]);
  } else if (verb === 'resize') {
    await engine.viewport(Number(words[0]), Number(words[1]));
  } else {
    throw new Error(`no action ${verb}`);
  }
}

// Every colour the page shows where the control is, from a screenshot.
async function colours(engine, name) {
  const box = await engine.evaluate((id) => {
    const place = document.getElementById(id).getBoundingClientRect();
    return {x: place.left, y: place.top, width: place.width, height: place.height};
  }, name);
  if (box.width < 1 || box.height < 1) return '';
  const image = await engine.screenshot(box);
  const seen = new Set();
  for (let i = 0; i < image.data.length; i += 4) {
    seen.add([0, 1, 2].map((c) => image.data[i + c].toString(16).padStart(2, '0')).join(''));
  }
  return [...seen].sort().join(' ');
}

let engine = await openEngine(engineName);
// A browser whose page process ended (WebKitGTK's did once on a busy
// machine) takes the session with it: the scenario runs once more in a new
// one, said in the log, and fails if the browser ends again.
async function outcomeOf(scenario, again = false) {
  try {
    const {failures, notApplicable} = await run(engine, scenario);
    failures.forEach((failure) => console.log(`  ${scenario.name}: ${failure}`));
    return failures.length ? 'FAILED' : notApplicable ? `n/a: ${notApplicable}` : 'passed';
  } catch (error) {
    console.log(`  ${scenario.name}: ${error.stack}`);
    if (again || await engine.alive()) return 'FAILED';
    console.log(`  ${scenario.name}: the browser ended; once more in a new session`);
    await engine.close();
    engine = await openEngine(engineName);
    return outcomeOf(scenario, true);
  }
}

let failed = 0;
try {
  for (const scenario of scenarios) {
    const outcome = await outcomeOf(scenario);
    failed += outcome === 'FAILED';
    console.log(`${outcome === 'passed' ? 'ok  ' : outcome === 'FAILED' ? 'FAIL' : 'n/a '} ${scenario.name}`);
    if (process.env.KELVARA_FRONTEND_RESULTS) {
      appendFileSync(`${process.env.KELVARA_FRONTEND_RESULTS}/${frontEnd}.tsv`, `${scenario.name}\t${outcome}\n`);
    }
  }
} finally {
  await engine.close();
}
console.log(`${frontEnd}: ${scenarios.length - failed} of ${scenarios.length} passed or not applicable`);
process.exit(failed ? 1 : 0);
