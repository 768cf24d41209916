// What every browser test needs: the built site served on a free port, a fresh
// headless browser of the engine AXIOMATICA_BROWSER names (chromium, the
// default; firefox; webkit), and the program in a page driven by real key
// events. A test that cannot run here (no site, no browser, no node modules)
// ends with status 77, which CTest reports as skipped.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import { cpuSecondsOfTrees, kPatience, skip } from './system.mjs';

export { kPatience, skip };

const kEngines = ['chromium', 'firefox', 'webkit'];

export const engine = process.env.AXIOMATICA_BROWSER || 'chromium';
if (!kEngines.includes(engine)) {
  console.error(`AXIOMATICA_BROWSER is ${engine}, not one of ${kEngines.join(', ')}`);
  process.exit(2);
}

export function siteFolder() {
  const site = process.env.AXIOMATICA_SITE;
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) skip('no built site (scripts/web build makes build-web/site/)');
  return site;
}

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// Where the scripts that run before the page's own are served, for an engine
// that cannot run them itself.
const kPreloadPath = '/test-preload.js';

// A static file server of the site on 127.0.0.1, on a port the system picks.
// Its pages load the `preload` scripts first, if any, also from the service
// worker's cache. Once the site is gone, a request for any of its files fails
// as a network error. It keeps every request for the site's files, in the
// order they came: its path and what it was for (Sec-Fetch-Dest, where the
// browser says).
async function serve(site) {
  const preloads = [];
  const requested = [];
  let gone = false;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (name !== kPreloadPath) requested.push({ name, for: request.headers['sec-fetch-dest'] });
    if (name !== kPreloadPath && gone) {
      request.socket.destroy();
      return;
    }
    if (name === kPreloadPath) {
      response.writeHead(200, { 'Content-Type': kTypes['.js'] });
      response.end(preloads.map((script) => `(${script})();\n`).join(''));
      return;
    }
    const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const type = kTypes[path.extname(file)] || 'application/octet-stream';
    response.writeHead(200, { 'Content-Type': type });
    if (preloads.length && type.startsWith('text/html')) {
      const page = fs.readFileSync(file, 'utf8');
      const first = page.indexOf('<script');
      response.end(`${page.slice(0, first)}<script src="${kPreloadPath}"></script>\n${page.slice(first)}`);
      return;
    }
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    server,
    preload: (script) => preloads.push(script),
    goAway: () => { gone = true; },
    requested: () => [...requested],
  };
}

let driver = null;  // the engine's module
let launched = null;  // its browser

// Runs `test` with a browser, the site's address, a way to stop serving it
// and the requests the server had so far, and cleans up after it.
export async function withBrowser(test) {
  const site = path.resolve(siteFolder());
  driver = await import(`./${engine}.mjs`);
  const { url, server, preload, goAway, requested } = await serve(site);
  try {
    launched = await driver.launch({ site: url, preload });
    await test(launched.browser, url, async () => goAway(), requested);
  } finally {
    if (launched) await launched.close();
    server.closeAllConnections();
    server.close();
  }
}

// The CPU seconds the browser's processes have used so far.
export function browserCpuSeconds() {
  return cpuSecondsOfTrees(launched.processIds());
}

// Runs the test body and turns a failure into a message and status 1. A
// test that asks the browser for what its engine cannot do here (puppeteer's
// UnsupportedOperation, WebKit's likewise) is skipped and says what.
export function run(body) {
  body().then(() => process.exit(0), (error) => {
    if (error && error.name === 'UnsupportedOperation') skip(`${engine} cannot: ${error.message}`);
    console.error(error && error.stack ? error.stack : error);
    process.exit(1);
  });
}

// The key script of the snapshot tool: tokens, "text" typing each character.
export function tokensOf(script) {
  const tokens = [];
  for (const [token] of script.matchAll(/"[^"]*"|\S+/g)) {
    if (token.length > 1 && token.startsWith('"')) {
      tokens.push(...Array.from(token.slice(1, -1)));
    } else {
      tokens.push(token);
    }
  }
  return tokens;
}

const kKeyNames = {
  Esc: 'Escape', Space: ' ', Del: 'Delete', Ins: 'Insert', Left: 'ArrowLeft', Right: 'ArrowRight',
  Up: 'ArrowUp', Down: 'ArrowDown', PgUp: 'PageUp', PgDn: 'PageDown',
};

