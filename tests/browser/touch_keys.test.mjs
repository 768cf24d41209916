// On a phone the page's row of keys types a whole calculator answer, and its
// keyboard key opens the device's keyboard; held upright the page says once
// how to see the picture larger; on a tablet held sideways the keys fit one
// row.

import assert from 'node:assert/strict';

import { Program, run, withBrowser } from './harness.mjs';

const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
const kTablet = { width: 1180, height: 820, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

const shown = (page, selector) => page.$eval(selector, (element) => element.getClientRects().length > 0);

async function tapKeys(program, keys) {
  for (const key of keys) {
    await program.untilWaitingForKey();
    await program.page.tap(`#touch-keys [data-key="${key}"]`);
  }
  await program.untilWaitingForKey();
}

run(() => withBrowser(async (browser, url) => {
  const phone = await Program.open(browser, url, { viewport: kPhone });
  const { page } = phone;
  if (!(await page.evaluate(() => matchMedia('(pointer: coarse)').matches))) {
    console.log('SKIP: this browser cannot be made to emulate a touch screen');
    return;
  }
  assert.ok(await shown(page, '#touch-keys'));
  assert.ok(await shown(page, '#turn-hint'));

  // Past the title and the menu's first page by taps on the picture.
  for (let i = 0; i < 2; ++i) {
    await phone.untilWaitingForKey();
    await page.tap('#screen');
  }
  await tapKeys(phone, ['7', 'S', 'Enter', '3', '0', '.', '5', 'Enter']);
  assert.ok((await phone.rows()).some((row) => row.startsWith('  The sine of  30.5 degrees = ')), 'the sine of 30.5');
  await tapKeys(phone, ['Enter', 'C', 'Enter', '-', '6', '0', 'Enter']);
  assert.ok((await phone.rows()).some((row) => row.startsWith('  The cosine of -60 degrees = ')), 'the cosine of -60');

  // A tapped key leaves the focus where typing goes; the keyboard key moves
  // it to the device keyboard's field, where it then stays.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'screen');
  await page.tap('#keyboard-key');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'device-keys');
  await tapKeys(phone, ['Enter']);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'device-keys');

  // The hint goes when told to, and stays gone on the next visit.
  await page.tap('#turn-hint-hide');
  assert.ok(!(await shown(page, '#turn-hint')));
  await page.reload();
  await phone.untilWaitingForKey();
  assert.ok(!(await shown(page, '#turn-hint')));

  const tablet = await Program.open(browser, url, { viewport: kTablet });
  const tops = await tablet.page.$$eval('#touch-keys button', (buttons) => buttons.map((button) => button.getBoundingClientRect().top));
  assert.equal(new Set(tops).size, 1, 'the keys in one row');
  assert.ok(!(await shown(tablet.page, '#turn-hint')));
  assert.deepEqual([...phone.errors, ...tablet.errors], []);
}));
