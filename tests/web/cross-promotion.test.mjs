// The cross-promotion in the browser: the sample catalogue that scripts/serve-web serves beside
// the page is fetched through the browser, its pictures decoded and cached in the data directory,
// the row of icons shown on the main menu, and a tapped icon opens the app's store page in a new
// tab.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { keepShot, launch, open, pageAddress, startServer, stopServer, tap, until, waitMs } from './support.mjs';

before(startServer);
after(stopServer);

test('the icons of the catalogue show on the menu and open their store page', async () => {
  const { browser, close } = await launch();
  try {
    const page = await open(browser, { crosspromo: { base_url: `${pageAddress()}promo/` } });
    await until(page, 'the main menu', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
    await page.waitForFunction(() => {
      try {
        return Module.FS.readdir('/data/promo-cache').filter((name) => !name.startsWith('.')).length >= 4;
      } catch (notYet) {
        return false;
      }
    }, { timeout: waitMs });
    await page.waitForFunction(() => Module.UTF8ToString(Module.ccall('glimora_object_centre', 'number',
      ['number', 'string'], [Module.glimoraGame, 'Icon'])) !== 'null', { timeout: waitMs });
    await keepShot(page, 'menu-cross-promotion');

    const store = browser.waitForTarget((target) => target.url().startsWith('https://play.google.com/store/apps/details?id='),
                                        { timeout: waitMs });
    await tap(page, 'Icon', () => true);
    assert.match((await store).url(), /id=com\.glimoragames\.lettermoss$/);
    assert.deepEqual(page.problems, []);
  } finally {
    await close();
  }
});
