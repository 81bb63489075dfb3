// What the browser tests share: the page served by scripts/serve-web, headless Chromium as a
// phone (a 390 x 844 touch screen at three device pixels per CSS pixel), the state the page
// exposes (the JSON of the script command `dump`), taps and swipes by touch, and screenshots in
// build/web-shots that are checked not to be blank.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const shots = join(root, 'build', 'web-shots');
const phone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';
// Generous: two cores shared with other work draw a frame in software in well under a second.
export const waitMs = 60000;

let server;
let address;

// Where the page is served, once startServer has run.
export const pageAddress = () => address;

// Serves the page through scripts/serve-web on a free port, for the tests of one file.
export async function startServer() {
  mkdirSync(shots, { recursive: true });
  server = spawn(join(root, 'scripts', 'serve-web'), ['0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  address = await new Promise((resolve, reject) => {
    server.stdout.on('data', (chunk) => {
      const match = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(chunk));
      if (match) resolve(match[1]);
    });
    server.on('exit', (code) => reject(new Error(`serve-web ended with ${code}`)));
  });
}

export function stopServer() {
  server?.kill();
}

// A browser with a profile of its own, so that its storage starts empty and outlasts its tabs.
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'glimora-web-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  return { browser, close: async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// A new tab on the page; settings, when given, are laid over the shipped ones (?settings=).
export async function open(browser, settings) {
  const page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: phoneAgent });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  page.problems = problems;
  await page.goto(settings ? `${address}?settings=${encodeURIComponent(JSON.stringify(settings))}` : address,
                  { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('glimora-first-frame').length > 0, { timeout: waitMs });
  return page;
}

export const ask = (page, fn, ...args) => page.evaluate((fn, args) => {
  const game = Module.glimoraGame;
  const text = (pointer) => Module.UTF8ToString(pointer);
  const call = {
    state: () => JSON.parse(text(Module.ccall('glimora_state', 'number', ['number'], [game]))),
    wheelPath: (word) => JSON.parse(text(Module.ccall('glimora_wheel_path', 'number', ['number', 'string'], [game, word]))),
    centre: (name) => JSON.parse(text(Module.ccall('glimora_object_centre', 'number', ['number', 'string'], [game, name]))),
    saves: () => ({ ...Module.glimoraSaves }),
  };
  return call[fn](...args);
}, fn, args);

export async function until(page, what, check) {
  const deadline = Date.now() + waitMs;
  for (;;) {
    const state = await ask(page, 'state');
    if (check(state)) return state;
    if (Date.now() > deadline) assert.fail(`timed out waiting for ${what}; the state was ${JSON.stringify(state)}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Taps the object once it stands still (screens slide in), and again, as a player would, while
// the tap has not done what it should.
export async function tap(page, name, done) {
  const deadline = Date.now() + waitMs;
  const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  for (;;) {
    const first = await ask(page, 'centre', name);
    await pause(300);
    const centre = await ask(page, 'centre', name);
    if (Date.now() > deadline) assert.fail(`${name} never showed, or a tap on it never did its work`);
    if (!first || !centre || Math.hypot(centre[0] - first[0], centre[1] - first[1]) > 0.5) continue;
    await page.touchscreen.tap(centre[0], centre[1]);
    for (let waited = 0; waited < 3000; waited += 100) {
      if (done(await ask(page, 'state'))) return;
      await pause(100);
    }
  }
}

// One finger from letter to letter, in small steps a frame apart, as a player swipes.
export async function swipe(page, word) {
  const path = await ask(page, 'wheelPath', word);
  assert.ok(path, `the wheel cannot spell ${word}`);
  const frame = () => new Promise((resolve) => setTimeout(resolve, 16));
  await page.touchscreen.touchStart(path[0][0], path[0][1]);
  await frame();
  for (let i = 1; i < path.length; ++i)
    for (let step = 1; step <= 4; ++step) {
      const [x0, y0] = path[i - 1], [x1, y1] = path[i];
      await page.touchscreen.touchMove(x0 + ((x1 - x0) * step) / 4, y0 + ((y1 - y0) * step) / 4);
      await frame();
    }
  await page.touchscreen.touchEnd();
  await frame();
}

// A word of the dictionary the wheel spells that the board does not ask for: a bonus word.
export async function bonusWord(page, puzzle) {
  const targets = new Set(puzzle.words.map((w) => w.word.toLowerCase()));
  const letters = [...new Set([...targets].join(''))].join('');
  const candidates = await page.evaluate((letters) => {
    const words = Module.FS.readFile('/assets/text/dictionary_en.txt', { encoding: 'utf8' }).split('\n');
    const fits = new RegExp(`^[${letters}]{3,}$`);
    return words.map((w) => w.trim().toLowerCase()).filter((w) => fits.test(w));
  }, letters);
  for (const word of candidates)
    if (!targets.has(word) && (await ask(page, 'wheelPath', word))) return word;
  return null;
}

// A screenshot saved for a look, and a check that it shows a picture: many distinct colours.
export async function keepShot(page, name) {
  const file = join(shots, `${name}.png`);
  const png = await page.screenshot({ encoding: 'base64' });
  writeFileSync(file, Buffer.from(png, 'base64'));
  const colours = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 97) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, png);
  assert.ok(colours > 200, `${file} is nearly blank (${colours} colours)`);
  return file;
}

// Closes the tab and waits until it is gone (with beforeunload, close only starts it), and a
// moment more, as no player opens the game again within it: the browser hands what the closing
// page stored on to other pages in its own time.
export async function closeTab(page, options) {
  const gone = new Promise((resolve) => page.once('close', resolve));
  await page.close(options);
  await gone;
  await new Promise((resolve) => setTimeout(resolve, 500));
}

export const inPuzzle = (s) => s.scene === 'Game' && s.puzzle?.words?.length > 0;

// From the main menu into the first puzzle, once its wheel is laid out (a moment after the scene).
export async function openFirstPuzzle(page) {
  await until(page, 'the main menu', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
  await tap(page, 'PlayButton', (s) => s.openViews.includes('selectmode'));
  await tap(page, 'SubLevel1', inPuzzle);
  const game = await until(page, 'the first puzzle', inPuzzle);
  await page.waitForFunction((word) => Module.UTF8ToString(Module.ccall('glimora_wheel_path', 'number',
    ['number', 'string'], [Module.glimoraGame, word])) !== 'null', { timeout: waitMs }, game.puzzle.words[0].word);
  return game;
}

// The first puzzle of a fresh game played to its end by touch, a bonus word on the way.
export async function playFirstPuzzle(page, { shots = false } = {}) {
  await until(page, 'the main menu', (s) => s.scene === 'Menu' && s.openViews.includes('main'));
  if (shots) await keepShot(page, 'menu');
  const game = await openFirstPuzzle(page);
  assert.equal(game.puzzle.subLevel, 0);
  assert.equal(game.coins, 0);
  const bonus = await bonusWord(page, game.puzzle);
  assert.ok(bonus, 'the first wheel spells no bonus word');
  await swipe(page, bonus);
  await until(page, `the bonus word ${bonus}`, (s) => s.puzzle.extraWords.includes(bonus));
  const words = game.puzzle.words.map((w) => w.word);
  for (const [i, word] of words.entries()) {
    if (i === words.length - 1 && shots) await keepShot(page, 'puzzle');
    await swipe(page, word);
    if (i < words.length - 1)
      await until(page, `the word ${word}`, (s) => s.puzzle.words.find((w) => w.word === word)?.revealed);
  }
  return { bonus, words };
}
