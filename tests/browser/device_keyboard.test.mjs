// The device's keyboard field at the calculator's prompt: a composing
// keyboard types only the word it commits, and a paste of a megabyte gives
// the line what it holds, one bell for the rest, and a program that goes on.

import assert from 'node:assert/strict';

import { kPatience, Program, run, withBrowser } from './harness.mjs';

const kPrompt = '  Enter angle in degrees for sine ';
const kLongestLine = 255;

async function atSinePrompt(browser, url) {
  const program = await Program.open(browser, url);
  await program.type('a a 7 S Enter');
  await program.page.focus('#device-keys');
  return program;
}

const promptRow = (rows) => rows.find((row) => row.startsWith(kPrompt)).trimEnd();
const countOf = (rows, character) => rows.join('').split(character).length - 1;

run(() => withBrowser(async (browser, url) => {
  // An IME shows each step of the word before committing it (chromium only:
  // the composition goes through the DevTools protocol).
  if ((await browser.version()).toLowerCase().includes('chrom')) {
    const program = await atSinePrompt(browser, url);
    for (const text of ['c', 'co', 'cos']) {
      await program.session.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    }
    await program.session.send('Input.insertText', { text: 'cos' });
    await program.untilWaitingForKey();
    await program.page.waitForFunction((row) => Array.from(document.querySelectorAll('#text div'))
      .some((line) => line.textContent.trimEnd() === row), { timeout: kPatience }, `${kPrompt}cos`);
    assert.equal(promptRow(await program.rows()), `${kPrompt}cos`);
    assert.deepEqual(program.errors, []);
    await program.page.close();
  } else {
    console.log('the composition part needs chromium\'s DevTools protocol: only the paste part runs');
  }

  const program = await atSinePrompt(browser, url);
  const before = await program.rows();
  const bells = (await program.state('bells')) || 0;
  // Put into the field by the browser's own editing, as a paste is, in
  // every engine.
  const pasted = await program.page.evaluate((size) => document.execCommand('insertText', false, '1'.repeat(size)), 1 << 20);
  assert.ok(pasted, 'the browser took the paste');
  await program.untilWaitingForKey();
  await program.page.waitForFunction((wanted) => Array.from(document.querySelectorAll('#text div'))
    .map((row) => row.textContent).join('').split('1').length - 1 >= wanted, { timeout: kPatience },
  countOf(before, '1') + kLongestLine);
  const after = await program.rows();
  assert.equal(countOf(after, '1') - countOf(before, '1'), kLongestLine);
  assert.equal(await program.state('bells'), bells + 1);

  // The program goes on: it takes the line (too large a number) and the keys
  // after it.
  await program.page.focus('#screen');
  await program.type('Enter');
  assert.notDeepEqual(await program.rows(), after);
  assert.deepEqual(program.errors, []);
}));
