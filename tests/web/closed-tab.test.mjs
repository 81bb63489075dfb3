// A tab closed right after a save, killed or closed as a player closes it, loses nothing: the
// browser's database takes its writes later than that, so the game's small files are also kept
// synchronously, and the next visit finds them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ask, closeTab, launch, open, openFirstPuzzle, startServer, stopServer, swipe, until, waitMs } from './support.mjs';

before(startServer);
after(stopServer);

test('a tab closed right after a save loses nothing', async () => {
  const { browser, close } = await launch();
  try {
    // The game saves when the first swipe ends the tutorial; the tab is killed in that frame,
    // before the browser's database has been written to.
    let page = await open(browser);
    const game = await openFirstPuzzle(page);
    const first = game.puzzle.words[0].word;
    const saves = (await ask(page, 'saves')).changes;
    await swipe(page, first);
    await page.waitForFunction((n) => Module.glimoraSaves.changes > n, { timeout: waitMs, polling: 'raf' }, saves);
    await closeTab(page);

    page = await open(browser);
    await until(page, 'the menu in a new tab', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
    const progress = await page.evaluate(() => Module.FS.readFile('/data/wadata.txt', { encoding: 'utf8' }));
    assert.match(progress, /"HasSeenTutorial":true/, 'the save the first swipe made');

    // Closing the tab as a player does (the page is told it unloads): the game saves then, and
    // the tab goes at once.
    const rest = await openFirstPuzzle(page);
    for (const { word, revealed } of rest.puzzle.words) if (revealed.length === 0) await swipe(page, word);
    await until(page, 'the ending', (s) => s.puzzle.complete === true && s.coins === 10);
    await closeTab(page, { runBeforeUnload: true });

    page = await open(browser);
    const ended = await until(page, 'the menu after the close', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
    assert.equal(ended.coins, 10);
    assert.equal(ended.puzzle.complete, true);
  } finally {
    await close();
  }
});
