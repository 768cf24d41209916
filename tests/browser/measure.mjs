// What a person would notice of the web page, measured in the browser engine
// AXIOMATICA_BROWSER names (chromium, the default; firefox; webkit): the time
// from navigation to the first picture on the screen beside two anchors
// loaded in turn with it (bench/anchors/: a page that only fills a canvas,
// and one that first stream-compiles the page's own wasm), and, with --all,
// the bytes a first visit transfers as counted at the server, the CPU the
// page uses while the program waits and the time from a key to the picture
// that shows it. A run that cannot measure an anchor fails: a figure is
// always given beside its anchor.
//   node measure.mjs [--all] [SECONDS] [--json FILE]      (scripts/web measure runs it)

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { engine, Program, siteFolder, withBrowser } from './harness.mjs';

const kLoads = 15;
// The browser's own work after a load (its service worker stopping when idle,
// a last collection of garbage) is over by then.
const kSettle = 35_000;
// After the service worker has taken over, the browser's own requests of a
// first visit (the tab's icon, say) have come by then.
const kLastRequests = 3000;
const kKeys = 40;
const kAnchors = { canvas: 'canvas_page.html', streamCompile: 'stream_compile_page.html' };
const options = process.argv.slice(2);
const take = (flag) => {
  const at = options.indexOf(flag);
  return at >= 0 ? options.splice(at, flag === '--json' ? 2 : 1).slice(1)[0] ?? true : undefined;
};
const jsonFile = take('--json');
const everything = take('--all') === true;
const seconds = Number(options[0] || 10);
// Every figure measured, for --json.
const figures = { engine };

// The middle value, or the mean of the two in the middle.
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
const ms = (value) => `${value.toFixed(1)} ms`;

function wasmOf(site) {
  const wasm = fs.readdirSync(site).find((name) => name.endsWith('.wasm'));
  if (!wasm) throw new Error(`no wasm in ${site}`);
  return wasm;
}

// The site as it is built, with the anchors beside it in anchors/, so that
// the anchors are served as the page is (and, in WebKit, with the same
// scripts before their own).
function siteWithAnchors(site) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-measure-'));
  fs.cpSync(site, folder, { recursive: true });
  fs.mkdirSync(path.join(folder, 'anchors'));
  for (const file of Object.values(kAnchors)) {
    fs.copyFileSync(fileURLToPath(new URL(`../../bench/anchors/${file}`, import.meta.url)), path.join(folder, 'anchors', file));
  }
  return folder;
}

// Marks when the first picture reaches the screen: the animation frame after
// the first drawing into the page's canvas.
function watchPictures() {
  window.pictureTimes = [];
  const draw = CanvasRenderingContext2D.prototype.drawImage;
  CanvasRenderingContext2D.prototype.drawImage = function (...args) {
    const drawn = performance.now();
    if (this.canvas.id === 'picture') {
      requestAnimationFrame(() => window.pictureTimes.push({ drawn, shown: performance.now() }));
    }
    return draw.apply(this, args);
  };
  window.keyTimes = [];
  window.addEventListener('keydown', (event) => window.keyTimes.push(event.timeStamp), true);
}

// A page with nothing of an earlier load: a browser context of its own with
// no cache in Chromium and Firefox; in WebKit every page is a browser of its
// own.
async function coldPage(browser) {
  const viewport = { width: 960, height: 720 };
  if (engine === 'webkit') {
    const page = await browser.newPage(viewport);
    return { page, close: () => page.close() };
  }
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.setCacheEnabled(false);
  return { page, close: () => context.close() };
}

// WebKit's pages take the scripts before their own from the harness's
// server, once for all of them.
let watching = false;

async function firstPicture(browser, url) {
  const { page, close } = await coldPage(browser);
  try {
    if (!watching) await page.evaluateOnNewDocument(watchPictures);
    watching = engine === 'webkit';
    await page.goto(url);
    await page.waitForFunction(() => window.pictureTimes && window.pictureTimes.length > 0, { timeout: 60_000 });
    return await page.evaluate(() => window.pictureTimes[0].shown);
  } finally {
    await close();
  }
}

