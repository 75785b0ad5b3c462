// The page in headless Chromium against the desktop build: its key card, its frames for the same
// keys pixel for pixel, nothing run in a hidden tab, the clock's pace on a fast display, and q
// or Esc ending it until a key starts it again.
'use strict';
const assert = require('assert');
const fs = require('fs');
const http = require('http');
const { test, before, after } = require('node:test');
const driver = require('./pagedriver');
const { assertsameframe, waitforkeys } = driver;
const { letter, digit, pad, padoff, Keys } = require('./keys');

let browser;
before(async () => { browser = await driver.launch(); });
after(async () => { await browser.close(); });

test('the key card first, then methane after a key', async () => {
  const page = await driver.openpage(browser);
  assert.strictEqual(await page.evaluate(() => molspin.frames), 1);
  await assertsameframe(page, null, 'the key card');
  assert.strictEqual(await page.title(), 'molspin - methane');
  await driver.presskeys(page, [letter('x')]);
  await waitforkeys(page, 1);
  await assertsameframe(page, [letter('x').keycode], 'methane after a key without a command');
  await page.close();
});

// The loop's steps go on while nothing changes; frames are shown only after a key, and the
// canvas is drawn only when the frame differs from the one it shows.
test('nothing is drawn while nothing changes', async () => {
  const page = await driver.openpage(browser);
  const drawn = () => page.evaluate(() => ({ frames: molspin.frames, pictures: molspin.pictures }));
  const steps = () => page.evaluate(() => molspin.steps);
  const waitsteps = async (n) => driver.waitfor(page, (m) => molspin.steps >= m, (await steps()) + n);
  await waitsteps(20);
  assert.deepStrictEqual(await drawn(), { frames: 1, pictures: 1 }, 'the key card alone');
  await driver.presskeys(page, [letter('x'), letter('b')]);  // methane, then a key without a command
  await waitforkeys(page, 2);
  await waitsteps(20);
  assert.deepStrictEqual(await drawn(), { frames: 3, pictures: 2 }, 'the same frame is not drawn again');
  await page.close();
});

// The canvas keeps its 800 x 600 pixels; its size on the page is the largest whole multiple
// that fits the window (drawn crisp), or below one the largest size that fits (smooth).
test('the canvas fits the window: whole multiples crisp, else smooth', async () => {
  const page = await driver.openpage(browser);
  const Windows = [
    { width: 1000, height: 700, size: '800x600', rendering: 'pixelated' },
    { width: 1700, height: 1300, size: '1600x1200', rendering: 'pixelated' },
    { width: 2500, height: 1300, size: '1600x1200', rendering: 'pixelated' },
    { width: 640, height: 900, size: '640x480', rendering: 'auto' },
    { width: 800, height: 300, size: '400x300', rendering: 'auto' },
    // in the display's pixels: two a frame pixel, or one on a display of 1.5 a page pixel
    { width: 1000, height: 701, ratio: 2, size: '800x600', rendering: 'pixelated' },
    { width: 1000, height: 702, ratio: 1.5, size: '533x400', rendering: 'pixelated' },
  ];
  for (const window of Windows) {
    await page.setViewport({ width: window.width, height: window.height, deviceScaleFactor: window.ratio || 1 });
    await driver.waitfor(page, (size) => molspin.fitted === size, `${window.width}x${window.height}@${window.ratio || 1}`);
    const shown = await page.$eval('#screen', (c) => ({
      size: `${c.clientWidth}x${c.clientHeight}`, rendering: c.style.imageRendering, pixels: `${c.width}x${c.height}`,
    }));
    assert.deepStrictEqual(shown, { size: window.size, rendering: window.rendering, pixels: '800x600' },
      `in a window of ${window.width} x ${window.height} at ${window.ratio || 1}`);
  }
  await page.close();
});

test('a click on the picture gives it the keyboard', async () => {
  const page = await driver.openpage(browser);
  await page.evaluate(() => document.getElementById('screen').blur());
  await page.click('#screen');
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'screen');
  await page.close();
});

