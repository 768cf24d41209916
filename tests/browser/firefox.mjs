// Firefox (Debian's firefox-esr), headless, driven through WebDriver BiDi;
// its keys are WebDriver key actions, modifiers held down around the key.

import { newPage, puppeteerCore } from './puppeteer.mjs';
import { findOnPath, skip } from './system.mjs';

export const name = 'firefox';
export { newPage };

export async function launch() {
  const executablePath = findOnPath(['firefox-esr', 'firefox']) || skip('no firefox-esr on PATH');
  const puppeteer = await puppeteerCore();
  // puppeteer makes the profile (a fresh one in the temporary folder, with
  // the settings automation needs) and removes it when the browser closes.
  const browser = await puppeteer.launch({ browser: 'firefox', protocol: 'webDriverBiDi', executablePath, headless: true });
  return {
    browser,
    processIds: () => [browser.process().pid],
    close: () => browser.close(),
  };
}

export async function keyboardOf(page) {
  return {
    async press(key, modifiers) {
      for (const modifier of modifiers) await page.keyboard.down(modifier);
      await page.keyboard.down(key);
      await page.keyboard.up(key);
      for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
    },
  };
}
