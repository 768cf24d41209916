// The page hears in words what each figure the program shows is: once, as
// the figure page arrives, and '' once a page without a figure follows; the
// same words as the snapshot tool writes for the same keys.

import assert from 'node:assert/strict';

import { Program, run, snapshotOf, withBrowser } from './harness.mjs';

// Notes every call of the page's describeFigure, whether or not the page
// defines one itself.
function hearFigures() {
  window.heardFigures = [];
  let create;
  Object.defineProperty(window, 'createAxiomatica', {
    configurable: true,
    get: () => create,
    set(real) {
      create = (module) => {
        const own = module.page.describeFigure;
        module.page.describeFigure = (words) => {
          window.heardFigures.push(words);
          if (own) own.call(module.page, words);
        };
        return real(module);
      };
    },
  });
}

// The solid lesson: the rectangular solid, the pyramid, then the table of
// the regular polyhedra, which has no figure.
const kSteps = ['a a 3 a e', 'a', 'a'];

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(hearFigures) });
  const expected = [];
  let typed = '';
  for (const step of kSteps) {
    typed = typed ? `${typed} ${step}` : step;
    await program.type(step);
    expected.push(snapshotOf(typed).said);
  }
  assert.ok(expected[0] && expected[1] && expected[0] !== expected[1], 'two figures, each with its own words');
  assert.equal(expected[2], '', 'the table has no figure');
  assert.deepEqual(await program.page.evaluate(() => window.heardFigures), expected);
  assert.deepEqual(program.errors, []);
}));
