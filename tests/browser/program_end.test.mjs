// Choice 9 and a Break end the program: the page says so and offers to start
// it again, which it does.

import assert from 'node:assert/strict';

import { Program, run, withBrowser } from './harness.mjs';

function ending(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('ended');
    return dialog.hidden ? null : document.getElementById('ended-text').textContent;
  });
}

async function untilEnded(program) {
  await program.page.waitForFunction(() => !document.getElementById('ended').hidden);
}

async function startAgain(program) {
  await program.page.click('#start-again');
  await program.untilWaitingForKey();
  assert.equal(await ending(program.page), null);
  assert.ok((await program.rows())[19].includes('* Press any key *'));
  assert.equal(await program.page.evaluate(() => document.activeElement.id), 'screen');
}

run(() => withBrowser(async (browser, url) => {
  const program = await Program.open(browser, url);
  await program.type('a a');
  await program.press('9');
  await untilEnded(program);
  assert.equal(await ending(program.page), 'Axiomatica has ended.');
  assert.equal(await program.page.evaluate(() => document.activeElement.id), 'start-again');

  await startAgain(program);
  // A Break reports itself and ends the program at the next key.
  await program.type('a a 7 Ctrl+C');
  assert.ok((await program.rows())[6].includes('*Break*'));
  await program.press('a');
  await untilEnded(program);
  assert.equal(await ending(program.page), 'Axiomatica was stopped with Ctrl+C.');

  await startAgain(program);
  assert.deepEqual(program.errors, []);
}));
