// What the page gives readers who see little or nothing: no violation of the
// WCAG 2.1 A and AA rules that axe-core checks, at the title, the menu, a
// figure page, a typed line, the phone's layout and the contents; a figure
// page says its description (the snapshot tool's words) once, after its
// text, keeps it as the screen's description and leaves its labels unsaid;
// zoomed to 200% and 400% the rows are at least as large as unzoomed, with
// the buttons clear of the picture, and a window 320 pixels wide never
// scrolls sideways; every text and control stands out from what is behind it
// by 4.5:1 at least.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';

import { kPatience, engine, Program, run, skip, snapshotOf, withBrowser } from './harness.mjs';

const kSphereLink = 'j:EE3E(7)';
const kSphereTitle = 'Axiomatica - Geometry in Space - page 8';
const kSphereKeys = 'E E 3 E E E E E E E';

function axeSource() {
  try {
    return fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  } catch {
    return skip('no axe-core (npm ci in tests/browser)');
  }
}

async function violations(program, source) {
  // WebDriver runs a function's body; the DevTools and BiDi evaluate source.
  await program.page.evaluate(engine === 'webkit' ? `function () { ${source} }` : source);
  return program.page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }).then((results) => results.violations.map((found) => `${found.id}: ${found.nodes.map((node) => node.target.join(' ')).join(', ')}`)));
}

function untilAt(program, title) {
  return program.page.waitForFunction(
    (t) => document.title === t && window.axiomaticaTrace.waitingForKey === true, { timeout: kPatience }, title);
}

const kPlaces = [
  { name: 'the title', link: '' },
  { name: 'the menu', link: 'j:EE', title: 'Axiomatica - Main Menu' },
  { name: 'a figure page', link: kSphereLink, title: kSphereTitle },
  { name: 'a typed line', link: 'j:EE7', title: 'Axiomatica - Trigonometric Function Calculator - page 1', keys: 'S' },
  // WebKitWebDriver opens no phone's page: there the phone's upright window.
  { name: 'the phone layout', link: kSphereLink, title: kSphereTitle,
    viewport: { width: 390, height: 844, deviceScaleFactor: 2, ...(engine === 'webkit' ? {} : { isMobile: true, hasTouch: true }) } },
  { name: 'the contents', link: 'j:EE', title: 'Axiomatica - Main Menu', contents: true },
];

// Each visible text's colour against the first opaque background behind it.
function lowContrasts() {
  const luminance = ([r, g, b]) => {
    const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const rgba = (text) => text.match(/[\d.]+/g).map(Number);
  const behind = (element) => {
    for (let at = element; at; at = at.parentElement) {
      const colour = rgba(getComputedStyle(at).backgroundColor);
      if (colour.length < 4 || colour[3] === 1) return colour;
    }
    return [255, 255, 255];
  };
  const low = [];
  for (const element of document.querySelectorAll('button, a, label, input:not([type=checkbox]), .hint span, .notice, #contents-panel h2, #contents-panel h3')) {
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    // The device keyboard's field is never seen: its typing shows on the screen.
    if (!box.width || !box.height || element.id === 'device-keys' || element.closest('.unseen, [hidden]')) continue;
    const [a, b] = [luminance(rgba(style.color)), luminance(behind(element))];
    const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
    if (ratio < 4.5 || Number(style.opacity) < 1) low.push(`${element.id || element.textContent.trim()}: ${ratio.toFixed(2)}`);
  }
  return low;
}

run(() => withBrowser(async (browser, url) => {
  const source = axeSource();
  for (const { name, link, title, keys, viewport, contents } of kPlaces) {
    const program = await Program.open(browser, link ? `${url}#${link}` : url, { viewport });
    if (title) await untilAt(program, title);
    if (keys) await program.type(keys);
    if (contents) {
      await program.page.click('#contents');
      await program.page.waitForFunction(() => document.getElementById('contents-panel').open &&
        document.activeElement.closest('#contents-list'), { timeout: kPatience });
    }
    assert.deepEqual(await violations(program, source), [], name);
    assert.deepEqual(await program.page.evaluate(lowContrasts), [], name);
    assert.deepEqual(program.errors, [], name);
    await program.page.close();
  }

  // The sphere: its text, then its description once; the lone label "R"
  // neither said nor found by a reader among the rows.
  const sphereWords = snapshotOf(kSphereKeys).said;
  assert.ok(sphereWords, 'the sphere is described');
  const sphere = await Program.open(browser, `${url}#${kSphereLink}`);
  await untilAt(sphere, kSphereTitle);
  const heard = await sphere.page.evaluate(() => {
    const screen = document.getElementById('screen');
    return {
      said: Array.from(document.getElementById('spoken').children, (part) => part.textContent),
      description: screen.getAttribute('aria-describedby').split(' ').map((id) => document.getElementById(id).textContent).join(' '),
      exposed: Array.from(document.querySelectorAll('#text div:not([aria-hidden])'), (row) => row.textContent.trim()),
    };
  });
  assert.equal(heard.said.length, 2, 'the text, then the figure');
  assert.equal(heard.said[1], sphereWords);
  assert.ok(!heard.said[0].includes(sphereWords));
  assert.match(heard.said[0], /sphere/);
  assert.ok(!heard.said[0].split('\n').includes('R'), 'the label is not said alone');
  assert.ok(!heard.exposed.includes('R'), 'the label is not a row of its own for readers');
  assert.ok(heard.description.includes(sphereWords), 'the screen describes the figure');
  assert.equal(await sphere.page.evaluate(() => document.querySelector('h1').textContent),
    'Axiomatica: Geometry in Space, page 8');
  await sphere.page.close();

  // Browser zoom in a 1366x768 window: the CSS pixels shrink by the zoom, the
  // device pixels stay.
  let unzoomed = 0;
  for (const zoom of [1, 2, 4]) {
    const zoomed = await Program.open(browser, `${url}#${kSphereLink}`,
      { viewport: { width: Math.floor(1366 / zoom), height: Math.floor(768 / zoom), deviceScaleFactor: zoom } });
    await untilAt(zoomed, kSphereTitle);
    const seen = await zoomed.page.evaluate(() => {
      const screen = document.getElementById('screen').getBoundingClientRect();
      const overlapping = Array.from(document.querySelectorAll('#page-buttons button, .hint')).filter((element) => {
        const box = element.getBoundingClientRect();
        return box.width && box.left < screen.right && box.right > screen.left && box.top < screen.bottom && box.bottom > screen.top;
      });
      return {
        row: document.querySelector('#text div').getBoundingClientRect().height * devicePixelRatio,
        overlapping: overlapping.map((element) => element.id),
        sideways: document.documentElement.scrollWidth > innerWidth,
      };
    });
    console.log(`zoom ${zoom * 100}%: a row is ${seen.row.toFixed(1)} device pixels high`);
    if (zoom === 1) unzoomed = seen.row;
    assert.ok(seen.row >= unzoomed, `zoom ${zoom * 100}%: rows of ${seen.row} pixels, ${unzoomed} unzoomed`);
    if (zoom === 2) assert.ok(seen.row > unzoomed, 'larger at 200%');
    assert.deepEqual(seen.overlapping, [], `zoom ${zoom * 100}%`);
    assert.equal(seen.sideways, false, `zoom ${zoom * 100}%`);
    await zoomed.page.close();
  }
  const narrow = await Program.open(browser, `${url}#${kSphereLink}`, { viewport: { width: 320, height: 640 } });
  await untilAt(narrow, kSphereTitle);
  assert.equal(await narrow.page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), true, '320 pixels wide');
  await narrow.page.close();
}));
