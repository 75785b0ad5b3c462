// Drives the page in Debian's Chromium through the DevTools protocol (puppeteer-core, which
// downloads no browser), and draws the desktop build's frames for the same keys to compare.
'use strict';
const assert = require('assert');
const childprocess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const FRAMEWIDTH = 800;
const FRAMEHEIGHT = 600;
const WAITMS = 120000;  // the most any awaited state may take, on two busy cores
const POLLMS = 10;      // by the clock, so that a hidden page is polled too

// Where the page and the desktop's tools are: the Makefile names them.
const PAGE = path.resolve(process.env.MOLSPIN_PAGE || 'build-web/molspin.html');
const TOOLS = path.resolve(process.env.MOLSPIN_TOOLS || 'build/tools');
const KEYCARD = path.resolve(process.env.MOLSPIN_KEYCARD || 'data/keyb.bmp');

// Debian's Chromium through the DevTools protocol, or with firefox true Debian's Firefox ESR
// through WebDriver BiDi.
function launch(firefox = false) {
  if (firefox)
    return puppeteer.launch({
      product: 'firefox', protocol: 'webDriverBiDi', headless: true,
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    });
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // As root Chromium runs only without its sandbox; a page from disk may read itself.
    args: ['--no-sandbox', '--allow-file-access-from-files', '--disable-gpu'],
  });
}

// A page open at the key card. A fake game pad (window.fakepads, a list the test fills) stands
// in for the Gamepad API when asked, and animation frames can be given another rate.
async function openpage(browser, options = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width: options.width || 1000, height: options.height || 700 });
  if (options.fakepad)
    await page.evaluateOnNewDocument(() => {
      window.fakepads = [];
      navigator.getGamepads = () => window.fakepads;
    });
  if (options.framehz)
    await page.evaluateOnNewDocument((hz) => {
      window.requestAnimationFrame = (step) => setTimeout(() => step(performance.now()), 1000 / hz);
    }, options.framehz);
  page.on('pageerror', (error) => { page.lasterror = error; });
  if (!options.firefox) page.keysession = await page.createCDPSession();
  await page.goto(options.url || 'file://' + PAGE);
  await waitfor(page, () => window.molspin && molspin.frames >= 1);
  return page;
}

function waitfor(page, condition, ...args) {
  return page.waitForFunction(condition, { polling: POLLMS, timeout: WAITMS }, ...args);
}

// Waits until the page has taken these many keys and shown a frame for each after its key card.
function waitforkeys(page, nbkeys) {
  return waitfor(page, (n) => molspin.keys.length === n && molspin.frames === n + 1, nbkeys);
}

// Presses and releases each key ({code, key} as a keyboard gives them, repeat for a key held
// down that repeats) in turn.
async function presskeys(page, keys) {
  for (const key of keys) {
    const printable = key.key.length === 1;
    const event = { code: key.code, key: key.key, text: printable ? key.key : undefined, autoRepeat: !!key.repeat };
    await page.keysession.send('Input.dispatchKeyEvent', { type: printable ? 'keyDown' : 'rawKeyDown', ...event });
    await page.keysession.send('Input.dispatchKeyEvent', { type: 'keyUp', code: key.code, key: key.key });
  }
}

// The canvas's pixels, as RGBA bytes.
async function readcanvas(page) {
  const text = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000)
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    return btoa(binary);
  });
  return Buffer.from(text, 'base64');
}

// A 24-bit BMP of the frame's size, as RGBA bytes.
function readbmp(file) {
  const bytes = fs.readFileSync(file);
  const offset = bytes.readUInt32LE(10), width = bytes.readInt32LE(18), height = bytes.readInt32LE(22);
  if (width !== FRAMEWIDTH || Math.abs(height) !== FRAMEHEIGHT || bytes.readUInt16LE(28) !== 24)
    throw new Error(file + ': not a 24-bit picture of the frame\'s size');
  const rowbytes = (width * 3 + 3) & ~3;
  const pixels = Buffer.alloc(width * FRAMEHEIGHT * 4);
  for (let y = 0; y < FRAMEHEIGHT; y++) {
    const row = offset + (height > 0 ? FRAMEHEIGHT - 1 - y : y) * rowbytes;
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      pixels[i] = bytes[row + x * 3 + 2];
      pixels[i + 1] = bytes[row + x * 3 + 1];
      pixels[i + 2] = bytes[row + x * 3];
      pixels[i + 3] = 255;
    }
  }
  return pixels;
}

// Runs a desktop tool that writes a picture (its arguments given the picture's name), and reads
// the picture.
function drawwithtool(tool, argumentsfor) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'molspin-page-'));
  const picture = path.join(folder, 'frame.bmp');
  try {
    childprocess.execFileSync(path.join(TOOLS, tool), argumentsfor(picture), { stdio: ['ignore', 'ignore', 'inherit'] });
    return readbmp(picture);
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The desktop's frame after these key codes, from the headless snapshot tool.
function desktopframe(keycodes) {
  return drawwithtool('snapshot', (picture) => [picture, ...keycodes.map(String)]);
}

// The desktop's key card.
function desktopkeycard() {
  return drawwithtool('startframe', (picture) => [KEYCARD, picture]);
}

// How two frames differ: the number of pixels, and the first one.
function comparepixels(a, b) {
  let nbdiffering = 0, first = null;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) continue;
    nbdiffering++;
    if (first === null) {
      const p = i / 4;
      first = `(${p % FRAMEWIDTH}, ${Math.floor(p / FRAMEWIDTH)}): page ${a.slice(i, i + 3).join(',')}, desktop ${b.slice(i, i + 3).join(',')}`;
    }
  }
  return nbdiffering === 0 ? 'same' : `${nbdiffering} pixels differ, the first at ${first}`;
}

// The canvas must be the desktop's frame after these key codes (null: its key card).
async function assertsameframe(page, keycodes, what) {
  const shown = await readcanvas(page);
  const drawn = keycodes === null ? desktopkeycard() : desktopframe(keycodes);
  assert.strictEqual(comparepixels(shown, drawn), 'same', what);
}

module.exports = {
  FRAMEWIDTH, FRAMEHEIGHT, PAGE, launch, openpage, waitfor, waitforkeys, presskeys, readcanvas,
  desktopframe, desktopkeycard, comparepixels, assertsameframe,
};
