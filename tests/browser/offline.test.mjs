// Once loaded, the page starts again with no server: the service worker
// keeps its files.

import assert from 'node:assert/strict';

import { Program, run, withBrowser } from './harness.mjs';

run(() => withBrowser(async (browser, url, stopServing) => {
  const program = await Program.open(browser, url);
  await program.page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    }
  });
  await stopServing();
  await program.page.reload();
  await program.untilWaitingForKey();
  await program.type('a a');
  assert.equal((await program.rows())[3].trim(), 'Main Menu');
  assert.deepEqual(program.errors, []);
}));
