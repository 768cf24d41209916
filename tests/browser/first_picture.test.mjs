// The first picture is put into the page's canvas once: the program's pixels
// go into the picture at its own size, that is enlarged, and the enlargement
// is drawn into the page's canvas, with nothing drawn before it of a canvas
// still blank.

import assert from 'node:assert/strict';

import { Program, run, withBrowser } from './harness.mjs';

// Records each drawing into a canvas until the first picture is shown (the
// trace's first frame), with the canvas it went into.
function recordFirstDrawing() {
  window.firstDrawing = [];
  const prototype = CanvasRenderingContext2D.prototype;
  for (const name of ['drawImage', 'putImageData']) {
    const original = prototype[name];
    prototype[name] = function (...args) {
      if (!window.axiomaticaTrace.frames) {
        window.firstDrawing.push(`${name} into ${this.canvas.id === 'picture' ? 'the page' : 'a canvas of its own'}`);
      }
      return original.apply(this, args);
    };
  }
}

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(recordFirstDrawing) });
  assert.deepEqual(await program.page.evaluate(() => window.firstDrawing),
    ['putImageData into a canvas of its own', 'drawImage into a canvas of its own', 'drawImage into the page']);
  assert.deepEqual(program.errors, []);
}));