// The program's page and the anchors' loaded in turn, so that all see the
// same load of the machine.
async function firstPictures(browser, url, wasm) {
  const pages = {
    firstPicture: url,
    canvasFirstPicture: `${url}anchors/${kAnchors.canvas}`,
    streamCompileFirstPicture: `${url}anchors/${kAnchors.streamCompile}?wasm=../${wasm}`,
  };
  for (const name of Object.keys(pages)) figures[name] = [];
  for (let load = 0; load < kLoads; ++load) {
    for (const [name, address] of Object.entries(pages)) figures[name].push(await firstPicture(browser, address));
  }
  const said = (name) => `median ${ms(median(figures[name]))}, max ${ms(Math.max(...figures[name]))}`;
  const beside = (anchor) => (median(figures.firstPicture) / median(figures[anchor])).toFixed(2);
  console.log(`${engine}: navigation to the first picture on the screen, ${kLoads} cold loads: ${said('firstPicture')}`);
  console.log(`  a page that stream-compiles the same wasm and fills a canvas: ${said('streamCompileFirstPicture')}; ` +
    `the page beside it: ${beside('streamCompileFirstPicture')}x`);
  console.log(`  a page that only fills a canvas: ${said('canvasFirstPicture')}; the page beside it: ${beside('canvasFirstPicture')}x`);
}

// A server of the site as scripts/web serve sends it (the gzipped copies, the
// same Cache-Control and framing policy), which counts every byte it writes, headers included,
// and the requests it had.
async function countingServer(site) {
  const sockets = new Set();
  const requested = [];
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    requested.push(name);
    const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
    if (!file.startsWith(site) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
      '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
    const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Security-Policy': "frame-ancestors 'none'",
      'Cache-Control': /\.[0-9a-f]{10}\.[^./]+$/.test(name) ? 'public, max-age=31536000, immutable' : 'no-cache' };
    const gzipped = `${file}.gz`;
    if (/gzip/.test(request.headers['accept-encoding'] || '') && fs.existsSync(gzipped)) {
      response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
      response.end(fs.readFileSync(gzipped));
      return;
    }
    response.writeHead(200, headers).end(fs.readFileSync(file));
  });
  server.on('connection', (socket) => sockets.add(socket));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent: () => [...sockets].reduce((total, socket) => total + socket.bytesWritten, 0),
    requested,
    close: () => {
      server.closeAllConnections();
      return new Promise((resolve) => server.close(resolve));
    },
  };
}

// A first visit in a fresh context, until the service worker has taken over
// the page and the browser's own requests are in.
async function transfer(browser, site) {
  const server = await countingServer(site);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(server.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
    });
    await new Promise((resolve) => setTimeout(resolve, kLastRequests));
    figures.transfer = { sent: server.sent(), requests: server.requested.length };
    const names = server.requested;
    const again = names.filter((name, at) => names.indexOf(name) !== at);
    console.log(`a first visit, counted at the server (headers and gzipped bodies, the service worker's install ` +
      `included): ${(server.sent() / 1024).toFixed(1)} KB in ${names.length} requests` +
      `${again.length ? `, asked for twice: ${again.join(' ')}` : ''}`);
  } finally {
    await context.close();
    await server.close();
  }
}

async function renderers(browser) {
  const session = await browser.target().createCDPSession();
  const { processInfo } = await session.send('SystemInfo.getProcessInfo');
  await session.detach();
  return processInfo.filter((process) => process.type === 'renderer');
}

