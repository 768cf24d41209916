// The line editor through real keydown events: moves, insert mode, a
// character of code page 437 typed as itself, text from a device keyboard and
// the page's touch keys, a refused key's bell, and the keys of the page it
// leaves to the browser.

import assert from 'node:assert/strict';

import { Program, run, withBrowser } from './harness.mjs';

const kPrompt = '  Enter angle in degrees for sine ';
const promptRow = (rows) => rows.find((row) => row.startsWith(kPrompt)).trimEnd();

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url);
  await program.type('a a 7 S Enter');

  const steps = [
    { keys: '4 5', row: `${kPrompt}45` },
    { keys: 'Left Left Ins 1', row: `${kPrompt}145` },
    { keys: 'End é', row: `${kPrompt}145é` },
    { keys: 'Home Ctrl+E', row: kPrompt.trimEnd() },
    { keys: '1 4 5 Backspace 5', row: `${kPrompt}145` },
  ];
  for (const { keys, row } of steps) {
    await program.type(keys);
    assert.equal(promptRow(await program.rows()), row, keys);
  }

  // A touch screen types through the device's own keyboard and the page's
  // row of keys.
  await program.page.focus('#device-keys');
  await program.page.keyboard.sendCharacter('½');
  await program.untilWaitingForKey();
  assert.equal(promptRow(await program.rows()), `${kPrompt}145½`);
  await program.page.evaluate(() => document.querySelector('#touch-keys [data-key="Backspace"]').click());
  await program.untilWaitingForKey();
  assert.equal(promptRow(await program.rows()), `${kPrompt}145`);
  await program.page.focus('#screen');

  // F1 means nothing here: the bell, and the line stays as it was.
  const bells = (await program.state('bells')) || 0;
  await program.type('F1 Alt+X');
  assert.equal(await program.state('bells'), bells + 2);
  assert.equal(promptRow(await program.rows()), `${kPrompt}145`);

  await program.type('Enter');
  assert.ok((await program.rows()).some((row) => row.startsWith('  The sine of  145 degrees =  .573576436351046 ')));

  // Away from a typed line (here at the menu) the program takes no function
  // key or shortcut, so that the browser's own (F5, Ctrl+F) keep working; it
  // takes the keys of a pause, and the page's keydown says so.
  await program.type('Enter Q Enter');
  assert.equal((await program.rows())[3].trim(), 'Main Menu');
  const taken = await program.page.evaluate(() => ['F5', 'f', 'Enter'].map((key) => {
    const event = new KeyboardEvent('keydown', { key, ctrlKey: key === 'f', cancelable: true });
    window.dispatchEvent(event);
    return event.defaultPrevented;
  }));
  assert.deepEqual(taken, [false, false, true]);
  assert.deepEqual(program.errors, []);
}));
