// What a screen reader and a keyboard user meet: an application with a
// description of its keys, nothing said while the opening animation runs and
// then its title once, a typed character said as itself, no blank rows, and
// Tab that moves the page's focus except in a typed line. Where the reader
// asks for less motion the opening shows at once, and the same keys give the
// same screens.

import assert from 'node:assert/strict';

import { Program, run, withBrowser } from './harness.mjs';

// Everything said in the live region, in order.
function listenToSpeech() {
  window.said = [];
  new MutationObserver((changes) => {
    const region = document.getElementById('spoken');
    if (!region || !changes.some((change) => region.contains(change.target))) return;
    if (region.getAttribute('aria-busy') !== 'true' && region.textContent) window.said.push(region.textContent);
  }).observe(document, { subtree: true, childList: true, characterData: true });
}

const said = (program) => program.page.evaluate(() => window.said);

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url, { beforeStart: (page) => page.evaluateOnNewDocument(listenToSpeech) });
  const { page } = program;
  const screen = await page.$eval('#screen', (element) => ({
    role: element.getAttribute('role'),
    description: element.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' '),
  }));
  assert.equal(screen.role, 'application');
  assert.match(screen.description, /Tab moves/);

  assert.deepEqual(await said(program), ['Orbitelle\n* Press any key *']);
  // Frame lines and blocks are no words.
  const hidden = await page.$$eval('#text div', (rows) => rows.map((row) => [row.textContent.replace(/[\u2500-\u25ff\s]/g, '') === '',
    row.getAttribute('aria-hidden') === 'true']));
  assert.ok(hidden.every(([wordless, unexposed]) => wordless === unexposed), 'rows without words, and only they, hidden from readers');

  // Tab at the menu moves to the page's buttons, and the program takes no key.
  await program.type('a a');
  const menu = await program.rows();
  await program.press('Tab');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'screen');
  assert.deepEqual(await program.rows(), menu);

  // In a typed line Tab is the line's, and a typed character is said alone.
  await page.focus('#screen');
  await program.type('7 S Enter');
  const before = (await said(program)).length;
  await program.type('4 Tab 5');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  assert.deepEqual((await said(program)).slice(before), ['4', '5']);
  const typed = await program.rows();
  await page.close();

  const keys = 'a a 7 S Enter 4 Tab 5';
  const calm = await Program.open(browser, url, {
    beforeStart: async (calmPage) => {
      await calmPage.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]).catch(() => {});
      // Timers set before the program first waits for a key: its pauses.
      await calmPage.evaluateOnNewDocument(() => {
        window.timersBeforeTitle = 0;
        const original = window.setTimeout;
        window.setTimeout = (...args) => {
          if (window.axiomaticaTrace.waitingForKey === undefined) ++window.timersBeforeTitle;
          return original.apply(window, args);
        };
      });
    },
  });
  if (!(await calm.page.evaluate(() => matchMedia('(prefers-reduced-motion: reduce)').matches))) {
    console.log('reduced motion: not tried, this browser cannot be told to ask for it');
    return;
  }
  assert.equal(await calm.page.evaluate(() => window.timersBeforeTitle), 0, 'no pause before the title');
  await calm.type(keys);
  assert.deepEqual(await calm.rows(), typed);
  assert.deepEqual([...program.errors, ...calm.errors], []);
}));
