// Handouts in Chromium, whose DevTools can save downloads and print: Save
// picture writes the place's PNG, each pixel of the program's picture at the
// middle of its enlarged block; a printed page holds the picture, the place's
// name and the link, and none of the buttons; on an address of plain HTTP
// Copy link shows the link in a field instead.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { kPatience, engine, Program, run, skip, snapshotOf, withBrowser } from './harness.mjs';
import { kPlainHttpName } from './chromium.mjs';
import { findOnPath } from './system.mjs';

const kLink = 'j:EE2E(9)';
const kKeys = 'E E 2 E E E E E E E E E';
const kTitle = 'Axiomatica - Geometry on a Plane - page 10';

if (engine !== 'chromium') skip(`${engine} has no DevTools to save downloads and print with`);
if (!findOnPath(['pdftotext']) || !findOnPath(['pdftoppm'])) skip('no pdftotext and pdftoppm (poppler-utils)');

function untilAt(program, title) {
  return program.page.waitForFunction(
    (t) => document.title === t && window.axiomaticaTrace.waitingForKey === true, { timeout: kPatience }, title);
}

// In the page, which decodes PNGs: the saved PNG against the snapshot (the
// middle of each native pixel's block), and the share of dark pixels in a row
// a fifth of the way down the printed page.
function pictureFacts(saved, snapshot, printed) {
  return (async () => {
    const decode = async (png) => {
      const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return { width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data };
    };
    const darkShare = (page) => {
      const row = page.data.subarray(Math.floor(page.height / 5) * page.width * 4, (Math.floor(page.height / 5) + 1) * page.width * 4);
      let count = 0;
      for (let x = 0; x < page.width; ++x) count += row[x * 4] < 64 && row[x * 4 + 1] < 64 && row[x * 4 + 2] < 64 ? 1 : 0;
      return count / page.width;
    };
    const sameAsSnapshot = (have, want) => {
      if (have.width % want.width || have.width < 1280 || have.height !== have.width * 3 / 4) {
        return `saved ${have.width}x${have.height} for a picture of ${want.width}x${want.height}`;
      }
      let differing = 0;
      for (let y = 0; y < want.height; ++y) {
        for (let x = 0; x < want.width; ++x) {
          const at = (Math.floor((y + 0.5) * have.height / want.height) * have.width + Math.floor((x + 0.5) * have.width / want.width)) * 4;
          const wanted = (y * want.width + x) * 4;
          if ([0, 1, 2].some((c) => have.data[at + c] !== want.data[wanted + c])) ++differing;
        }
      }
      return differing ? `${differing} pixels differ` : 'same';
    };
    return {
      saved: sameAsSnapshot(await decode(saved), await decode(snapshot)),
      dark: darkShare(await decode(printed)),
    };
  })();
}

run(() => withBrowser(async (browser, url) => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-handout-'));
  try {
    const program = await Program.open(browser, `${url}#${kLink}`);
    await untilAt(program, kTitle);
    await program.session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
    const done = new Promise((resolve, reject) => {
      const late = setTimeout(() => reject(new Error('no download of the picture came')), kPatience);
      program.session.on('Browser.downloadProgress', (event) => {
        if (event.state === 'completed') {
          clearTimeout(late);
          resolve();
        }
      });
    });
    await program.page.click('#save-picture');
    await done;
    const name = 'axiomatica-geometry-on-a-plane-page-10.png';
    assert.deepEqual(fs.readdirSync(folder), [name]);
    const saved = fs.readFileSync(path.join(folder, name)).toString('base64');

    const { data } = await program.session.send('Page.printToPDF', { printBackground: true });
    const pdf = path.join(folder, 'handout.pdf');
    fs.writeFileSync(pdf, Buffer.from(data, 'base64'));
    const text = execFileSync('pdftotext', [pdf, '-']).toString();
    assert.match(text, /Axiomatica: Geometry on a Plane, page 10/);
    assert.ok(text.replace(/\s/g, '').includes(`${url}#${kLink}`), 'the link');
    for (const button of ['Copy link', 'Save picture', 'Contents', 'Hide']) assert.ok(!text.includes(button), button);
    // The picture: across the page, black behind the figure's lines.
    execFileSync('pdftoppm', ['-r', '40', '-png', '-f', '1', '-l', '1', pdf, path.join(folder, 'page')]);
    const page = fs.readdirSync(folder).find((file) => file.startsWith('page'));
    const printed = fs.readFileSync(path.join(folder, page)).toString('base64');
    const facts = await program.page.evaluate(pictureFacts, saved, snapshotOf(kKeys).png, printed);
    assert.equal(facts.saved, 'same');
    assert.ok(facts.dark > 0.6, `the picture across the page (${facts.dark} of a row dark)`);
    assert.deepEqual(program.errors, []);
    await program.page.close();
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }

  // Plain HTTP at a name of its own: no clipboard, so the field offers the link.
  const school = `http://${kPlainHttpName}:${new URL(url).port}/`;
  const plain = await Program.open(browser, `${school}#${kLink}`);
  await untilAt(plain, kTitle);
  await plain.page.click('#copy-link');
  const offered = await plain.page.evaluate(() => ({
    shown: !document.getElementById('link-copy').hidden,
    value: document.getElementById('link-field').value,
    focused: document.activeElement.id,
    status: document.getElementById('link-status').textContent,
  }));
  assert.deepEqual(offered, { shown: true, value: `${school}#${kLink}`, focused: 'link-field',
    status: 'The link could not be copied: Copy this link' });
}));
