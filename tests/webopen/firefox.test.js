// molspin-open's page in Firefox ESR (WebDriver BiDi) as in Chromium, opened from disk as the one
// file it is: dropped caffeine shows as the desktop's window draws it, a damaged file costs one
// line in the desktop's words and the next file shows, and the viewer's page hands ?load= and
// the files dropped onto it to the files page.
'use strict';
const assert = require('assert');
const path = require('path');
const { after, before, test } = require('node:test');
const driver = require('./opendriver');

const MOLECULES = path.join(driver.FIXTURES, 'molecules');
const CAFFEINE = path.join(MOLECULES, 'caffeine-v3000.sdf');
const GARBAGE = path.join(MOLECULES, 'garbage.sdf');

let browser;
before(async () => { browser = await driver.launch(true); });
after(async () => { await browser.close(); });

test('in Firefox: a damaged file costs its line, and caffeine after it shows as the desktop draws it', async () => {
  const page = await driver.openpage(browser);
  await driver.drop(page, [GARBAGE, CAFFEINE]);
  assert.deepStrictEqual(await driver.waitline(page, /^molspin-open: /),
    driver.desktoplines(MOLECULES, [path.basename(GARBAGE)]));
  await driver.waittitle(page, /caffeine \(1\/1\)/);
  await driver.assertdesktopfirstpicture(page, CAFFEINE);
  await page.close();
});

test('in Firefox: the viewer\'s page hands ?load= and dropped files to the files page', async () => {
  const linked = await driver.openpage(browser, 'size=800x600&load=caffeine.sdf', null, true);
  await driver.waitline(linked, /^molspin-open: \?load= /);
  await linked.close();
  const viewer = await browser.newPage();
  await viewer.goto('file://' + driver.VIEWERPAGE);
  await driver.waitfor(viewer, () => window.molspin && molspin.frames >= 1);
  await driver.drop(viewer, [CAFFEINE], 'screen');
  // The window's title is the files page's once its scene shows (a wait inside the frame could
  // start in the blank document it has before it loads).
  await driver.waitfor(viewer, () => /caffeine \(1\/1\)/.test(document.title));
  const frame = await (await viewer.$('#openpage')).contentFrame();
  assert.match(await frame.evaluate(() => molspinopen.title), /caffeine \(1\/1\)/);
  await viewer.close();
});
