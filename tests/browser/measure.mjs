// What a person would notice of the web page, measured in headless chromium:
// the bytes a first visit transfers, the time from navigation to the first
// picture on the screen beside that of a page that only fills a canvas
// (bench/anchors/canvas_page.html), the CPU the page uses while the program
// waits, and the time from a key to the picture that shows it.
//   node measure.mjs [SECONDS] [--json FILE]      (scripts/web measure runs it)

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { Program, siteFolder, withBrowser } from './harness.mjs';

const kLoads = 10;
// The browser's own work after a load (its service worker stopping when idle,
// a last collection of garbage) is over by then.
const kSettle = 35_000;
const kKeys = 40;
const options = process.argv.slice(2);
const jsonAt = options.indexOf('--json');
const jsonFile = jsonAt >= 0 ? options.splice(jsonAt, 2)[1] : undefined;
const seconds = Number(options[0] || 10);
// Every figure measured, for --json.
const figures = {};

// The middle value, or the mean of the two in the middle.
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
const ms = (value) => `${value.toFixed(1)} ms`;

// A file's size as a server sends it: the site's own gzipped copy where the
// build made one (as scripts/web serve and nginx's gzip_static send it), a
// PNG file as it is, anything else gzipped here.
function transfer(site) {
  const gzipped = (file) => {
    const copy = path.join(site, `${file}.gz`);
    if (fs.existsSync(copy)) return fs.statSync(copy).size;
    if (file.endsWith('.png')) return fs.statSync(path.join(site, file)).size;
    return zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
  };
  const first = ['index.html', 'style.css', 'main.js', 'axiomatica.js', 'axiomatica.wasm'];
  const rest = ['manifest.webmanifest', 'sw.js', ...fs.readdirSync(path.join(site, 'icons')).map((icon) => `icons/${icon}`)];
  const sum = (files) => files.reduce((total, file) => total + gzipped(file), 0);
  figures.transfer = { first: sum(first), wasm: gzipped('axiomatica.wasm'), rest: sum(rest) };
  console.log(`transfer, as sent gzipped: ${(sum(first) / 1024).toFixed(1)} KB for the page and the program ` +
    `(wasm ${(gzipped('axiomatica.wasm') / 1024).toFixed(1)} KB), then ${(sum(rest) / 1024).toFixed(1)} KB ` +
    'for the manifest, the service worker and the icons');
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

// A server of the anchor page alone, as the site is served.
async function serveAnchor() {
  const html = fs.readFileSync(fileURLToPath(new URL('../../bench/anchors/canvas_page.html', import.meta.url)));
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' }).end(html);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((resolve) => server.close(resolve)) };
}

async function firstPicture(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(watchPictures);
    await page.goto(url);
    await page.waitForFunction(() => window.pictureTimes.length > 0);
    return await page.evaluate(() => window.pictureTimes[0].shown);
  } finally {
    await context.close();
  }
}

// The program's page and the anchor's loaded in turn, so that both see the
// same load of the machine.
async function firstPictures(browser, url) {
  const anchor = await serveAnchor();
  const program = [];
  const floor = [];
  try {
    for (let load = 0; load < kLoads; ++load) {
      floor.push(await firstPicture(browser, anchor.url));
      program.push(await firstPicture(browser, url));
    }
  } finally {
    await anchor.close();
  }
  figures.firstPicture = program;
  figures.anchorFirstPicture = floor;
  console.log(`navigation to the first picture on the screen, ${kLoads} cold loads: median ${ms(median(program))}, ` +
    `max ${ms(Math.max(...program))}`);
  console.log(`the same for a page that only fills a canvas: median ${ms(median(floor))}, max ${ms(Math.max(...floor))}; ` +
    `the page's first picture beside it (medians): ${(median(program) / median(floor)).toFixed(2)}`);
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
// meanwhile; a part that fails says why and the others still run.
async function main() {
  const site = siteFolder();
  let failed = false;
  const parts = [['transfer', () => transfer(site)], ['first picture', () => withBrowser(firstPictures)],
    ['waits and keys', () => withBrowser(waitsAndKeys)], ['plotter', () => withBrowser(plotter)],
    ['empty page', () => withBrowser(emptyPage)]];
  for (const [name, part] of parts) {
    try {
      await part();
    } catch (error) {
      console.log(`measure: ${name} not measured: ${error && error.message ? error.message : error}`);
      failed = true;
    }
  }
  if (jsonFile) fs.writeFileSync(jsonFile, JSON.stringify(figures, null, 1));
  process.exit(failed ? 1 : 0);
}

main();
