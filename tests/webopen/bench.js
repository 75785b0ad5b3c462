// molspin-open's page measured in headless Chromium: its first picture after files are handed
// to it (the page open a moment, its reader's spare worker loaded, as when a user drops a file)
// and after a file is dropped onto the viewer's page, turning a protein by drag, and the size of the page, the one file that carries its readers.
// Prints the figures; fails when one is over its budget. The page is opened from disk.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const driver = require('./opendriver');

const MAXCAFFEINEMS = 500;
const MAXPROTEINMS = 1000;
const MAXVIEWERDROPMS = 2000;  // the files page loaded into the viewer's page first
const MINDRAGHZ = 45;
const MAXBYTES = 25 * 1024 * 1024;
const MAXGZIPBYTES = 8 * 1024 * 1024;
const NBRUNS = 5;
const SETTLEMS = 2000;  // the page open before the drop, its spare worker loading the reader
const DRAGMS = 2000;
const DRAGSTEPPIXELS = 8;

const CAFFEINE = path.join(driver.FIXTURES, 'molecules', 'caffeine-v3000.sdf');
const PROTEIN = path.join(driver.FIXTURES, 'real', '1tii.pdb.gz');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function pause(ms) { return new Promise((done) => setTimeout(done, ms)); }

// Each run in a fresh page: the page's clock from the hand-over to the first picture.
async function firstpicture(browser, file) {
  const times = [];
  for (let i = 0; i < NBRUNS; i++) {
    const page = await driver.openpage(browser);
    await pause(SETTLEMS);
    await driver.upload(page, [file]);
    times.push(await page.evaluate(() => molspinopen.firstpicturems - molspinopen.startms));
    await page.close();
  }
  return median(times);
}

// Each run in a fresh viewer's page at its key card: from the drop onto it to the files page's
// first scene named in the window's title (the files page loaded into its frame on the way),
// by this side's clock.
async function viewerdrop(browser, file) {
  const times = [];
  for (let i = 0; i < NBRUNS; i++) {
    const viewer = await browser.newPage();
    await viewer.goto('file://' + driver.VIEWERPAGE);
    await driver.waitfor(viewer, () => window.molspin && molspin.frames >= 1);
    const started = Date.now();
    await driver.drop(viewer, [file], 'screen');
    await driver.waitfor(viewer, () => /\(1\/1\)/.test(document.title));
    times.push(Date.now() - started);
    await viewer.close();
  }
  return median(times);
}

// Pictures a second while the left button drags across the protein.
async function dragrate(browser) {
  const page = await driver.openpage(browser);
  await page.bringToFront();  // a tab in the background is given no animation frames
  await driver.upload(page, [PROTEIN]);
  await driver.waittitle(page, /ENTEROTOXIN/);
  const box = await (await page.$('#screen')).boundingBox();
  const y = box.y + box.height / 2;
  await page.mouse.move(box.x + 100, y);
  await page.mouse.down();
  const before = await page.evaluate(() => [molspinopen.pictures, performance.now()]);
  // Each move a few table steps (app/pointer.h: 800 pixels a whole turn of 256), back and forth.
  for (let step = 0; ; step++) {
    await page.mouse.move(box.x + 100 + DRAGSTEPPIXELS * (step % 60), y);
    if ((await page.evaluate(() => performance.now())) - before[1] >= DRAGMS) break;
  }
  const after = await page.evaluate(() => [molspinopen.pictures, performance.now()]);
  await page.mouse.up();
  await page.close();
  return (after[0] - before[0]) / ((after[1] - before[1]) / 1000);
}

async function main() {
  const bytes = fs.readFileSync(driver.PAGE);
  const total = bytes.length;
  const gzipped = zlib.gzipSync(bytes, { level: 9 }).length;
  const browser = await driver.launch();
  let caffeine, protein, dropped, drag;
  try {
    caffeine = await firstpicture(browser, CAFFEINE);
    protein = await firstpicture(browser, PROTEIN);
    dropped = await viewerdrop(browser, CAFFEINE);
    drag = await dragrate(browser);
  } finally {
    await browser.close();
  }
  const mb = (n) => `${(n / 1024 / 1024).toFixed(2)} MB`;
  const rows = [
    ['first picture of caffeine', `${caffeine.toFixed(0)} ms (median of ${NBRUNS})`, `${MAXCAFFEINEMS} ms`, caffeine <= MAXCAFFEINEMS],
    ['first picture of 1tii, 5,684 atoms', `${protein.toFixed(0)} ms (median of ${NBRUNS})`, `${MAXPROTEINMS} ms`, protein <= MAXPROTEINMS],
    ['caffeine dropped on the viewer', `${dropped.toFixed(0)} ms (median of ${NBRUNS})`, `${MAXVIEWERDROPMS} ms`, dropped <= MAXVIEWERDROPMS],
    ['turning 1tii by drag', `${drag.toFixed(1)} pictures a second`, `${MINDRAGHZ}/s`, drag >= MINDRAGHZ],
    ['the page, its readers inside', mb(total), mb(MAXBYTES), total <= MAXBYTES],
    ['the same compressed with gzip', mb(gzipped), mb(MAXGZIPBYTES), gzipped <= MAXGZIPBYTES],
  ];
  for (const [what, figure, budget, within] of rows)
    console.log(`open page: ${what.padEnd(36)} ${figure.padEnd(30)} budget ${budget.padEnd(9)} ${within ? 'ok' : 'OVER'}`);
  if (!rows.every((row) => row[3])) process.exit(1);
}

main().catch((error) => { console.error(error); process.exit(1); });
