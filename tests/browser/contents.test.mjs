// The contents: every section's places from the first to the last (the next
// key after it shows the menu), each entry's link going to the page the
// snapshot tool draws for its keys, in sixteen colours and in two, and Back
// returning to where one was.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';

import { comparePicture, kPatience, Program, run, siteFolder, snapshotOf, withBrowser } from './harness.mjs';


// A link's journey as the snapshot tool's key script.
function keysOf(link) {
  const keys = [];
  const tokens = { _: 'Space', '~': 'Enter' };
  for (const [, token, run] of link.slice('j:'.length).matchAll(/([A-Za-z0-9_~])(?:\((\d+)\))?/g)) {
    for (let i = 0; i < (run ? Number(run) : 1); ++i) keys.push(tokens[token] || token);
  }
  assert.equal(link, `j:${link.slice(2).match(/[A-Za-z0-9_~]|\(\d+\)/g).join('')}`, `${link} holds only keys the tool gives`);
  return keys.join(' ');
}

const showsMenu = (snapshot) => snapshot.rows[3].includes('Main Menu');

function untilAt(program, title) {
  return program.page.waitForFunction(
    (t) => document.title === t && window.axiomaticaTrace.waitingForKey === true, { timeout: kPatience }, title);
}

// Picks the entry of `link` in the contents and waits for its place.
async function pick(program, link, title) {
  await program.page.click('#contents');
  await program.page.waitForFunction(() => document.getElementById('contents-panel').open, { timeout: kPatience });
  // The list scrolls in its dialog, where WebKit's WebDriver does not scroll to it.
  const entry = `#contents-list a[href="#${link}"]`;
  await program.page.evaluate((wanted) => document.querySelector(wanted).scrollIntoView({ block: 'center' }), entry);
  await program.page.click(entry).catch((error) => {
    throw new Error(`${link}: ${error.message}`);
  });
  await untilAt(program, title);
}

run(() => withBrowser(async (browser, url) => {
  // The site names its files by their content: contents.DIGEST.json.
  const file = fs.readdirSync(siteFolder()).find((name) => /^contents\.[0-9a-f]+\.json$/.test(name));
  const contents = JSON.parse(fs.readFileSync(path.join(siteFolder(), file), 'utf8'));
  assert.deepEqual(contents.sections.map((section) => section.choice), [1, 2, 3, 4, 5, 6, 7, 8]);
  for (const section of contents.sections) {
    assert.deepEqual(section.pages.map((page) => page.page), section.pages.map((page, at) => at + 1), section.name);
    for (const page of section.pages) assert.ok(page.name, `${section.name} page ${page.page} has a name`);
    // After the last place the section is over: its next key, or a typed
    // line's quitting, shows the menu.
    const last = keysOf(section.pages.at(-1).link);
    const next = snapshotOf(`${last} E`);
    assert.ok(showsMenu(next) || showsMenu(snapshotOf(`${last} Q Enter`)), `${section.name} ends at its last page`);
  }

  // Two device pixels to the CSS pixel, so that the middle of each native
  // pixel is one the smoothing of its edges does not reach.
  const program = await Program.open(browser, url, { viewport: { width: 960, height: 720, deviceScaleFactor: 2 } });
  for (const twoColours of [false, true]) {
    if (twoColours) {
      await program.page.click('#contents');
      await program.page.waitForFunction(() => document.getElementById('contents-panel').open, { timeout: kPatience });
      await program.page.click('#contents-panel label');
      await program.page.click('#contents-close');
    }
    for (const section of contents.sections) {
      for (const page of section.pages) {
        const link = twoColours && page.twoColourLink ? page.twoColourLink : page.link;
        const title = `Axiomatica - ${section.name} - page ${page.page}`;
        await pick(program, link, title);
        assert.equal(await program.page.evaluate(comparePicture, snapshotOf(keysOf(link)).png), 'same', `${link}: ${title}`);
      }
    }
  }

  // The place one is at is marked; Back returns from a picked place. The
  // switch still gives the two-colour pages.
  const plane = contents.sections[1];
  await pick(program, plane.pages[9].twoColourLink, 'Axiomatica - Geometry on a Plane - page 10');
  await pick(program, plane.pages[2].twoColourLink, 'Axiomatica - Geometry on a Plane - page 3');
  await program.page.click('#contents');
  await program.page.waitForFunction(() => document.getElementById('contents-panel').open, { timeout: kPatience });
  assert.equal(await program.page.evaluate(() => Array.from(document.querySelectorAll('#contents-list a[aria-current]'),
    (link) => link.textContent).join()), 'Geometry on a Plane, page 3: Given a huge supply of points, we can connect the two points.');
  await program.page.click('#contents-close');
  await program.page.goBack();
  await untilAt(program, 'Axiomatica - Geometry on a Plane - page 10');
  assert.deepEqual(program.errors, []);
}));
