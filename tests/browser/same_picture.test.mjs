// The same key script typed into the page and given to the snapshot tool
// gives the same picture, pixel for pixel, and the same text in the page's
// text layer; on a screen of two device pixels to the CSS pixel the canvas
// has the device pixels it covers.

import assert from 'node:assert/strict';

import { Program, run, snapshotOf, withBrowser } from './harness.mjs';

const kCases = [
  { name: 'a text page', keys: 'a a 1 a' },
  { name: 'a sixteen-colour figure', keys: 'a a 2 a a E a a a a a a' },
  { name: 'a two-colour figure', keys: 'a a 3 a C a a a a a' },
  { name: 'the plotter with a typed entry', keys: 'a a 2 a a E a a a a a a a a a a a a a "7" Enter' },
];

// Each native pixel of the snapshot against the canvas pixel at its middle,
// where the smoothing of its edges does not reach.
function comparePicture(png) {
  return (async () => {
    // Decoded from a blob, which the page's Content-Security-Policy allows
    // where it refuses data: images.
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const expected = document.createElement('canvas');
    expected.width = image.width;
    expected.height = image.height;
    const context = expected.getContext('2d');
    context.drawImage(image, 0, 0);
    const want = context.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById('picture');
    const scaleX = canvas.width / image.width, scaleY = canvas.height / image.height;
    const shown = canvas.getBoundingClientRect();
    if (Math.abs(canvas.width - shown.width * devicePixelRatio) > 1 || Math.abs(canvas.height - shown.height * devicePixelRatio) > 1) {
      return `the canvas is ${canvas.width}x${canvas.height}, not the device pixels of the ${shown.width}x${shown.height} it fills`;
    }
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0, first = '';
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        const at = (Math.floor((y + 0.5) * scaleY) * canvas.width + Math.floor((x + 0.5) * scaleX)) * 4;
        const wanted = (y * image.width + x) * 4;
        if (have[at] !== want[wanted] || have[at + 1] !== want[wanted + 1] || have[at + 2] !== want[wanted + 2]) {
          if (!differing++) first = ` first at (${x}, ${y})`;
        }
      }
    }
    return differing ? `${differing} of ${image.width}x${image.height} pixels differ;${first}` : 'same';
  })();
}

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
