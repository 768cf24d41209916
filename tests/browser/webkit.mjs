// WebKit (WebKitGTK's MiniBrowser) on an X display of its own, driven over
// W3C WebDriver by WebKitWebDriver. A driver holds one session, so each page
// is a browser of its own; its pixel ratio is GTK's scale, fixed when it
// starts. The page object answers the part of puppeteer's Page that the
// tests use.

import { spawn } from 'node:child_process';
import fs from 'node:fs';

import { findOnPath, freePort, kPatience, skip } from './system.mjs';
import { WebDriverSession } from './webdriver.mjs';

export const name = 'webkit';

const kPoll = 25;  // ms between two looks at the page's state while waiting on it
const kScreen = '2560x1600x24';  // room for a window of 960x720 CSS pixels at a scale of 2

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls `done` until it gives a value other than undefined, for at most
// `patience` ms.
async function until(done, patience, what) {
  const deadline = Date.now() + patience;
  for (;;) {
    const value = await done();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`no ${what} within ${patience / 1000} s`);
    await pause(kPoll);
  }
}

function ended(child) {
  return child.exitCode !== null || child.signalCode !== null;
}

// Asks the child to end, and kills it where it has not ended within the
// patience.
async function stop(child) {
  if (ended(child)) return;
  const exited = new Promise((resolve) => child.once('exit', resolve));
  child.kill();
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, kPatience, 'late'); });
  if (await Promise.race([exited, late]) === 'late') {
    child.kill('SIGKILL');
    await exited;
  }
  clearTimeout(timer);
}

async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', kScreen, '-nolisten', 'tcp', '-noreset'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let said = '';
  xvfb.stderr.on('data', (chunk) => { said += chunk; });
  const display = await new Promise((resolve, reject) => {
    let number = '';
    xvfb.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve(`:${number.trim()}`);
    });
    xvfb.once('exit', () => reject(new Error(`Xvfb ended before it opened a display: ${said}`)));
  });
  return { xvfb, display };
}

// A driver on a port of its own; tried again on another port if the first
// was taken meanwhile.
async function startDriver(env) {
  for (let attempt = 1; ; ++attempt) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let said = '';
    driver.stderr.on('data', (chunk) => { said += chunk; });
    const ready = await until(async () => {
      if (ended(driver)) return false;
      try {
        const response = await fetch(`http://127.0.0.1:${port}/status`);
        if ((await response.json()).value.ready) return true;
      } catch {
        // not listening yet
      }
      return undefined;
    }, kPatience, 'WebKitWebDriver ready');
    if (ready) return { driver, port };
    if (attempt === 3) throw new Error(`WebKitWebDriver did not start: ${said}`);
  }
}

// Page errors are recorded in the page (WebDriver has no events) and taken
// with each script the page runs for a test.
function recordErrors() {
  window.pageErrors = [];
  window.addEventListener('error', (event) => window.pageErrors.push(event.message));
  window.addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
}

class WebKitPage {
  constructor(session, driver, { site, preload }, closed) {
    this.session = session;
    this.driver = driver;
    this.site = site;
    this.preload = preload;
    this.preloaded = false;
    this.closed = closed;
    this.errorListeners = [];
    this.keyboard = {
      // Text as the device's keyboard inserts it into the focused field.
      sendCharacter: (text) => this.evaluate((inserted) => { document.execCommand('insertText', false, inserted); }, text),
    };
  }

  on(event, listener) {
    if (event !== 'pageerror') throw new Error(`no ${event} events from WebKit's pages`);
    this.errorListeners.push(listener);
  }

  // Served as a script of every page the harness's site gives from now on
  // (WebDriver runs nothing before the page's own scripts); a page of another
  // site would go without it, so such a test skips.
  evaluateOnNewDocument(script) {
    this.preload(script);
    this.preloaded = true;
  }

  goto(url) {
    if (this.preloaded && !url.startsWith(this.site)) {
      throw new UnsupportedOperation(`scripts before the page's own on a site other than the harness's (${url})`);
    }
    return this.session.navigate(url);
  }

  reload() {
    return this.session.refresh();
  }

  goBack() {
    return this.session.back();
  }

  goForward() {
    return this.session.forward();
  }

  async evaluate(script, ...args) {
    // A promise is waited for; other values are given at once.
    const body = `const answer = (value) => [value === undefined ? null : value, window.pageErrors ? window.pageErrors.splice(0) : []];
      const value = (${script}).apply(null, arguments);
      return value instanceof Promise ? value.then(answer) : answer(value);`;
    const [value, errors] = await this.session.execute(body, args);
    for (const message of errors) {
      for (const listener of this.errorListeners) listener(new Error(message));
    }
    return value;
  }

