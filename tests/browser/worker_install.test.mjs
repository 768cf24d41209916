// A first visit fetches each of the page's files once: the service worker,
// registered once the page has loaded, keeps the files the page's load
// fetched (of the same version) without asking the server for them again.
// The browser's own icon requests (for the tab, say) are not the page's.
// The worker takes the files from the browser's HTTP cache, where WebKit's
// worker in an automation session does not find the page's: there it
// fetches every file again.

import assert from 'node:assert/strict';

import { engine, Program, run, skip, withBrowser } from './harness.mjs';

if (engine === 'webkit') skip("WebKit's service worker finds none of the page's files in the HTTP cache of an automation session");

run(() => withBrowser(async (browser, url, stopServing, requested) => {
  const program = await Program.open(browser, url);
  await program.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
  const requests = requested();
  const said = requests.map((request) => `${request.name} (${request.for})`).join(' ');
  const registered = requests.findIndex((request) => request.name === '/sw.js');
  assert.ok(registered > 0, `the service worker among ${said}`);
  const page = new Set(requests.slice(0, registered).filter((request) => request.for !== 'image').map((request) => request.name));
  for (const name of ['/', '/sw.js']) assert.equal(requests.filter((request) => request.name === name).length, 1, said);
  const again = requests.slice(registered).filter((request) => page.has(request.name));
  assert.deepEqual(again.map((request) => request.name), [], `asked for again, of ${said}`);
  assert.deepEqual(program.errors, []);
}));