// The same file served over HTTP by a plain static server.
test('the page from a static web server', async () => {
  const server = http.createServer((request, response) => {
    response.writeHead(200, { 'Content-Type': 'text/html' });
    fs.createReadStream(driver.PAGE).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  try {
    const page = await driver.openpage(browser, { url: `http://127.0.0.1:${server.address().port}/molspin.html` });
    await assertsameframe(page, null, 'the key card');
    await driver.presskeys(page, [pad(9)]);
    await waitforkeys(page, 1);
    await assertsameframe(page, [pad(9).keycode], 'a turn');
    await page.close();
  } finally {
    server.close();
  }
});

// Each case is typed into a page of its own, group by group; after each group the canvas must
// be the desktop's frame for every key typed so far.
const nine = [1, 2, 3, 4, 5, 6, 7, 8, 9];
const SceneTurns = [pad(8), pad(6), Keys.tab, pad(9)];
const Cases = [
  { name: 'turns on the pad, Num Lock on', groups: [[pad(8)], [pad(8), pad(4)], nine.map(pad), [pad(0), Keys.padpoint, pad(5)]] },
  { name: 'turns on the pad, Num Lock off', groups: [[padoff(8), padoff(2)], nine.map(padoff), [padoff(0), Keys.padpointoff]] },
  { name: 'turns on the main row', groups: [nine.map(digit), [digit(0), Keys.period]] },
  { name: 'moves', groups: [[letter('f'), letter('f'), letter('t')], [letter('g'), letter('v'), letter('v')], [Keys.padstar, Keys.star], [Keys.padslash, Keys.slash, Keys.slash]] },
  { name: 'the camera', groups: [[Keys.padplus, Keys.plus], [Keys.padminus, Keys.minus, Keys.minus], [letter('i'), letter('j')], [letter('k'), letter('m'), letter('m')], [Keys.left, Keys.up], [Keys.right, Keys.down, Keys.down]] },
  { name: 'highlight', groups: [[Keys.enter], [letter('s'), letter('s')], [letter('a')], [pad(8), pad(6)], [Keys.padenter], [Keys.enter, letter('a')]] },
  { name: 'spheres and cubes', groups: [[Keys.tab], [pad(7), pad(7)], [Keys.tab], [Keys.tab, Keys.enter, pad(3)]] },
  { name: 'every scene', groups: Array.from({ length: 11 }, () => [Keys.space, ...SceneTurns]) },
  { name: 'letters without a command, capitals', groups: [[letter('x'), letter('F'), letter('S')], [letter('b'), letter('z')]] },
];

for (const testcase of Cases) {
  test(`frames equal the desktop's: ${testcase.name}`, async () => {
    const page = await driver.openpage(browser);
    const typed = [];
    for (const group of testcase.groups) {
      await driver.presskeys(page, group);
      typed.push(...group.map((k) => k.keycode));
      await waitforkeys(page, typed.length);
      assert.deepStrictEqual(await page.evaluate(() => molspin.keys), typed, 'the key codes');
      await assertsameframe(page, typed, `after ${typed.length} keys`);
    }
    await page.close();
  });
}

// The page's own clock, for the spans over which nothing may happen: a hidden page's timers run
// at most once a second, so the span is at least this long.
function pageclockspan(page, ms) {
  return page.evaluate((span) => new Promise((done) => setTimeout(done, span)), ms);
}

async function hide(page) {
  const other = await browser.newPage();
  await other.bringToFront();
  await driver.waitfor(page, () => document.visibilityState === 'hidden');
  return other;
}

test('a hidden tab runs no step of the loop and draws nothing, then goes on', async () => {
  const page = await driver.openpage(browser);
  await driver.presskeys(page, [pad(8)]);
  await waitforkeys(page, 1);
  const other = await hide(page);
  const before = await page.evaluate(() => ({ steps: molspin.steps, frames: molspin.frames }));
  await driver.presskeys(page, [pad(8)]);  // taken by the page, left for the loop
  await driver.waitfor(page, () => molspin.keys.length === 2);
  await pageclockspan(page, 1000);
  const hidden = await page.evaluate(() => ({ steps: molspin.steps, frames: molspin.frames }));
  assert.deepStrictEqual(hidden, before, 'nothing ran while hidden');
  await page.bringToFront();
  await waitforkeys(page, 2);
  await assertsameframe(page, [pad(8).keycode, pad(8).keycode], 'the key typed while hidden');
  await other.close();
  await page.close();
});

// A game pad's stick turns the molecule once a tick of the clock, whatever the display's rate:
// with animation frames at 144 a second the turns keep to 70 a second, and the frame after them
// is the desktop's after as many turns.
test('a held stick turns at the clock\'s rate on a fast display, as the desktop turns', async () => {
  const page = await driver.openpage(browser, { fakepad: true, framehz: 144 });
  await driver.presskeys(page, [letter('x')]);
  await waitforkeys(page, 1);
  const start = await page.evaluate(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, value: 0 }));
    window.fakepads = [{ connected: true, mapping: 'standard', axes: [0, -1, 0, 0], buttons }];
    return { ms: performance.now(), frames: molspin.frames };
  });
  await driver.waitfor(page, (n) => molspin.frames >= n, start.frames + 30);
  const held = await page.evaluate(() => {
    window.fakepads[0].axes = [0, 0, 0, 0];
    return { ms: performance.now(), frames: molspin.frames, steps: molspin.steps };
  });
  const turns = held.frames - start.frames;
  const ticks = ((held.ms - start.ms) * 70) / 1000;
  assert.ok(turns <= ticks + 3, `${turns} turns in ${Math.round(held.ms - start.ms)} ms`);
  // Two polls after the release no turn is left to come.
  await driver.waitfor(page, (n) => molspin.steps >= n, held.steps + 2);
  const frames = await page.evaluate(() => molspin.frames);
  const stickup = digit(2).keycode;  // the stick pushed up turns as 2 does
  await assertsameframe(page, [letter('x').keycode, ...Array(frames - 2).fill(stickup)], 'after the stick\'s turns');
  await page.close();
});