  // While a navigation swaps the page's process WebKit can lose a script's
  // answer ("Could not parse script result"): the wait looks again.
  async waitForFunction(script, { timeout = kPatience } = {}, ...args) {
    return until(async () => {
      try {
        return (await this.evaluate(script, ...args)) || undefined;
      } catch (error) {
        if (String(error.message).includes('Could not parse script result')) return undefined;
        throw error;
      }
    }, timeout, `${script} in the page`);
  }

  $eval(selector, script, ...args) {
    return this.evaluate(`(selector, ...args) => (${script})(document.querySelector(selector), ...args)`, selector, ...args);
  }

  $$eval(selector, script, ...args) {
    return this.evaluate(`(selector, ...args) => (${script})(Array.from(document.querySelectorAll(selector)), ...args)`,
      selector, ...args);
  }

  focus(selector) {
    return this.evaluate((wanted) => document.querySelector(wanted).focus(), selector);
  }

  click(selector) {
    return this.session.click(selector);
  }

  async screenshot({ path }) {
    fs.writeFileSync(path, await this.session.screenshot());
  }

  async close() {
    try {
      await this.session.end();
    } finally {
      await stop(this.driver);
      this.closed(this);
    }
  }
}

class UnsupportedOperation extends Error {
  constructor(message) {
    super(message);
    this.name = 'UnsupportedOperation';
  }
}

// The parts of puppeteer that WebKit's WebDriver cannot give fail as
// puppeteer's own unsupported operations do, and the test says it skipped;
// any other method the shim lacks fails the test, so that a test that starts
// using a new call is not quietly skipped here.
function withKnownLimits(object, what, unsupported) {
  return new Proxy(object, {
    get(target, property, receiver) {
      if (property in target || typeof property === 'symbol' || property === 'then') {
        return Reflect.get(target, property, receiver);
      }
      if (unsupported.includes(property)) {
        return () => { throw new UnsupportedOperation(`${what}.${property}() through WebKitWebDriver`); };
      }
      throw new Error(`the WebKit shim has no ${what}.${String(property)}: give it one, or name it as unsupported`);
    },
  });
}

// A browser at GTK's `scale`, its window sized so that the page's viewport
// is `width` x `height` CSS pixels.
async function openPage(display, { width, height, deviceScaleFactor = 1, isMobile, hasTouch }, served, closed) {
  if (!Number.isInteger(deviceScaleFactor)) throw new Error(`WebKitGTK scales by whole numbers, not ${deviceScaleFactor}`);
  if (isMobile || hasTouch) throw new UnsupportedOperation('a page of a phone or tablet through WebKitWebDriver');
  // WebKit's DMA-BUF renderer stops on an assertion of its compositor now and
  // then on a virtual display; the renderer it falls back to does not.
  const env = { ...process.env, DISPLAY: display, GDK_SCALE: String(deviceScaleFactor), WEBKIT_DISABLE_DMABUF_RENDERER: '1' };
  const { driver, port } = await startDriver(env);
  try {
    const session = await WebDriverSession.create(port, {});
    await session.setWindowRect(width, height);
    const [innerWidth, innerHeight] = await session.execute('return [innerWidth, innerHeight];', []);
    if (innerWidth !== width || innerHeight !== height) {
      await session.setWindowRect(2 * width - innerWidth, 2 * height - innerHeight);
    }
    return withKnownLimits(new WebKitPage(session, driver, served, closed), 'page', ['emulateMediaFeatures']);
  } catch (error) {
    await stop(driver);
    throw error;
  }
}

export async function launch(served) {
  for (const program of ['Xvfb', 'WebKitWebDriver']) {
    if (!findOnPath([program])) skip(`no ${program} on PATH (webkit2gtk-driver and xvfb run WebKit)`);
  }
  served.preload(recordErrors);
  const { xvfb, display } = await startDisplay();
  const pages = new Set();
  const browser = withKnownLimits({
    version: async () => 'WebKitGTK MiniBrowser',
    async newPage(viewport) {
      const page = await openPage(display, viewport, served, (closed) => pages.delete(closed));
      pages.add(page);
      return page;
    },
  }, 'browser', ['createBrowserContext']);
  return {
    browser,
    processIds: () => [...pages].map((page) => page.driver.pid),
    async close() {
      for (const page of [...pages]) await page.close().catch(() => {});
      await stop(xvfb);
    },
  };
}

export function newPage(browser, viewport) {
  return browser.newPage(viewport);
}

export async function keyboardOf(page) {
  return { press: (key, modifiers) => page.session.performKeys(key, modifiers) };
}
