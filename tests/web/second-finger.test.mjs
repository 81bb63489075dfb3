// One finger is the pointer, as the mouse is on a desktop: a second finger that lands and moves
// while the first spells a word changes nothing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { ask, launch, open, openFirstPuzzle, startServer, stopServer, until } from './support.mjs';

before(startServer);
after(stopServer);

test('a second finger on the wheel does not break the first finger\'s word', async () => {
  const { browser, close } = await launch();
  try {
    const page = await open(browser);
    const game = await openFirstPuzzle(page);
    const word = game.puzzle.words.at(-1).word;
    const path = await ask(page, 'wheelPath', word);
    const cdp = await page.createCDPSession();
    const fingers = (type, points) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y, id]) => ({ x, y, id })),
    });
    const frame = () => new Promise((resolve) => setTimeout(resolve, 30));
    const [first, ...rest] = path;
    const other = path.at(-1);
    await fingers('touchStart', [[first[0], first[1], 1]]);
    await frame();
    // The second finger comes down on another letter and wanders while the first goes on.
    await fingers('touchStart', [[first[0], first[1], 1], [other[0], other[1], 2]]);
    await frame();
    let at = first;
    for (const next of rest) {
      for (let step = 1; step <= 4; ++step) {
        const x = at[0] + ((next[0] - at[0]) * step) / 4, y = at[1] + ((next[1] - at[1]) * step) / 4;
        await fingers('touchMove', [[x, y, 1], [other[0] - 20 * step, other[1] + 10 * step, 2]]);
        await frame();
      }
      at = next;
    }
    await fingers('touchEnd', [[at[0], at[1], 1]]);
    await frame();
    await fingers('touchEnd', []);
    const state = await until(page, `the word ${word}`, (s) => s.puzzle.words.find((w) => w.word === word)?.revealed.length > 0);
    assert.equal(state.puzzle.words.filter((w) => w.revealed.length > 0).length, 1);
  } finally {
    await close();
  }
});