// A pad's first two buttons act as Tab and space at each poll the stick moves at (held up, it
// moves at every poll as the desktop reads it): a turn's frame, then the button's key's, in turn.
test('a game pad\'s first two buttons act as Tab and space while its stick moves', async () => {
  for (const [button, keycode] of [[0, 9], [1, 32]]) {
    const page = await driver.openpage(browser, { fakepad: true });
    await driver.presskeys(page, [letter('x')]);
    await waitforkeys(page, 1);
    await page.evaluate((pressed) => {
      const buttons = Array.from({ length: 17 }, (_, b) => ({ pressed: b === pressed, value: 0 }));
      window.fakepads = [{ connected: true, mapping: 'standard', axes: [0, -1, 0, 0], buttons }];
    }, button);
    await driver.waitfor(page, () => molspin.frames >= 2 + 6);
    const steps = await page.evaluate(() => {
      window.fakepads = [];
      return molspin.steps;
    });
    await driver.waitfor(page, (n) => molspin.steps >= n, steps + 3);
    const frames = await page.evaluate(() => molspin.frames);
    const pairs = Array(Math.floor((frames - 2) / 2)).fill([digit(2).keycode, keycode]).flat();
    assert.strictEqual(pairs.length, frames - 2, 'a turn and a key each time');
    await assertsameframe(page, [letter('x').keycode, ...pairs], `button ${button}, ${frames - 2} frames`);
    await page.close();
  }
});

test('q, Q and Esc end the viewer, the page says so, and a key starts it again', async () => {
  const page = await driver.openpage(browser);
  for (const quit of [letter('q'), letter('Q'), Keys.escape]) {
    await driver.presskeys(page, [pad(8), quit]);
    await driver.waitfor(page, () => molspin.state === 'ended');
    assert.ok(await page.$eval('#ended', (e) => !e.hidden && e.textContent.includes('Press a key')));
    await driver.presskeys(page, [{ ...quit, repeat: true }]);  // the quit key held down
    assert.strictEqual(await page.evaluate(() => molspin.state), 'ended', 'a repeat starts nothing');
    const starts = await page.evaluate(() => molspin.starts);
    await driver.presskeys(page, [pad(8)]);
    await driver.waitfor(page, (n) => molspin.starts === n && molspin.frames >= 1, starts + 1);
    assert.ok(await page.$eval('#ended', (e) => e.hidden));
    await assertsameframe(page, null, 'the key card again');
    await page.evaluate(() => { molspin.keys = []; });
  }
  await driver.presskeys(page, [pad(6)]);
  await waitforkeys(page, 1);
  await assertsameframe(page, [pad(6).keycode], 'a fresh start\'s first frame');
  await page.close();
});
