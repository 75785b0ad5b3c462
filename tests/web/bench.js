// The page's budgets, measured in headless Chromium: the file's size, the time from opening it
// to its key card, and a frame of the catalogue's largest scene beside the native build's in
// the same run. Prints the figures; fails when one is over its budget.
'use strict';
const childprocess = require('child_process');
const fs = require('fs');
const path = require('path');
const driver = require('./pagedriver');

const MAXBYTES = 3 * 1024 * 1024;
const MAXKEYCARDMS = 300;
const MAXFRAMERATIO = 2;
const NBOPENINGS = 9;

const NATIVEFRAMECOST = path.resolve(process.env.MOLSPIN_FRAMECOST || 'build/bench/framecost');
const PAGEFRAMECOST = path.resolve(process.env.MOLSPIN_PAGEFRAMECOST || 'build-web/framecost.html');

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// "framecost: NAME, N atoms: T us a frame"
function readframecost(line) {
  const match = /framecost: (.*): ([0-9.]+) us a frame/.exec(line);
  if (!match) throw new Error('not a frame cost: ' + line);
  return { scene: match[1], us: Number(match[2]) };
}

// Each opening in a fresh page: the page's clock from the navigation's start to the key card.
async function keycardtimes(browser) {
  const times = [];
  for (let i = 0; i < NBOPENINGS; i++) {
    const page = await driver.openpage(browser);
    times.push(await page.evaluate(() => molspin.keycardms));
    await page.close();
  }
  return times;
}

async function pageframecost(browser) {
  const page = await browser.newPage();
  const line = new Promise((done) => page.on('console', (message) => {
    if (message.text().startsWith('framecost:')) done(message.text());
  }));
  await page.goto('file://' + PAGEFRAMECOST);
  const cost = readframecost(await line);
  await page.close();
  return cost;
}

async function main() {
  const bytes = fs.statSync(driver.PAGE).size;
  const browser = await driver.launch();
  let keycard, page, native;
  try {
    keycard = median(await keycardtimes(browser));
    native = readframecost(childprocess.execFileSync(NATIVEFRAMECOST).toString());
    page = await pageframecost(browser);
  } finally {
    await browser.close();
  }
  const ratio = page.us / native.us;
  const rows = [
    ['file', `${(bytes / 1024 / 1024).toFixed(2)} MB`, `${MAXBYTES / 1024 / 1024} MB`, bytes <= MAXBYTES],
    ['opening to key card', `${keycard.toFixed(0)} ms (median of ${NBOPENINGS})`, `${MAXKEYCARDMS} ms`, keycard <= MAXKEYCARDMS],
    [`frame of ${page.scene}`, `${page.us.toFixed(0)} us page, ${native.us.toFixed(0)} us native: ${ratio.toFixed(2)}x`,
      `${MAXFRAMERATIO}x`, ratio <= MAXFRAMERATIO],
  ];
  for (const [what, figure, budget, within] of rows)
    console.log(`page: ${what.padEnd(40)} ${figure.padEnd(50)} budget ${budget.padEnd(6)} ${within ? 'ok' : 'OVER'}`);
  if (!rows.every((row) => row[3])) process.exit(1);
}

main().catch((error) => { console.error(error); process.exit(1); });
