// What Chromium and Firefox share: puppeteer-core drives both (Chromium
// through the DevTools protocol, Firefox through WebDriver BiDi) and never
// downloads a browser of its own.

import { skip } from './system.mjs';

export async function puppeteerCore() {
  try {
    return (await import('puppeteer-core')).default;
  } catch {
    return skip('no puppeteer-core (npm ci in tests/browser)');
  }
}

export async function newPage(browser, viewport) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  return page;
}