// A process's CPU time from /proc, which asks nothing of the process (as
// DevTools' process information does), in ticks of 10 ms.
function cpuSecondsOf(pid) {
  let stat;
  try {
    stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  } catch {
    throw new Error(`the renderer process ${pid} ended while it was measured`);
  }
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

// The page's renderer process is the one that works while the page is kept
// busy for a moment, and not, say, a spare renderer the browser holds ready
// or the one of the blank page a navigation left.
async function rendererOf(browser, page) {
  const before = new Map((await renderers(browser)).map((process) => [process.id, process.cpuTime]));
  await page.evaluate(() => {
    const end = performance.now() + 300;
    while (performance.now() < end);
  });
  const grown = (process) => process.cpuTime - (before.get(process.id) || 0);
  const busiest = (await renderers(browser)).sort((a, b) => grown(b) - grown(a))[0].id;
  return async () => cpuSecondsOf(busiest);
}

// The renderer process's CPU time (the page's main thread, its compositor
// and the others), read in ticks of 10 ms; each of `windows` windows of
// SECONDS is reported. DevTools' own metrics are left off: collecting them
// wakes the page.
async function idle(rendererSeconds, program, name, where, windows = 3) {
  const shares = [];
  const frames = await program.state('frames');
  for (let window = 0; window < windows; ++window) {
    const before = await rendererSeconds();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    shares.push(((await rendererSeconds()) - before) / seconds);
  }
  const drawn = (await program.state('frames')) - frames;
  figures[name] = { shares, drawn };
  console.log(`waiting ${where}, ${windows} x ${seconds} s: ${shares.map((share) => `${(100 * share).toFixed(2)}%`).join(' ')} ` +
    `of a core (the page's renderer process), ${drawn} pictures drawn`);
}

async function keyToPicture(program) {
  await program.page.evaluate(() => {
    window.keyTimes.length = 0;
    window.pictureTimes.length = 0;
  });
  for (let key = 0; key < kKeys; ++key) await program.type(key % 2 ? 'Backspace' : '7');
  await new Promise((resolve) => setTimeout(resolve, 100));
  const { keys, pictures } = await program.page.evaluate(() => ({ keys: window.keyTimes, pictures: window.pictureTimes }));
  const drawn = keys.map((time, i) => pictures[i].drawn - time);
  const shown = keys.map((time, i) => pictures[i].shown - time);
  figures.keyToPicture = { drawn, shown };
  console.log(`key to picture drawn, ${kKeys} keys at a prompt: median ${ms(median(drawn))}, max ${ms(Math.max(...drawn))}; ` +
    `to the next animation frame: median ${ms(median(shown))}, max ${ms(Math.max(...shown))}`);
}

async function plotter(browser, url) {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(watchPictures) });
  await program.type('a a 2 a a E a a a a a a a a a a a a a "1000"');
  await program.page.evaluate(() => {
    window.keyTimes.length = 0;
    window.pictureTimes.length = 0;
  });
  await program.type('Enter');
  await new Promise((resolve) => setTimeout(resolve, 100));
  const { keys, pictures } = await program.page.evaluate(() => ({ keys: window.keyTimes, pictures: window.pictureTimes }));
  const last = pictures[pictures.length - 1];
  figures.polygon = { drawn: last.drawn - keys[0], shown: last.shown - keys[0] };
  console.log(`Enter to the 1000-sided polygon drawn: ${ms(last.drawn - keys[0])}, on the screen: ${ms(last.shown - keys[0])}`);
}

// An empty page's renderer process over the same time, for reference.
async function emptyPage(browser) {
  const page = await browser.newPage();
  await page.goto('data:text/html,<title>empty</title>');
  const rendererSeconds = await rendererOf(browser, page);
  await new Promise((resolve) => setTimeout(resolve, kSettle));
  const start = await rendererSeconds();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const used = (await rendererSeconds()) - start;
  figures.emptyPage = used / seconds;
  console.log(`an empty page, for reference, ${seconds} s: ${(100 * used / seconds).toFixed(2)}% of a core (its renderer process)`);
}

async function waitsAndKeys(browser, url) {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(watchPictures) });
  await program.type('a a 5 a a a a a a a a a a');
  const rendererSeconds = await rendererOf(browser, program.page);
  await new Promise((resolve) => setTimeout(resolve, kSettle));
  await idle(rendererSeconds, program, 'idleMenu', 'at the main menu');
  await program.type('7');
  await idle(rendererSeconds, program, 'idlePromptBlink', "at the calculator's prompt while the cursor blinks", 1);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await idle(rendererSeconds, program, 'idlePrompt', "at the calculator's prompt after that");
  await keyToPicture(program);
}

// Each part in a browser of its own, so that nothing else runs in it
// meanwhile; a part that fails says why and the others still run. The
// site (with the anchors beside it) is served on a port the system picks.
async function main() {
  const site = path.resolve(siteFolder());
  const served = siteWithAnchors(site);
  process.env.AXIOMATICA_SITE = served;
  const said = (test) => (browser, url, ...rest) => {
    console.log(`${engine}: the site is served at ${url}`);
    return test(browser, url, ...rest);
  };
  let failed = false;
  const parts = [['first picture', () => withBrowser(said((browser, url) => firstPictures(browser, url, wasmOf(site))))]];
  if (everything) {
    parts.push(['transfer', () => withBrowser((browser) => transfer(browser, site))],
      ['waits and keys', () => withBrowser(waitsAndKeys)], ['plotter', () => withBrowser(plotter)],
      ['empty page', () => withBrowser(emptyPage)]);
  }
  try {
    for (const [name, part] of parts) {
      try {
        await part();
      } catch (error) {
        console.log(`measure: ${engine}: ${name} not measured: ${error && error.message ? error.message : error}`);
        failed = true;
      }
    }
  } finally {
    fs.rmSync(served, { recursive: true, force: true });
  }
  if (jsonFile) fs.writeFileSync(jsonFile, JSON.stringify(figures, null, 1));
  process.exit(failed ? 1 : 0);
}

main();
