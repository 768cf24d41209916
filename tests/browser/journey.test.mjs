// The journey in the page's address: a link to a plane page opens that page
// as the snapshot tool draws it, a reload keeps the place, the browser's Back
// and Forward (and Alt+Left) move between places, a held key turns one page,
// typing in a line keeps to
// the line's history entry, the Menu button goes to the menu, and a link that
// cannot be followed opens the program at its start with a line saying so.

import assert from 'node:assert/strict';

import { comparePicture, kPatience, Program, run, snapshotOf, withBrowser } from './harness.mjs';

const kPlaneKeys = 'a a 2 a a E a a a a a a';
const kPlaneLink = 'j:aa2aaEa(6)';
const kPlaneTitle = 'Axiomatica - Geometry on a Plane - page 10';

// Waits until the program waits for a key at the place of `title`.
function untilAt(program, title) {
  return program.page.waitForFunction(
    (t) => document.title === t && window.axiomaticaTrace.waitingForKey === true, { timeout: kPatience }, title);
}

function fragment(program) {
  return program.page.evaluate(() => location.hash);
}

run(() => withBrowser(async (browser, url) => {
  // A link to a plane page: the page the snapshot tool shows for those keys.
  const snapshot = snapshotOf(kPlaneKeys);
  // Two device pixels to the CSS pixel, so that the middle of each native
  // pixel is one the smoothing of its edges does not reach.
  const program = await Program.open(browser, `${url}#${kPlaneLink}`,
    { viewport: { width: 960, height: 720, deviceScaleFactor: 2 } });
  await untilAt(program, kPlaneTitle);
  assert.equal(await program.page.evaluate(comparePicture, snapshot.png), 'same', 'the linked page, pixel for pixel');
  assert.deepEqual(await program.rows(), snapshot.rows);
  assert.equal(await program.page.evaluate(() => document.getElementById('screen').getAttribute('aria-label')),
    kPlaneTitle);
  assert.equal(await fragment(program), `#${kPlaneLink}`);
  assert.equal(await program.page.evaluate(() => document.getElementById('link-notice').hidden), true);

  // A reload keeps the place.
  await program.page.reload();
  await untilAt(program, kPlaneTitle);
  assert.deepEqual(await program.rows(), snapshot.rows, 'after a reload');

  // A key to the next place adds a history entry; Back and Forward rebuild.
  await program.press('a');
  await untilAt(program, 'Axiomatica - Geometry on a Plane - page 11');
  const next = await program.rows();
  assert.equal(await fragment(program), '#j:aa2aaEa(7)');
  await program.page.goBack();
  await untilAt(program, kPlaneTitle);
  assert.deepEqual(await program.rows(), snapshot.rows, 'after Back');
  await program.page.goForward();
  await untilAt(program, 'Axiomatica - Geometry on a Plane - page 11');
  assert.deepEqual(await program.rows(), next, 'after Forward');
  await program.press('Alt+ArrowLeft');
  await untilAt(program, kPlaneTitle);
  assert.deepEqual(await program.rows(), snapshot.rows, 'after Alt+Left');

  // The Menu button: the menu, in a new history entry.
  await program.page.click('#menu');
  await untilAt(program, 'Axiomatica - Main Menu');
  assert.equal(await fragment(program), '#j:aa');
  await program.page.goBack();
  await untilAt(program, kPlaneTitle);
  // Keys go to the screen again after the button.
  await program.page.click('#menu');
  await untilAt(program, 'Axiomatica - Main Menu');
  await program.press('6');
  await untilAt(program, 'Axiomatica - History of Geometry - page 1');
  // A held Space turns one page; had its repeats counted, Alt+Left would go
  // back to a later page than the first. Only the DevTools protocol can send
  // a key's repeats.
  if (program.session) {
    await program.session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ' ', text: ' ' });
    for (let i = 0; i < 4; ++i) {
      await program.session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ' ', text: ' ', autoRepeat: true });
    }
    await program.session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ' ' });
    await untilAt(program, 'Axiomatica - History of Geometry - page 2');
    await program.press('Alt+ArrowLeft');
    await untilAt(program, 'Axiomatica - History of Geometry - page 1');
  } else {
    console.log('held keys: not tried, this engine cannot send a key\'s repeats');
  }
  assert.deepEqual(program.errors, []);
  await program.page.close();

  // A character typed in a line takes the place of the line's entry; Alt+Left
  // then empties the line to its prompt, in that same entry.
  const plotter = await Program.open(browser, `${url}#j:aa2aaEa(13)`);
  await plotter.page.waitForFunction(() => document.querySelector('#text div:nth-child(22)').textContent.includes('Q to quit') &&
    window.axiomaticaTrace.waitingForKey === true, { timeout: kPatience });
  const prompt = await plotter.rows();
  const entries = await plotter.page.evaluate(() => history.length);
  await plotter.press('7');
  await plotter.page.waitForFunction(() => location.hash === '#j:aa2aaEa(13)7', { timeout: kPatience });
  await plotter.press('Alt+ArrowLeft');
  await plotter.page.waitForFunction(() => location.hash === '#j:aa2aaEa(13)' && window.axiomaticaTrace.waitingForKey === true,
    { timeout: kPatience });
  assert.deepEqual(await plotter.rows(), prompt, 'the empty prompt again');
  assert.equal(await plotter.page.evaluate(() => history.length), entries, 'no entry for typing');
  assert.deepEqual(plotter.errors, []);
  await plotter.page.close();

  // Alt+Left from a linked page walks back through the places before it,
  // three of them here, to the menu. (WebKit's own Back, as a user gives it,
  // passes over the entries a page adds without a user's gesture.)
  const linked = await Program.open(browser, `${url}#j:aa6aaa`);
  await untilAt(linked, 'Axiomatica - History of Geometry - page 4');
  for (const before of ['History of Geometry - page 3', 'History of Geometry - page 2', 'History of Geometry - page 1',
    'Main Menu']) {
    await linked.press('Alt+ArrowLeft');
    await untilAt(linked, `Axiomatica - ${before}`);
  }
  // A fragment far longer than any link, arriving by popstate, is refused at
  // once: the start, the address without it, a line saying so. Firefox takes
  // addresses of at most 1 MB, and throws on a longer one.
  await linked.page.evaluate(() => {
    try {
      location.hash = 'j:' + 'a'.repeat(10 * 1024 * 1024);
    } catch (tooLong) {
      location.hash = 'j:' + 'a'.repeat(1000 * 1000);
    }
  });
  await linked.page.waitForFunction(() => !document.getElementById('link-notice').hidden && location.hash === '' &&
    document.title === 'Axiomatica', { timeout: kPatience });
  await linked.press('x');
  await linked.press('y');
  await untilAt(linked, 'Axiomatica - Main Menu');
  assert.deepEqual(linked.errors, []);
  await linked.page.close();

  // A link of the old form, from the start: ten thousand keys, the
  // trigonometry lesson 333 times. It opens at its place, and its address is
  // shortened to the keys since the last menu pass.
  const long = await Program.open(browser, `${url}#j:EE${'4E(29)'.repeat(333)}`);
  await long.page.waitForFunction(() => window.axiomaticaTrace.waitingForKey === true &&
    document.title.startsWith('Axiomatica - ') && location.hash.length < 40, { timeout: kPatience });
  assert.deepEqual(long.errors, []);
  await long.page.close();

  // Links that cannot be followed: the start, and a line below the picture.
  const kBadLinks = [
    ['not a journey', '#hello'],
    ['a key the menu does not take', '#j:aax'],
    ['a key the line refuses', '#j:aa2aaE_(13)*3b'],
    ['more than ten thousand keys', `#j:aa6_(10000)`],
  ];
  for (const [name, link] of kBadLinks) {
    const bad = await Program.open(browser, `${url}${link}`);
    assert.equal(await bad.page.evaluate(() => document.getElementById('link-notice').hidden), false, name);
    assert.equal(await bad.page.evaluate(() => document.title), 'Axiomatica', name);
    assert.equal(await fragment(bad), '', name);
    await bad.press('x');
    await bad.press('y');
    await untilAt(bad, 'Axiomatica - Main Menu');
    assert.deepEqual(bad.errors, [], name);
    await bad.page.close();
  }
}));
