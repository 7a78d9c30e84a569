// SPDX-License-Identifier: GPL-3.0-or-later
// One way to drive each browser engine: Chromium through puppeteer's
// DevTools protocol, Firefox through WebDriver BiDi, and WebKitGTK through
// its classic WebDriver. Each gives the same few verbs, with input that the
// browser handles as a user's: a click, keys, a viewport, a script in the
// page and a screenshot. Profiles live in $KELVARA_TEST_DIR.
import {spawn} from 'node:child_process';
import {mkdtempSync} from 'node:fs';
import {join} from 'node:path';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';

const profile = (name) => mkdtempSync(join(process.env.KELVARA_TEST_DIR || '/tmp', `${name}-`));
// A pause until the page has drawn what the last input caused.
const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));

// The device pixels that a rectangle of CSS pixels covers, whole.
function cropped(whole, clip, ratio) {
  const left = Math.floor(clip.x * ratio);
  const top = Math.floor(clip.y * ratio);
  const width = Math.min(whole.width, Math.ceil((clip.x + clip.width) * ratio)) - left;
  const height = Math.min(whole.height, Math.ceil((clip.y + clip.height) * ratio)) - top;
  const part = new PNG({width, height});
  PNG.bitblt(whole, part, left, top, width, height, 0, 0);
  return part;
}

async function viaPuppeteer(name) {
  const options = name === 'chromium'
    ? {browser: 'chrome', executablePath: '/usr/lib/chromium/chromium',
       // As root, Chromium runs only without its sandbox; nothing of Google's
       // is looked up on a closed network.
       args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--disable-quic']}
    : {browser: 'firefox', executablePath: '/usr/lib/firefox-esr/firefox-esr', protocol: 'webDriverBiDi'};
  const browser = await puppeteer.launch({...options, headless: true, userDataDir: profile(name)});
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const keyName = {Backtab: 'Tab'};
  return {
    name, requests, page,
    async open(url, width, height) {
      await page.setViewport({width, height});
      await page.goto(url, {waitUntil: 'load'});
    },
    async viewport(width, height, deviceScaleFactor = 1) {
      await page.setViewport({width, height, deviceScaleFactor});
      await page.evaluate(painted);
    },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    alive: async () => browser.connected && !page.isClosed(),
    // A script's text run in the page as the browser's tools run it, which
    // the page's policy does not forbid.
    inject: (source) => page.evaluate(source),
    async click(id) {
      await page.click(`#${id}`);
      await page.evaluate(painted);
    },
    async key(key) {
      if (key === 'Backtab') await page.keyboard.down('Shift');
      await page.keyboard.press(keyName[key] || key);
      if (key === 'Backtab') await page.keyboard.up('Shift');
      await page.evaluate(painted);
    },
    async type(text) {
      await page.keyboard.type(text);
      await page.evaluate(painted);
    },
    async screenshot(clip) {
      // The whole viewport as the screen shows it: a clip at a fractional
      // device pixel would be resampled.
      const whole = PNG.sync.read(Buffer.from(await page.screenshot({type: 'png'})));
      return cropped(whole, clip, whole.width / (await page.evaluate(() => innerWidth)));
    },
    close: () => browser.close(),
  };
}

// WebKitGTK's WebDriver, spoken over HTTP: a session on its MiniBrowser.
let driversStarted = 0;
async function viaWebDriver() {
  const port = 20000 + ((process.pid * 8 + driversStarted++) % 40000);
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {stdio: 'ignore'});
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {method, body: body && JSON.stringify(body),
                                               headers: {'content-type': 'application/json'}});
    const answer = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  for (let tries = 0; ; ++tries) {
    try { await call('GET', '/status'); break; } catch (error) {
      if (tries > 300) throw error;
      await new Promise((done) => setTimeout(done, 100));
    }
  }
  const session = await call('POST', '/session', {capabilities: {alwaysMatch: {
    'webkitgtk:browserOptions': {binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                                 args: ['--automation']}}}}); // its profile in $HOME
  const at = `/session/${session.sessionId}`;
  const script = (fn, args) => call('POST', `${at}/execute/async`, {
    script: `const done = arguments[arguments.length - 1];
             Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1))).then(done);`,
    args});
  const keyCode = {Tab: '\uE004', Backtab: '\uE004', Enter: '\uE007', Escape: '\uE00C',
                   End: '\uE010', Backspace: '\uE003', Shift: '\uE008'};
  const keys = async (values, shift = false) => {
    const actions = [];
    if (shift) actions.push({type: 'keyDown', value: keyCode.Shift});
    for (const value of values) actions.push({type: 'keyDown', value}, {type: 'keyUp', value});
    if (shift) actions.push({type: 'keyUp', value: keyCode.Shift});
    await call('POST', `${at}/actions`, {actions: [{type: 'key', id: 'keyboard', actions}]});
    await call('DELETE', `${at}/actions`);
    await script(painted, []);
  };
  return {
    name: 'webkit', requests: null,
    async open(url, width, height) {
      await this.viewport(width, height);
      await call('POST', `${at}/url`, {url});
    },
    async viewport(width, height) {
      // Only the window's outer size can be set; the viewport is what is left.
      const inner = await script(() => [innerWidth, outerWidth - innerWidth, outerHeight - innerHeight], [])
        .catch(() => [0, 0, 0]);
      await call('POST', `${at}/window/rect`, {width: width + inner[1], height: height + inner[2]});
      await script(painted, []).catch(() => {});
      const got = await script(() => innerWidth, []).catch(() => width);
      if (got > width) {
        throw Object.assign(new Error(`WebKitGTK's browser window keeps its viewport ${got} pixels wide at least`),
                            {notApplicable: true});
      }
    },
    evaluate: (fn, ...args) => script(fn, args),
    // WebKit ends the session when the page's web process ends.
    alive: () => call('GET', `${at}/url`).then(() => true, () => false),
    inject: (source) => call('POST', `${at}/execute/sync`, {script: source, args: []}),
    async click(id) {
      const element = await call('POST', `${at}/element`, {using: 'css selector', value: `#${id}`});
      await call('POST', `${at}/element/${Object.values(element)[0]}/click`, {});
      await script(painted, []);
    },
    key: (key) => keys([keyCode[key]], key === 'Backtab'),
    type: (text) => keys([...text]),
    async screenshot(clip) {
      return cropped(PNG.sync.read(Buffer.from(await call('GET', `${at}/screenshot`), 'base64')), clip, 1);
    },
    async close() {
      await call('DELETE', at).catch(() => {});
      driver.kill();
    },
  };
}

export function openEngine(name) {
  return name === 'webkit' ? viaWebDriver() : viaPuppeteer(name);
}
