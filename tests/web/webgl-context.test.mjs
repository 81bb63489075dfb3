// A phone's browser takes a page's WebGL context away (in the background, short of memory) and
// gives a fresh one back: the game draws again, every picture uploaded anew.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { keepShot, launch, open, startServer, stopServer, until, waitMs } from './support.mjs';

before(startServer);
after(stopServer);

test('the game draws again once a lost WebGL context is given back', async () => {
  const { browser, close } = await launch();
  try {
    const page = await open(browser);
    await until(page, 'the main menu', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
    await page.evaluate(async () => {
      const lose = Module.canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      lose.loseContext();
      await new Promise((resolve) => setTimeout(resolve, 300));
      lose.restoreContext();
    });
    await page.waitForFunction(() => Module.logLines.some((line) => line.includes('a new WebGL context')),
                               { timeout: waitMs });
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await keepShot(page, 'menu-after-context-loss');
    assert.deepEqual(page.problems, []);
  } finally {
    await close();
  }
});