// A token as the browser's keydown gives it: its `key` and the modifiers
// held (Control, Alt).
function browserKey(token) {
  const modifiers = [];
  let name = token;
  for (const [prefix, modifier] of [['Ctrl+', 'Control'], ['Alt+', 'Alt']]) {
    if (name.length > prefix.length && name.startsWith(prefix)) {
      modifiers.push(modifier);
      name = name.slice(prefix.length);
    }
  }
  if (modifiers.length && name.length === 1) name = name.toLowerCase();
  return { key: kKeyNames[name] || name, modifiers };
}

// The program in a page of its own, typed into through the engine's own
// input (DevTools key events, WebDriver key actions), so that each key is a
// real keydown event with the key's own `key` value. `page` answers
// puppeteer's Page in every engine as far as the tests use it; `session` is
// the page's DevTools session in Chromium.
export class Program {
  static async open(browser, url, { beforeStart, viewport = { width: 960, height: 720 } } = {}) {
    const page = await driver.newPage(browser, viewport);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument(() => { window.axiomaticaTrace = {}; });
    if (beforeStart) await beforeStart(page);
    await page.goto(url);
    const program = new Program(page, await driver.keyboardOf(page), errors);
    await program.untilWaitingForKey();
    return program;
  }

  constructor(page, keyboard, errors) {
    this.page = page;
    this.keyboard = keyboard;
    this.session = keyboard.session;
    this.errors = errors;
  }

  state(name) {
    return this.page.evaluate((n) => window.axiomaticaTrace[n], name);
  }

  // Waiting for a key with every typed key taken: where the snapshot tool
  // hands over its next key.
  untilWaitingForKey() {
    return this.page.waitForFunction(() => window.axiomaticaTrace && window.axiomaticaTrace.waitingForKey === true, { timeout: kPatience });
  }

  press(token) {
    const { key, modifiers } = browserKey(token);
    return this.keyboard.press(key, modifiers);
  }

  // Each key is given when the program waits for one, as the snapshot tool does.
  async type(script) {
    for (const token of tokensOf(script)) {
      await this.untilWaitingForKey();
      await this.press(token);
    }
    await this.untilWaitingForKey();
  }

  rows() {
    return this.page.evaluate(() => Array.from(document.querySelectorAll('#text div'), (row) => row.textContent));
  }
}

// Runs the snapshot tool with a key script; the last snapshot's picture (as
// base64 PNG), text, and the words for its figure ('' where it shows none).
function saidOf(file) {
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').replace(/\n$/, '') : '';
}

export function snapshotOf(script) {
  const snap = process.env.AXIOMATICA_SNAP;
  if (!snap || !fs.existsSync(snap)) skip('no snapshot tool (AXIOMATICA_SNAP)');
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-snap-'));
  try {
    execFileSync(snap, ['--keys', script, '--out', out], { timeout: kPatience, killSignal: 'SIGKILL' });
    const last = fs.readdirSync(out).filter((name) => name.endsWith('.png')).sort().pop();
    return {
      png: fs.readFileSync(path.join(out, last)).toString('base64'),
      rows: fs.readFileSync(path.join(out, last.replace('.png', '.txt')), 'utf8').split('\n').slice(0, 25),
      said: saidOf(path.join(out, last.replace('.png', '.said.txt'))),
    };
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
}

// Each native pixel of the snapshot against the canvas pixel at its middle,
// where the smoothing of its edges does not reach.
export function comparePicture(png) {
  return (async () => {
    // Decoded from a blob, which the page's Content-Security-Policy allows
    // where it refuses data: images.
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const expected = document.createElement('canvas');
    expected.width = image.width;
    expected.height = image.height;
    const context = expected.getContext('2d');
    context.drawImage(image, 0, 0);
    const want = context.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById('picture');
    const scaleX = canvas.width / image.width, scaleY = canvas.height / image.height;
    const shown = canvas.getBoundingClientRect();
    if (Math.abs(canvas.width - shown.width * devicePixelRatio) > 1 || Math.abs(canvas.height - shown.height * devicePixelRatio) > 1) {
      return `the canvas is ${canvas.width}x${canvas.height}, not the device pixels of the ${shown.width}x${shown.height} it fills`;
    }
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0, first = '';
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        const at = (Math.floor((y + 0.5) * scaleY) * canvas.width + Math.floor((x + 0.5) * scaleX)) * 4;
        const wanted = (y * image.width + x) * 4;
        if (have[at] !== want[wanted] || have[at + 1] !== want[wanted + 1] || have[at + 2] !== want[wanted + 2]) {
          if (!differing++) first = ` first at (${x}, ${y})`;
        }
      }
    }
    return differing ? `${differing} of ${image.width}x${image.height} pixels differ;${first}` : 'same';
  })();
}
