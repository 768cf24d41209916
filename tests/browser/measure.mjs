// What a person would notice of the web page, measured in headless chromium:
// the bytes a first visit transfers, the time from navigation to the first
// picture on the screen, the CPU the page uses while the program waits, and
// the time from a key to the picture that shows it.
//   node measure.mjs [SECONDS]      (scripts/web measure runs it)

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { Program, run, siteFolder, withBrowser } from './harness.mjs';

const kLoads = 10;
// The browser's own work after a load (its service worker stopping when idle,
// a last collection of garbage) is over by then.
const kSettle = 35_000;
const kKeys = 40;
const seconds = Number(process.argv[2] || 10);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

function transfer(site) {
  const gzipped = (file) => zlib.gzipSync(fs.readFileSync(path.join(site, file)), { level: 9 }).length;
  const first = ['index.html', 'style.css', 'main.js', 'axiomatica.js', 'axiomatica.wasm'];
  const rest = ['manifest.webmanifest', 'sw.js', ...fs.readdirSync(path.join(site, 'icons')).map((icon) => `icons/${icon}`)];
  const sum = (files) => files.reduce((total, file) => total + gzipped(file), 0);
  console.log(`transfer, gzipped: ${(sum(first) / 1024).toFixed(1)} KB for the page and the program ` +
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

async function firstPictures(browser, url) {
  const times = [];
  for (let load = 0; load < kLoads; ++load) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(watchPictures);
    await page.goto(url);
    await page.waitForFunction(() => window.pictureTimes.length > 0);
    times.push(await page.evaluate(() => window.pictureTimes[0].shown));
    await context.close();
  }
  console.log(`navigation to the first picture on the screen, ${kLoads} cold loads: median ${ms(median(times))}, ` +
    `max ${ms(Math.max(...times))}`);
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
  const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return (Number(fields[11]) + Number(fields[12])) / 100;
}

// The page's renderer process is the one that works while the program
// draws what `keys` bring, and not, say, the service worker's.
async function pageRenderer(browser, program, keys) {
  const before = new Map((await renderers(browser)).map((process) => [process.id, process.cpuTime]));
  await program.type(keys);
  const grown = (process) => process.cpuTime - (before.get(process.id) || 0);
  const busiest = (await renderers(browser)).sort((a, b) => grown(b) - grown(a))[0].id;
  return async () => cpuSecondsOf(busiest);
}

// The renderer process's CPU time (the page's main thread, its compositor
// and the others), read in ticks of 10 ms; each of `windows` windows of
// SECONDS is reported. DevTools' own metrics are left off: collecting them
// wakes the page.
async function idle(rendererSeconds, program, where, windows = 3) {
  const shares = [];
  const frames = await program.state('frames');
  for (let window = 0; window < windows; ++window) {
    const before = await rendererSeconds();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    shares.push(`${(100 * ((await rendererSeconds()) - before) / seconds).toFixed(2)}%`);
  }
  console.log(`waiting ${where}, ${windows} x ${seconds} s: ${shares.join(' ')} of a core (the page's renderer ` +
    `process), ${(await program.state('frames')) - frames} pictures drawn`);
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
  console.log(`Enter to the 1000-sided polygon drawn: ${ms(last.drawn - keys[0])}, on the screen: ${ms(last.shown - keys[0])}`);
}

// An empty page's renderer process over the same time, for reference.
async function emptyPage(browser) {
  const page = await browser.newPage();
  const before = new Map((await renderers(browser)).map((process) => [process.id, process.cpuTime]));
  await page.goto('data:text/html,<title>empty</title>');
  const empty = ((await renderers(browser)).find((process) => !before.has(process.id)) || (await renderers(browser))[0]).id;
  await new Promise((resolve) => setTimeout(resolve, kSettle));
  const start = cpuSecondsOf(empty);
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const used = cpuSecondsOf(empty) - start;
  console.log(`an empty page, for reference, ${seconds} s: ${(100 * used / seconds).toFixed(2)}% of a core (its renderer process)`);
}

// Each in a browser of its own, so that nothing else runs in it meanwhile.
run(async () => {
  transfer(siteFolder());
  await withBrowser(firstPictures);
  await withBrowser(waitsAndKeys);
  await withBrowser(plotter);
  await withBrowser(emptyPage);
});

async function waitsAndKeys(browser, url) {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(watchPictures) });
  const rendererSeconds = await pageRenderer(browser, program, 'a a 5 a a a a a a a a a a');
  await new Promise((resolve) => setTimeout(resolve, kSettle));
  await idle(rendererSeconds, program, 'at the main menu');
  await program.type('7');
  await idle(rendererSeconds, program, "at the calculator's prompt while the cursor blinks", 1);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await idle(rendererSeconds, program, "at the calculator's prompt after that");
  await keyToPicture(program);
}
