// Lighthouse's accessibility audits, in its phone and its desktop modes, at a
// figure page: every audit that applies passes. Lighthouse drives Chromium
// only.

import assert from 'node:assert/strict';

import { engine, run, skip, withBrowser } from './harness.mjs';

if (engine !== 'chromium') skip(`Lighthouse drives Chromium, not ${engine}`);

async function lighthouseModule() {
  try {
    return {
      lighthouse: (await import('lighthouse')).default,
      desktop: (await import('lighthouse/core/config/desktop-config.js')).default,
    };
  } catch {
    return skip('no lighthouse (npm ci in tests/browser)');
  }
}

run(() => withBrowser(async (browser, url) => {
  const { lighthouse, desktop } = await lighthouseModule();
  const kModes = [
    { name: 'mobile', config: undefined },
    { name: 'desktop', config: desktop },
  ];
  for (const { name, config } of kModes) {
    const page = await browser.newPage();
    const result = await lighthouse(`${url}#j:EE3E(7)`, { onlyCategories: ['accessibility'], logLevel: 'error' }, config, page);
    const failed = Object.values(result.lhr.audits)
      .filter((audit) => audit.scoreDisplayMode === 'binary' && audit.score !== 1).map((audit) => audit.id);
    assert.deepEqual(failed, [], name);
    assert.equal(result.lhr.categories.accessibility.score, 1, name);
    await page.close();
  }
}));
