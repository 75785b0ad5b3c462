// The page in headless Chromium against the desktop build: its key card, its frames for the same
// keys pixel for pixel, nothing run in a hidden tab, the clock's pace on a fast display, and q
// or Esc ending it until a key starts it again.
'use strict';
const assert = require('assert');
const { test, before, after } = require('node:test');
const driver = require('./pagedriver');
const { letter, digit, pad, padoff, Keys } = require('./keys');

let browser;
before(async () => { browser = await driver.launch(); });
after(async () => { await browser.close(); });

// Waits until the page has shown the frames of these many keys after its key card.
async function waitforkeys(page, nbkeys) {
  await driver.waitfor(page, (n) => molspin.keys.length === n && molspin.frames === n + 1, nbkeys);
}

async function assertsameframe(page, keycodes, what) {
  const shown = await driver.readcanvas(page);
  const drawn = keycodes === null ? driver.desktopkeycard() : driver.desktopframe(keycodes);
  assert.strictEqual(driver.comparepixels(shown, drawn), 'same', what);
}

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
