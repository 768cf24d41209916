// Measures how long the page takes to rebuild a place from its journey: for
// the farthest place of each section, the time from the browser going to
// the history entry of that place (a new fragment, as Back and Forward do)
// until the program waits at that place again. Then a journey of some ten
// thousand keys (an old link from the start: the trigonometry lesson 333
// times): the longest task while it opens, and one Alt+Left at its end (a
// page of the lesson back, its plots drawn again), from
// the keydown to the next animation frame after the place is rebuilt. Prints
// a line a measure; not a test (it asserts nothing), run by hand:
//   AXIOMATICA_SITE=build-web/site node tests/browser/journey_rebuild.mjs

import { Program, run, withBrowser } from './harness.mjs';

// The journeys of the benchmark's walks (bench/journey_bench.cpp).
const kFarthest = [
  ['How to Use Axiomatica', 'j:EE1E'],
  ['Geometry on a Plane', 'j:EE2E(16)3~E4~E5~E6~E7~E8~E9~E10~E11~E12~Eq~'],
  ['Geometry in Space', 'j:EE3E(7)'],
  ['Introduction to Trigonometry', 'j:EE4E(28)'],
  ['Terms Used in Geometry', 'j:EE5E(5)'],
  ['History of Geometry', 'j:EE6EEE'],
  ['Trigonometric Function Calculator', 'j:EE7S~17~~S~34~~S~51~~S~68~~S~85~~S~102~~S~119~~S~136~~S~153~~S~170~~Q'],
  ['Sample Problems and Answers', 'j:EE8EE'],
];
const kTimes = 5;

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url);
  for (const [section, link] of kFarthest) {
    const times = [];
    for (let i = 0; i < kTimes; ++i) {
      times.push(await program.page.evaluate(async (target) => {
        history.replaceState(null, '', '#j:EE');
        const start = performance.now();
        history.pushState(null, '', `#${target}`);
        window.dispatchEvent(new PopStateEvent('popstate'));
        while (!(window.axiomaticaTrace.waitingForKey && location.hash === `#${target}`)) {
          await new Promise((resolve) => setTimeout(resolve, 0));
        }
        return performance.now() - start;
      }, link));
    }
    times.sort((a, b) => a - b);
    console.log(`${section}: median ${times[kTimes >> 1].toFixed(1)} ms (of ${kTimes})`);
  }

  // It ends on the last page of the last lesson, the places of that lesson
  // before it in the history.
  const kLongLink = `j:EE${'4E(29)'.repeat(332)}4E(28)`;
  const long = await Program.open(browser, url);
  await long.page.evaluateOnNewDocument(() => {
    window.longestTask = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longestTask = Math.max(window.longestTask, entry.duration);
    }).observe({ type: 'longtask', buffered: true });
  });
  await long.page.goto('about:blank');
  await long.page.goto(`${url}#${kLongLink}`);
  await long.page.waitForFunction(() => window.axiomaticaTrace.waitingForKey === true && location.hash.length < 40,
    { timeout: 300_000 });
  console.log(`opening the ${kLongLink.length}-character link: longest task ${
    (await long.page.evaluate(() => window.longestTask)).toFixed(0)} ms (0: none over 50 ms)`);
  const backs = [];
  for (let i = 0; i < kTimes; ++i) {
    backs.push(await long.page.evaluate(() => new Promise((resolve) => {
      const before = document.title;
      const start = performance.now();
      window.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowLeft', altKey: true, bubbles: true }));
      (function check() {
        if (window.axiomaticaTrace.waitingForKey && document.title !== before) {
          requestAnimationFrame(() => resolve(performance.now() - start));
        } else {
          setTimeout(check, 0);
        }
      })();
    })));
  }
  backs.sort((a, b) => a - b);
  console.log(`Alt+Left at the end of it: median ${backs[kTimes >> 1].toFixed(1)} ms (of ${kTimes})`);
}));
