// A new version deployed while the page is open: the service worker's new
// cache holds the new files even where the browser's HTTP cache still holds
// the old ones, and "Start again" in the open page runs the version it
// started with, not its script with the new wasm.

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

function deployNextVersion(folder) {
  const worker = path.join(folder, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/(const version = .*)';/, "$1-next';"));
  fs.appendFileSync(path.join(folder, 'main.js'), kMark);
  fs.writeFileSync(path.join(folder, 'axiomatica.wasm'), kOtherWasm);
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

    deployNextVersion(folder);
    const kept = await program.page.evaluate(async () => {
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
      return (await (await caches.open(names[0])).match('main.js')).text();
    });
    assert.ok(kept.endsWith(kMark), `the new cache holds the new version's main.js, not ${kept.slice(-80)}`);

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
