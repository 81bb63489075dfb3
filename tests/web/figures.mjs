// The browser build's figures in headless Chromium, as on a phone (390 x 844 at device scale 3,
// WebGL in software through SwiftShader): the page's load time to its first menu frame (cold:
// a fresh profile; warm: the same page reloaded), and the frame times over 10 s on the menu and
// over 10 s of a finger circling the first puzzle's wheel: the game's own work per frame and the
// time between the browser's animation frames. Run by scripts/web-figures (after scripts/web).
import { ask, launch, open, openFirstPuzzle, startServer, stopServer, waitMs } from './support.mjs';

const seconds = 10;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// Frames from now for the given time: the game's work (its own clock around each frame) and the
// intervals between animation frames (the page's clock).
async function measure(page, during) {
  const before = await page.evaluate(() => Module.glimoraFrameCount = JSON.parse(Module.UTF8ToString(
    Module.ccall('glimora_frame_times', 'number', ['number'], [Module.glimoraGame]))).length);
  await page.evaluate(() => {
    window.glimoraIntervals = [];
    let last = null;
    const step = (time) => {
      if (last !== null) window.glimoraIntervals.push(time - last);
      last = time;
      if (window.glimoraIntervals !== null) requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  });
  await during();
  const intervals = await page.evaluate(() => { const all = window.glimoraIntervals; window.glimoraIntervals = null; return all; });
  const work = (await page.evaluate(() => JSON.parse(Module.UTF8ToString(
    Module.ccall('glimora_frame_times', 'number', ['number'], [Module.glimoraGame]))))).slice(before);
  return { work, intervals };
}

function row(what, { work, intervals }) {
  const f = (v) => `${v.toFixed(2)} ms`;
  console.log(`| ${what} | ${work.length} | ${f(percentile(work, 50))} | ${f(percentile(work, 95))} | ` +
              `${f(percentile(intervals, 50))} | ${f(percentile(intervals, 95))} |`);
}

await startServer();
const { browser, close } = await launch();
try {
  const page = await open(browser);
  const loadMs = async () => page.evaluate(() => performance.getEntriesByName('glimora-first-frame')[0].startTime);
  const cold = await loadMs();
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('glimora-first-frame').length > 0, { timeout: waitMs });
  const warm = await loadMs();
  console.log(`load to the first menu frame: cold ${cold.toFixed(0)} ms, warm (reloaded) ${warm.toFixed(0)} ms`);
  console.log('| screen | frames | work median | work 95th | frame interval median | frame interval 95th |');
  console.log('|---|---|---|---|---|---|');
  await sleep(2000);
  row(`the menu, ${seconds} s`, await measure(page, () => sleep(seconds * 1000)));

  const game = await openFirstPuzzle(page);
  const path = await ask(page, 'wheelPath', game.puzzle.words.at(-1).word);
  row(`mid-swipe on the first puzzle, ${seconds} s`, await measure(page, async () => {
    // One finger down on the first letter, then round the wheel's letters, never lifted.
    await page.touchscreen.touchStart(path[0][0], path[0][1]);
    const end = Date.now() + seconds * 1000;
    for (let i = 0; Date.now() < end; ++i) {
      const [x, y] = path[i % path.length];
      await page.touchscreen.touchMove(x + (i % 7), y);
      await sleep(16);
    }
    await page.touchscreen.touchEnd();
  }));
} finally {
  await close();
  stopServer();
}
