// What every browser test needs: the built site served on a free port, a fresh
// headless chromium, and the program in a page driven by real key events.
// A test that cannot run here (no site, no chromium, no node modules) ends
// with status 77, which CTest reports as skipped.

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const kSkipped = 77;
const kPatience = 60_000;  // for a busy machine, not a measure of speed

function skip(reason) {
  console.log(`SKIP: ${reason}`);
  process.exit(kSkipped);
}

export function siteFolder() {
  const site = process.env.AXIOMATICA_SITE;
  if (!site || !fs.existsSync(path.join(site, 'index.html'))) skip('no built site (scripts/web build makes build-web/site/)');
  return site;
}

function chromiumOnPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(folder, name);
      try {
        fs.accessSync(file, fs.constants.X_OK);
        return file;
      } catch {
        // not in this folder
      }
    }
  }
  return skip('no chromium on PATH');
}

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// A static file server of the site on 127.0.0.1, on a port the system picks.
async function serve(site) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, server };
}

// Runs `test` with a browser, the site's address and a way to stop serving
// it, and cleans up after it.
export async function withBrowser(test) {
  const site = path.resolve(siteFolder());
  const executablePath = chromiumOnPath();
  let puppeteer;
  try {
    puppeteer = (await import('puppeteer-core')).default;
  } catch {
    skip('no puppeteer-core (npm ci in tests/browser)');
  }
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-chromium-'));
  const { url, server } = await serve(site);
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath, headless: true, args });
  try {
    await test(browser, url, () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    });
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Runs the test body and turns a failure into a message and status 1.
export function run(body) {
  body().then(() => process.exit(0), (error) => {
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
const kCtrl = 2;
const kAlt = 1;

// A token as the browser's keydown gives it: its `key` and CDP modifiers.
function browserKey(token) {
  let modifiers = 0;
  let name = token;
  for (const [prefix, bit] of [['Ctrl+', kCtrl], ['Alt+', kAlt]]) {
    if (name.length > prefix.length && name.startsWith(prefix)) {
      modifiers |= bit;
      name = name.slice(prefix.length);
    }
  }
  if (modifiers && name.length === 1) name = name.toLowerCase();
  return { key: kKeyNames[name] || name, modifiers };
}

// The program in a page of its own, typed into through the DevTools protocol,
// so that each key is a real keydown event with the key's own `key` value.
export class Program {
  static async open(browser, url, { beforeStart, viewport = { width: 960, height: 720 } } = {}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.evaluateOnNewDocument(() => { window.axiomaticaTrace = {}; });
    if (beforeStart) await beforeStart(page);
    await page.goto(url);
    const program = new Program(page, await page.createCDPSession(), errors);
    await program.untilWaitingForKey();
    return program;
  }

  constructor(page, session, errors) {
    this.page = page;
    this.session = session;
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

  async press(token) {
    const { key, modifiers } = browserKey(token);
    const text = Array.from(key).length === 1 && !(modifiers & kCtrl) ? key : undefined;
    await this.session.send('Input.dispatchKeyEvent', { type: 'keyDown', key, modifiers, text });
    await this.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key, modifiers });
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
// base64 PNG) and text.
export function snapshotOf(script) {
  const snap = process.env.AXIOMATICA_SNAP;
  if (!snap || !fs.existsSync(snap)) skip('no snapshot tool (AXIOMATICA_SNAP)');
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-snap-'));
  try {
    execFileSync(snap, ['--keys', script, '--out', out]);
    const last = fs.readdirSync(out).filter((name) => name.endsWith('.png')).sort().pop();
    return {
      png: fs.readFileSync(path.join(out, last)).toString('base64'),
      rows: fs.readFileSync(path.join(out, last.replace('.png', '.txt')), 'utf8').split('\n').slice(0, 25),
    };
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
}
