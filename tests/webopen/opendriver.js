// Drives molspin-open's page in Debian's Chromium or Firefox ESR (puppeteer-core from tests/web),
// opened from disk as a user opens the one file, or served from a local server where the page
// fetches files beside it, and draws the desktop program's pictures of the same files to compare.
'use strict';
const assert = require('assert');
const childprocess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require(path.resolve(__dirname, '../web/node_modules/puppeteer-core'));

const WAITMS = Number(process.env.MOLSPIN_WAITMS) || 120000;  // the most any awaited state may take, on two busy cores
const POLLMS = 10;
const STATUSBANDHEIGHT = 12;  // render/statusband.h: the band tools/openframe leaves out

const PAGE = path.resolve(process.env.MOLSPIN_OPENPAGE || 'build-web/molspin-open.html');
const VIEWERPAGE = path.join(path.dirname(PAGE), 'molspin.html');  // the viewer's, beside it
const OPEN = path.resolve(process.env.MOLSPIN_OPEN || 'build/molspin-open');
const OPENFRAME = path.resolve(process.env.MOLSPIN_OPENFRAME || 'build/tools/openframe');
const FIXTURES = path.resolve(__dirname, '../fixtures');
// The reader's worker script and modules, for a page given another reader (?reader=): the page's
// own, and the one whose memory is capped small (src/webreader/CMakeLists.txt).
const READERWORKER = path.resolve(__dirname, '../../src/webreader/readerworker.js');
const READER = path.resolve(process.env.MOLSPIN_READER || 'build-webreaders/reader/webreader.js');
const CAPPEDREADER = path.resolve(process.env.MOLSPIN_CAPPEDREADER || 'build-webreaders/reader/webreader-capped.js');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript' };

// The page's folder over http on a free port of the loopback; extra maps more names to files.
async function serve(extra = {}) {
  const folder = path.dirname(PAGE);
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(request.url.split('?')[0]).replace(/^\/+/, '');
    const file = extra[name] || path.join(folder, path.normalize(name));
    fs.readFile(file, (error, bytes) => {
      if (error) {
        response.writeHead(404);
        response.end();
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
      response.end(bytes);
    });
  });
  await new Promise((listening) => server.listen(0, '127.0.0.1', listening));
  server.url = `http://127.0.0.1:${server.address().port}/${path.basename(PAGE)}`;
  return server;
}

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
    args: ['--no-sandbox', '--disable-gpu'],
  });
}

function waitfor(page, condition, ...args) {
  return page.waitForFunction(condition, { polling: POLLMS, timeout: WAITMS }, ...args);
}

// Until the page's address names the file (a page that goes on to another), polled by the clock.
async function waitforaddress(page, name) {
  const deadline = Date.now() + WAITMS;
  while (path.basename(new URL(page.url()).pathname) !== name) {
    if (Date.now() > deadline) throw new Error(`the page stays at ${page.url()}, not ${name}`);
    await new Promise((done) => setTimeout(done, POLLMS));
  }
}

// The page with its script running, its reader's spare worker loading; query as the URL's. From
// disk, or from the server when one is given; through the viewer's page with viewer true.
async function openpage(browser, query = 'size=800x600', server = null, viewer = false) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 800 });
  page.on('pageerror', (error) => { page.lasterror = error; });
  const url = server ? server.url : 'file://' + PAGE;
  await page.goto((viewer ? url.replace(/[^/]*$/, path.basename(VIEWERPAGE)) : url) + '?' + query);
  // A wait in the page's document: the files page's, not the viewer's it replaces.
  if (viewer) await waitforaddress(page, path.basename(PAGE));
  await waitfor(page, () => window.molspinopen !== undefined);
  return page;
}

// Hands the files to the Open button, and waits for the program started with them to show its
// first picture (or to end without one).
async function upload(page, files) {
  const starts = await page.evaluate(() => molspinopen.starts);
  const input = await page.$('#files');
  await input.uploadFile(...files);
  await waitfor(page, (before) => molspinopen.starts > before &&
      (molspinopen.pictures > 0 || molspinopen.state === 'ended'), starts);
}

