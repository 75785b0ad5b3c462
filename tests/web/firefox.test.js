// The page in Firefox ESR (WebDriver BiDi) as in Chromium: its key card, frames equal to the
// desktop's for the keys of its own keyboard, and q ending it until a key starts it again.
'use strict';
const assert = require('assert');
const { test, before, after } = require('node:test');
const driver = require('./pagedriver');
const { assertsameframe, waitforkeys } = driver;

// Keys by the names Firefox's remote keyboard takes, with the codes the desktop gives for them.
// The remote keyboard's Enter is the pad's (WebDriver's key U+E007).
const Typed = [
  ['Numpad8', 0x2d38], ['Numpad6', 0x2b36], ['Tab', 0x4009], [' ', 0x4b20], ['Numpad9', 0x2e39],
  ['f', 0x0666], ['NumpadAdd', 0x592b], ['Enter', 0x5b0d], ['ArrowLeft', 0x5200], ['*', 0x232a],
];

let browser;
before(async () => { browser = await driver.launch(true); });
after(async () => { await browser.close(); });

test('in Firefox: the key card, the desktop\'s frames, q and a new start', async () => {
  const page = await driver.openpage(browser, { firefox: true });
  await assertsameframe(page, null, 'the key card');
  const typed = [];
  for (const [name, keycode] of Typed) {
    await page.keyboard.press(name);
    typed.push(keycode);
    await waitforkeys(page, typed.length);
    assert.deepStrictEqual(await page.evaluate(() => molspin.keys), typed, 'the key codes');
    await assertsameframe(page, typed, `after ${name}`);
  }
  await page.keyboard.press('q');
  await driver.waitfor(page, () => molspin.state === 'ended');
  await page.keyboard.press('x');
  await driver.waitfor(page, () => molspin.starts === 2 && molspin.frames >= 1);
  await assertsameframe(page, null, 'the key card again');
  await page.close();
});
