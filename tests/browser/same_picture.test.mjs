// The same key script typed into the page and given to the snapshot tool
// gives the same picture, pixel for pixel, and the same text in the page's
// text layer; on a screen of two device pixels to the CSS pixel the canvas
// has the device pixels it covers.

import assert from 'node:assert/strict';

import { comparePicture, Program, run, snapshotOf, withBrowser } from './harness.mjs';

const kCases = [
  { name: 'a text page', keys: 'a a 1 a' },
  { name: 'a sixteen-colour figure', keys: 'a a 2 a a E a a a a a a' },
  { name: 'a two-colour figure', keys: 'a a 3 a C a a a a a' },
  { name: 'the plotter with a typed entry', keys: 'a a 2 a a E a a a a a a a a a a a a a "7" Enter' },
];

run(() => withBrowser(async (browser, url) => {
  for (const { name, keys } of kCases) {
    const snapshot = snapshotOf(keys);
    const program = await Program.open(browser, url, { viewport: { width: 960, height: 720, deviceScaleFactor: 2 } });
    await program.type(keys);
    assert.equal(await program.page.evaluate(comparePicture, snapshot.png), 'same', name);
    assert.deepEqual(await program.rows(), snapshot.rows, name);
    assert.deepEqual(program.errors, [], name);
    await program.page.close();
  }
}));
