// The web page as a person sees it in a browser window, for the README:
// the calculator, letterboxed in a wide window.
//   node screenshot.mjs OUT.png      (scripts/screenshots runs it)

import { Program, run, withBrowser } from './harness.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node screenshot.mjs OUT.png');
  process.exit(2);
}

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url, { viewport: { width: 1000, height: 600 } });
  await program.type('a a 7 "S" Enter "30" Enter');
  await program.page.screenshot({ path: out });
  console.log(out);
}));
