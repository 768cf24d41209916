// A new version deployed while the page is open: the service worker's new
// cache holds the new page and its files even where the browser's HTTP cache
// still holds the old page, and "Start again" in the open page runs the
// version it started with, not its script with the new wasm.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

import { Program, run, siteFolder, withBrowser } from './harness.mjs';

const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
// Files last changed a month ago, sent with no Cache-Control: a browser may
// keep them for days without asking again.
const kLastModified = new Date(Date.now() - 30 * 24 * 3600 * 1000).toUTCString();
// A wasm the old script cannot run: it needs an import the script lacks.
const kOtherWasm = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
  0x02, 0x08, 0x01, 0x01, 0x61, 0x02, 0x7a, 0x7a, 0x00, 0x00]);
const kMark = '\n// the next version\n';

async function serve(folder) {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname;
    const file = path.join(folder, name.endsWith('/') ? `${name}index.html` : name);
    if (!fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
      'Last-Modified': kLastModified });
    response.end(fs.readFileSync(file));
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { url: `http://127.0.0.1:${server.address().port}/`, server };
}

// The next version as a build makes it: its main script and wasm under new
// names, a page that names them and its version, a service worker that
// lists them. The name of the new main script is given back.
function deployNextVersion(folder) {
  const page = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
  const worker = fs.readFileSync(path.join(folder, 'sw.js'), 'utf8');
  const version = worker.match(/const siteVersion = '([^']*)';/)[1];
  const main = page.match(/src="(main\.[0-9a-f]+\.js)"/)[1];
  const wasm = page.match(/"(axiomatica\.[0-9a-f]+\.wasm)"/)[1];
  const next = { [version]: `${version}-next`, [main]: 'main.next.js', [wasm]: 'axiomatica.next.wasm' };
  const renamed = (text) => Object.entries(next).reduce((changed, [from, to]) => changed.replaceAll(from, to), text);
  fs.writeFileSync(path.join(folder, 'main.next.js'), fs.readFileSync(path.join(folder, main), 'utf8') + kMark);
  fs.writeFileSync(path.join(folder, 'axiomatica.next.wasm'), kOtherWasm);
  fs.writeFileSync(path.join(folder, 'index.html'), renamed(page));
  fs.writeFileSync(path.join(folder, 'sw.js'), renamed(worker));
  return 'main.next.js';
}

run(() => withBrowser(async (browser) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-site-'));
  fs.cpSync(path.resolve(siteFolder()), folder, { recursive: true });
  const { url, server } = await serve(folder);
  try {
    const program = await Program.open(browser, url);
    await program.page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
    });
    await program.type('a a');
    await program.press('9');
    await program.page.waitForFunction(() => !document.getElementById('ended').hidden);

    const nextMain = deployNextVersion(folder);
    const kept = await program.page.evaluate(async (main) => {
      // The new worker is activated once it has filled its cache and deleted
      // the old one.
      const old = await caches.keys();
      const registration = await navigator.serviceWorker.ready;
      await registration.update();
      const worker = registration.installing || registration.waiting || registration.active;
      await new Promise((resolve) => {
        const check = () => worker.state === 'activated' && resolve();
        worker.addEventListener('statechange', check);
        check();
      });
      const names = await caches.keys();
      if (names.length !== 1 || old.includes(names[0])) return `the caches ${names} after ${old}`;
      const cache = await caches.open(names[0]);
      const page = await (await cache.match('./')).text();
      return page.includes(main) ? (await cache.match(main)).text() : `a page without ${main}`;
    }, nextMain);
    assert.ok(kept.endsWith(kMark), `the new cache holds the new version's page and main script, not ${kept.slice(-80)}`);

    await program.page.click('#start-again');
    await program.untilWaitingForKey();
    assert.ok((await program.rows())[19].includes('* Press any key *'));
    assert.ok(await program.page.$eval('#failed', (failed) => failed.hidden));
    assert.deepEqual(program.errors, []);
  } finally {
    server.closeAllConnections();
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}));
