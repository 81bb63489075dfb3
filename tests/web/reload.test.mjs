// The first puzzle played by touch, as a player does it, and a reload of the page: the coins and
// the next sub-level are still there.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { inPuzzle, keepShot, launch, open, playFirstPuzzle, startServer, stopServer, tap, until, waitMs } from './support.mjs';

before(startServer);
after(stopServer);

test('the first puzzle played by touch keeps its coins and the next sub-level across a reload', async () => {
  const { browser, close } = await launch();
  try {
    const page = await open(browser);
    await playFirstPuzzle(page, { shots: true });
    // The sound plays through the browser (headless Chromium does not hold it until a touch, as a
    // phone's browser does, so the resume from the first touch is not seen here).
    assert.equal(await page.evaluate(() => Module.glimoraAudioState()), 'running');
    const ended = await until(page, 'the ending', (s) => s.puzzle.complete === true && s.coins === 11);
    assert.equal(ended.coins, 11, '10 coins for the puzzle and 1 for the bonus word');
    assert.ok(ended.playing.some((sound) => sound.kind === 'music'), 'the music plays');
    await new Promise((resolve) => setTimeout(resolve, 1500));
    await keepShot(page, 'ending');
    await page.waitForFunction(() => Module.glimoraSaves.synced === Module.glimoraSaves.changes, { timeout: waitMs });

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => performance.getEntriesByName('glimora-first-frame').length > 0, { timeout: waitMs });
    const menu = await until(page, 'the menu after the reload', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
    assert.equal(menu.coins, 11);
    await tap(page, 'PlayButton', (s) => s.openViews.includes('selectmode'));
    await tap(page, 'SubLevel2', inPuzzle);
    const next = await until(page, 'the second puzzle', inPuzzle);
    assert.equal(next.puzzle.subLevel, 1);
    assert.equal(next.puzzle.unlocked, true);
    assert.equal(next.coins, 11);
    assert.deepEqual(page.problems, []);
  } finally {
    await close();
  }
});
