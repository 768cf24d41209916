// Chromium, headless, driven through the DevTools protocol; its keys are
// DevTools key events, each with the key's own `key` value.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { newPage, puppeteerCore } from './puppeteer.mjs';
import { findOnPath, skip } from './system.mjs';

export const name = 'chromium';
export const kPlainHttpName = 'school.test';
export { newPage };

export async function launch() {
  const executablePath = findOnPath(['chromium', 'chromium-browser']) || skip('no chromium on PATH');
  const puppeteer = await puppeteerCore();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'axiomatica-chromium-'));
  const args = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', `--user-data-dir=${profile}`,
    // A name of the harness's server that is no secure origin, as a school's
    // server reached by plain HTTP is not.
    `--host-resolver-rules=MAP ${kPlainHttpName} 127.0.0.1`];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath, headless: true, args });
  return {
    browser,
    processIds: () => [browser.process().pid],
    async close() {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

const kModifierBits = { Alt: 1, Control: 2 };

export async function keyboardOf(page) {
  const session = await page.createCDPSession();
  return {
    session,
    async press(key, modifierNames) {
      const modifiers = modifierNames.reduce((bits, modifier) => bits | kModifierBits[modifier], 0);
      const text = Array.from(key).length === 1 && !modifierNames.includes('Control') ? key : undefined;
      await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key, modifiers, text });
      await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key, modifiers });
    },
  };
}
