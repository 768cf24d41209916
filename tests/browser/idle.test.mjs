// While the program waits, at the menu and at a typed prompt, the page does
// nothing: no timer or animation-frame callback runs and no picture is drawn.
// The CPU the browser used meanwhile is printed, for the record.

import assert from 'node:assert/strict';

import { browserCpuSeconds, Program, run, withBrowser } from './harness.mjs';

const kWatch = 3000;

function countWakeUps() {
  window.wakeUps = 0;
  const counted = (callback) => function (...args) {
    ++window.wakeUps;
    return callback.apply(this, args);
  };
  for (const name of ['setTimeout', 'setInterval', 'requestAnimationFrame']) {
    const original = window[name];
    window[name] = (callback, ...rest) => original.call(window, counted(callback), ...rest);
  }
}

async function watchIdle(program, where) {
  const before = await program.page.evaluate(() => [window.wakeUps, window.axiomaticaTrace.frames]);
  const cpu = browserCpuSeconds();
  await new Promise((resolve) => setTimeout(resolve, kWatch));
  const used = browserCpuSeconds() - cpu;
  const after = await program.page.evaluate(() => [window.wakeUps, window.axiomaticaTrace.frames]);
  assert.deepEqual(after, before, `wake-ups and pictures while waiting ${where}`);
  console.log(`waiting ${where}: ${(100 * used / (kWatch / 1000)).toFixed(3)}% of a core over ${kWatch / 1000} s`);
}

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(countWakeUps) });
  await program.type('a a');
  await watchIdle(program, 'at the menu');
  await program.type('7');
  await watchIdle(program, "at the calculator's prompt");
}));
