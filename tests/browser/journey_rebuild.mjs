// Measures how long the page takes to rebuild a place from its journey: for
// the farthest place of each section, the time from the browser going to
// the history entry of that place (a new fragment, as Back and Forward do)
// until the program waits at that place again. Prints a line a section;
// not a test (it asserts nothing), run by hand:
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
}));
