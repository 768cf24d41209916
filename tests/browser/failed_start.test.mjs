// A start that fails says why in one sentence and offers to reload: a wasm
// of another version than the script, a wasm that cannot be fetched, and a
// page whose Content-Security-Policy forbids WebAssembly.

import assert from 'node:assert/strict';

import { kPatience, run, withBrowser } from './harness.mjs';

// The smallest module that needs an import the program's script lacks.
const kOtherVersion = Buffer.from([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0x01, 0x04, 0x01, 0x60, 0x00, 0x00,
  0x02, 0x08, 0x01, 0x01, 0x61, 0x02, 0x7a, 0x7a, 0x00, 0x00]);

const kCases = [
  {
    name: 'a wasm of another version',
    answer: (request) => request.url().endsWith('.wasm') &&
      { respond: { status: 200, contentType: 'application/wasm', body: kOtherVersion } },
    sentence: 'Axiomatica could not start because its files are from two different versions.',
  },
  {
    name: 'a wasm that cannot be fetched',
    answer: (request) => request.url().endsWith('.wasm') && { abort: 'internetdisconnected' },
    sentence: 'Axiomatica could not start because its files could not be loaded.',
  },
  {
    name: 'a policy without WebAssembly',
    answer: async (request, url) => {
      if (request.url() !== url) return null;
      const page = await (await fetch(url)).text();
      return { respond: { status: 200, contentType: 'text/html', body: page.replace(" 'wasm-unsafe-eval'", '') } };
    },
    sentence: 'Axiomatica could not start because this site does not allow it to run WebAssembly.',
  },
];

run(() => withBrowser(async (browser, url) => {
  for (const { name, answer, sentence } of kCases) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
      const given = await answer(request, url);
      if (given && given.respond) {
        await request.respond(given.respond);
      } else if (given && given.abort) {
        await request.abort(given.abort);
      } else {
        await request.continue();
      }
    });
    await page.goto(url);
    await page.waitForFunction(() => !document.getElementById('failed').hidden, { timeout: kPatience });
    assert.equal(await page.$eval('#failed-text', (text) => text.textContent), sentence, name);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'reload', name);
    await context.close();
  }
}));