// Drops the files onto the page's frame (or the element of that id), as a file manager's drag
// would.
async function drop(page, files, target = 'frame') {
  const dropped = files.map((file) => ({ name: path.basename(file), bytes: fs.readFileSync(file).toString('base64') }));
  await page.evaluate((dropped, target) => {
    const transfer = new DataTransfer();
    for (const file of dropped)
      transfer.items.add(new File([Uint8Array.from(atob(file.bytes), (c) => c.charCodeAt(0))], file.name));
    document.getElementById(target).dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true }));
  }, dropped, target);
}

// The title once it names the scene the test waits for.
async function waittitle(page, pattern) {
  try {
    await waitfor(page, (source) => new RegExp(source).test(molspinopen.title), pattern.source);
  } catch (error) {
    const shown = await page.evaluate(() => JSON.stringify([molspinopen.title, molspinopen.lines]));
    throw new Error(`no title like ${pattern} came; the page shows ${shown}`);
  }
  return page.evaluate(() => molspinopen.title);
}

async function waitline(page, pattern) {
  await waitfor(page, (source) => molspinopen.lines.some((line) => new RegExp(source).test(line)),
    pattern.source);
  return page.evaluate((source) => molspinopen.lines.filter((line) => new RegExp(source).test(line)),
    pattern.source);
}

// The rows of the canvas whose pixels differ from the PNG's (base64), or ['size'] when the
// sizes differ.
function differingrows(page, png) {
  return page.evaluate(async (encoded) => {
    const bytes = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));
    const picture = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = document.getElementById('screen');
    if (picture.width !== canvas.width || picture.height !== canvas.height) return ['size'];
    const scratch = document.createElement('canvas');
    scratch.width = picture.width;
    scratch.height = picture.height;
    const drawn = scratch.getContext('2d');
    drawn.drawImage(picture, 0, 0);
    const want = drawn.getImageData(0, 0, picture.width, picture.height).data;
    const have = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const rows = new Set();
    for (let i = 0; i < want.length; i += 4)
      if (want[i] !== have[i] || want[i + 1] !== have[i + 1] || want[i + 2] !== have[i + 2])
        rows.add(Math.floor(i / 4 / canvas.width));
    return [...rows];
  }, png.toString('base64'));
}

// The desktop program's first window frame of the file at the size (tools/openframe), after
// the viewer's key commands typed as keys (characters), as PNG bytes.
function desktopframe(file, width, height, keys = '') {
  const out = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'molspin-open-page-')), 'frame.png');
  childprocess.execFileSync(OPENFRAME, [out, '--keys', keys, '--size', `${width}x${height}`, file]);
  return fs.readFileSync(out);
}

// What the desktop program says on standard error for the inputs, run in their folder with the
// environment's variables and env's.
function desktoplines(folder, args, env = {}) {
  const result = childprocess.spawnSync(OPEN, ['--info', ...args],
    { cwd: folder, encoding: 'utf8', env: { ...process.env, ...env } });
  return result.stderr.split('\n').filter(Boolean);
}

// The first picture drawn as the desktop's window draws it, after the same key commands: only
// the status band, which the desktop's frame here has not, differs.
async function assertdesktopfirstpicture(page, file, keys = '') {
  const size = await page.evaluate(() => {
    const canvas = document.getElementById('screen');
    return [canvas.width, canvas.height];
  });
  const rows = await differingrows(page, desktopframe(file, size[0], size[1], keys));
  assert.notDeepStrictEqual(rows, ['size']);
  assert.ok(rows.length > 0, 'the status band is drawn');
  assert.ok(rows.every((row) => row >= size[1] - STATUSBANDHEIGHT), `rows differ above the band: ${rows.slice(0, 8)}`);
}

module.exports = {
  CAPPEDREADER, FIXTURES, PAGE, READER, READERWORKER, STATUSBANDHEIGHT, VIEWERPAGE, assertdesktopfirstpicture,
  desktopframe, desktoplines, differingrows, drop, launch, openpage, serve, upload, waitfor, waitline,
  waittitle,
};
