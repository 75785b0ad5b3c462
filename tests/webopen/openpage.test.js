// molspin-open's page in headless Chromium: the user's files handed to its Open button show as
// the desktop program's window draws them, a bad input costs one line in the desktop's words and the next
// one shows, and the pictures p and b keep leave the page as PNG downloads.
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { after, before, test } = require('node:test');
const driver = require('./opendriver');

const MOLECULES = path.join(driver.FIXTURES, 'molecules');
const CAFFEINE = path.join(MOLECULES, 'caffeine-v3000.sdf');
const GARBAGE = path.join(MOLECULES, 'garbage.sdf');
const ETHANOL = path.join(MOLECULES, 'ethanol.sdf');
const PROTEIN = path.join(driver.FIXTURES, 'real', '4HHB.pdb.gz');  // haemoglobin, 4,779 atoms, four chains
const HANGING = path.resolve(driver.FIXTURES, '../webreader/hangingsymmetry.cif');
const SHORTLIMIT = 2;  // seconds: the hanging reader's limit, as --timeout gives it

// The page opened from disk, as one file; a server only where it fetches files beside it.
let browser;
before(async () => { browser = await driver.launch(); });
after(async () => { await browser.close(); });

test('a molecule and a protein handed to the Open button show as molspin-open draws them', async () => {
  const page = await driver.openpage(browser);
  await driver.upload(page, [CAFFEINE]);
  assert.match(await driver.waittitle(page, /caffeine \(1\/1\)/), /^molspin-open - caffeine/);
  await driver.assertdesktopfirstpicture(page, CAFFEINE);
  // New files replace the program on show, as a new command line would; a protein shows as a
  // cartoon, its chains' secondary structure read from the file.
  await driver.upload(page, [PROTEIN]);
  await driver.waittitle(page, /DEOXYHAEMOGLOBIN/);
  await driver.assertdesktopfirstpicture(page, PROTEIN);
  assert.strictEqual(await page.evaluate(() => molspinopen.starts), 2);
  assert.strictEqual(page.lasterror, undefined);
  await page.close();
});

// Each case: the inputs in order, the page's query, the line the desktop says for the bad one,
// and the scene that shows after it.
const BADINPUTS = [
  { name: 'a damaged file', files: [GARBAGE, CAFFEINE], query: 'size=800x600', args: [] },
  { name: 'a hanging reader, ended after its limit', files: [HANGING, CAFFEINE],
    query: `size=800x600&timeout=${SHORTLIMIT}`, args: ['--timeout', String(SHORTLIMIT)] },
];
for (const bad of BADINPUTS)
  test(`${bad.name} costs one line naming it, and the next file shows`, async () => {
    const page = await driver.openpage(browser, bad.query);
    const started = Date.now();
    await driver.upload(page, bad.files);
    const [line] = driver.desktoplines(path.dirname(bad.files[0]),
      [...bad.args, path.basename(bad.files[0])]);
    assert.match(line, new RegExp('^molspin-open: ' + path.basename(bad.files[0]) + ': '));
    assert.deepStrictEqual(await driver.waitline(page, /^molspin-open: /), [line]);
    await driver.waittitle(page, /caffeine \(1\/1\)/);
    await driver.assertdesktopfirstpicture(page, CAFFEINE);
    if (bad.args.length > 0) assert.ok(Date.now() - started >= SHORTLIMIT * 1000);
    // The bad input's worker is gone; only the spare, loading for the next input, is left.
    await driver.waitfor(page, () => molspinopen.workers === 0);
    await page.close();
  });

// A reader that stops on its own once it is ready, for the files named so (crash* throw, stop* end
// quietly), the page's own otherwise.
const STOPPINGREADER = `importScripts('readerworker.js');
const read = onmessage;
let stopping = null;
onmessage = (event) => {
  stopping = /^(crash|stop)/.exec(event.data.name || '');
  read(event);
};
const post = postMessage.bind(self);
self.postMessage = (message, transfer) => {
  post(message, transfer);
  if (message.kind !== 'ready' || !stopping) return;
  if (stopping[1] === 'stop') close();
  throw new Error('the reader lost its way');
};
`;
const CAPPEDMB = 64;  // the capped reader's memory, as src/webreader/CMakeLists.txt links it

// 200,000 carbons on a grid: the toolkit's molecule for them needs more than the cap.
function writegrid(file) {
  const rows = ['200000', 'carbons on a grid'];
  for (let i = 0; i < 200000; i++)
    rows.push(`C ${(i % 40) * 1.5} ${Math.floor(i / 40) % 40 * 1.5} ${Math.floor(i / 1600) * 1.5}`);
  fs.writeFileSync(file, rows.join('\n') + '\n');
}

// Each case: the reader the page is given, the bad file, and the line the page says for it.
const STOPPEDREADERS = [
  { name: 'a reader that crashes', reader: 'stopping.js', file: 'crash.sdf',
    // The desktop's words for a crash; the page says why in its own.
    check: (line, folder) => {
      const [desktop] = driver.desktoplines(folder, ['crash.sdf'], { MOLSPIN_READER_TESTHOOK: 'crash' });
      assert.match(desktop, /^molspin-open: crash\.sdf: crashed \(signal/);
      assert.strictEqual(line, desktop.slice(0, desktop.indexOf('(') + 1) + 'Error: the reader lost its way)');
    } },
  { name: 'a reader that ends quietly', reader: 'stopping.js', file: 'stop.sdf',
    check: (line) => assert.strictEqual(line, 'molspin-open: stop.sdf: reader stopped early') },
  { name: 'a reader past its memory cap', reader: 'capped/readerworker.js', file: 'grid.xyz',
    check: (line, folder) => assert.deepStrictEqual([line],
      driver.desktoplines(folder, ['--memory-limit', String(CAPPEDMB), 'grid.xyz'])) },
];
for (const stopped of STOPPEDREADERS)
  test(`${stopped.name} costs one line naming the file, and the next file shows`, async () => {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'molspin-open-stopped-'));
    fs.writeFileSync(path.join(folder, 'stopping.js'), STOPPINGREADER);
    for (const name of ['crash.sdf', 'stop.sdf']) fs.copyFileSync(CAFFEINE, path.join(folder, name));
    writegrid(path.join(folder, 'grid.xyz'));
    const readers = await driver.serve({
      'stopping.js': path.join(folder, 'stopping.js'),
      'readerworker.js': driver.READERWORKER,
      'webreader.js': driver.READER,
      'capped/readerworker.js': driver.READERWORKER,
      'capped/webreader.js': driver.CAPPEDREADER,
    });
    try {
      const page = await driver.openpage(browser, `size=800x600&reader=${stopped.reader}`, readers);
      await driver.upload(page, [path.join(folder, stopped.file), CAFFEINE]);
      const lines = await driver.waitline(page, /^molspin-open: /);
      assert.strictEqual(lines.length, 1);
      stopped.check(lines[0], folder);
      await driver.waittitle(page, /caffeine \(1\/1\)/);
      await driver.assertdesktopfirstpicture(page, CAFFEINE);
      await driver.waitfor(page, () => molspinopen.workers === 0);
      await page.close();
    } finally {
      readers.close();
    }
  });

test('files without a molecule end the program in a line, and the next files start it again', async () => {
  const page = await driver.openpage(browser);
  await driver.upload(page, [GARBAGE]);
  assert.deepStrictEqual(await driver.waitline(page, /^molspin-open: /),
    driver.desktoplines(MOLECULES, [path.basename(GARBAGE)]));
  assert.deepStrictEqual(await page.evaluate(() => [molspinopen.state, molspinopen.pictures]), ['ended', 0]);
  await driver.upload(page, [CAFFEINE]);
  await driver.waittitle(page, /caffeine \(1\/1\)/);
  await page.close();
});

test('a lesson handed over with its files is a lesson: its bad line said, its captions shown', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'molspin-open-lesson-'));
  fs.writeFileSync(path.join(folder, 'chemistry.lesson'), [
    '# today',
    `${path.basename(CAFFEINE)} | Caffeine: in coffee and tea`,
    'a line that is no scene',
    `${path.basename(ETHANOL)} | Ethanol | style=spacefill`,
    '',
  ].join('\n'));
  for (const file of [CAFFEINE, ETHANOL]) fs.copyFileSync(file, path.join(folder, path.basename(file)));
  const files = ['chemistry.lesson', path.basename(CAFFEINE), path.basename(ETHANOL)];
  const page = await driver.openpage(browser);
  await driver.upload(page, files.map((name) => path.join(folder, name)));
  const desktop = driver.desktoplines(folder, ['chemistry.lesson']);
  assert.strictEqual(desktop.length, 1);
  assert.match(desktop[0], /^molspin-open: chemistry\.lesson:3: /);
  assert.deepStrictEqual(await driver.waitline(page, /^molspin-open: /), desktop);
  await driver.waittitle(page, /\(1\/2\)/);
  // The caption is drawn across the top, which the desktop's frame here has not.
  const rows = await driver.differingrows(page, driver.desktopframe(CAFFEINE, 800, 600));
  assert.ok(rows.some((row) => row < 20), 'the caption is drawn at the top');
  await page.keyboard.press('Space');
  await driver.waittitle(page, /\(2\/2\)/);
  await page.close();
});

test('p downloads the picture on the canvas as PNG, b one three times its size', async () => {
  const page = await driver.openpage(browser);
  await driver.upload(page, [CAFFEINE]);
  await driver.waittitle(page, /caffeine \(1\/1\)/);
  await page.keyboard.press('KeyP');
  await driver.waitfor(page, () => molspinopen.downloads.length === 1);
  assert.deepStrictEqual(await driver.waitline(page, /wrote/), ['molspin-open: wrote caffeine-1.png']);
  const picture = await page.evaluate(async () => {
    const kept = molspinopen.downloads[0];
    return { name: kept.name, bytes: Array.from(new Uint8Array(await kept.blob.arrayBuffer())) };
  });
  assert.strictEqual(picture.name, 'caffeine-1.png');
  assert.deepStrictEqual(await driver.differingrows(page, Buffer.from(picture.bytes)), []);
  await page.keyboard.press('KeyB');
  await driver.waitfor(page, () => molspinopen.downloads.length === 2);
  assert.deepStrictEqual(await page.evaluate(() => {
    const kept = molspinopen.downloads[1];
    return [kept.name, kept.width, kept.height];
  }), ['caffeine-2.png', 2400, 1800]);
  await page.close();
});

// Caffeine shown in the page: the canvas's centre, and the count of pictures it has drawn.
async function showcaffeine(page) {
  await driver.upload(page, [CAFFEINE]);
  await driver.waittitle(page, /caffeine \(1\/1\)/);
  const box = await (await page.$('#screen')).boundingBox();
  return {
    centre: [box.x + box.width / 2, box.y + box.height / 2],
    shown: () => page.evaluate(() => molspinopen.pictures),
  };
}

test('a left drag turns the molecule, the wheel zooms, and z brings the first view back', async () => {
  const page = await driver.openpage(browser);
  const { centre, shown } = await showcaffeine(page);
  let pictures = await shown();
  await page.mouse.move(centre[0], centre[1]);
  await page.mouse.down();
  await page.mouse.move(centre[0] + 120, centre[1] + 40, { steps: 6 });
  await page.mouse.up();
  await driver.waitfor(page, (before) => molspinopen.pictures > before, pictures);
  pictures = await shown();
  await page.mouse.wheel({ deltaY: -100 });
  await driver.waitfor(page, (before) => molspinopen.pictures > before, pictures);
  pictures = await shown();
  await page.keyboard.press('KeyZ');
  await driver.waitfor(page, (before) => molspinopen.pictures > before, pictures);
  await driver.assertdesktopfirstpicture(page, CAFFEINE);
  await page.close();
});

// A key pressed, and the picture it changes shown.
async function press(page, key) {
  const before = await page.evaluate(() => molspinopen.pictures);
  await page.keyboard.press(key);
  await driver.waitfor(page, (shown) => molspinopen.pictures > shown, before);
}

const canvaspixels = (page) => page.evaluate(() => document.getElementById('screen').toDataURL());

test('a resized page lays the frame out again for its new room, the turn and labels kept', async () => {
  const page = await driver.openpage(browser, '');
  await showcaffeine(page);
  await press(page, 'Numpad8');
  // Narrower and taller: a phone turned upright.
  await page.setViewport({ width: 640, height: 900 });
  await driver.waitfor(page, () => {
    const canvas = document.getElementById('screen');
    return molspinopen.resizes > 0 && molspinopen.size[0] === 640 &&
      canvas.width === molspinopen.size[0] && canvas.height === molspinopen.size[1];
  });
  const [width, height] = await page.evaluate(() => molspinopen.size);
  assert.ok(height > 800 && height < 900, `laid out for ${width}x${height}`);
  await driver.assertdesktopfirstpicture(page, CAFFEINE, '8');
  const unturned = await driver.differingrows(page, driver.desktopframe(CAFFEINE, width, height));
  assert.ok(unturned.some((row) => row < height - driver.STATUSBANDHEIGHT), 'the turn shows');
  // The labels and the status line as a page opened at that size draws them.
  await press(page, 'KeyL');
  const fresh = await driver.openpage(browser, `size=${width}x${height}`);
  await showcaffeine(fresh);
  await press(fresh, 'Numpad8');
  await press(fresh, 'KeyL');
  assert.strictEqual(await canvaspixels(page), await canvaspixels(fresh));
  assert.deepStrictEqual(await page.evaluate(() => [molspinopen.starts, molspinopen.workers]), [1, 0]);
  await fresh.close();
  await page.close();
});

test('files dropped onto the page are scenes in order, as are files handed to ?load= served', async () => {
  const page = await driver.openpage(browser);
  await driver.drop(page, [CAFFEINE, ETHANOL]);
  await driver.waittitle(page, /caffeine \(1\/2\)/);
  await page.keyboard.press('Space');
  await driver.waittitle(page, /ethanol \(2\/2\)/);
  await page.close();
  // A lesson linked beside the page brings the files its lines name.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'molspin-open-load-'));
  fs.writeFileSync(path.join(folder, 'today.lesson'),
    `${path.basename(ETHANOL)} | Ethanol\n${path.basename(CAFFEINE)} | Caffeine\n`);
  const beside = await driver.serve({
    'lessons/today.lesson': path.join(folder, 'today.lesson'),
    [`lessons/${path.basename(ETHANOL)}`]: ETHANOL,
    [`lessons/${path.basename(CAFFEINE)}`]: CAFFEINE,
  });
  // The viewer's page hands such a link to the files page, the query as it is.
  try {
    const linked = await driver.openpage(browser, 'size=800x600&load=lessons/today.lesson', beside, true);
    assert.strictEqual(path.basename(new URL(linked.url()).pathname), path.basename(driver.PAGE));
    await driver.waittitle(linked, /\(1\/2\)/);
    assert.deepStrictEqual(await linked.evaluate(() => molspinopen.arguments.slice(2)), ['lessons/today.lesson']);
    await linked.close();
  } finally {
    beside.close();
  }
  // From disk the page cannot fetch them, and says so in one line.
  const fromdisk = await driver.openpage(browser, 'size=800x600&load=lessons/today.lesson', null, true);
  assert.deepStrictEqual(await driver.waitline(fromdisk, /load/), [
    'molspin-open: ?load= fetches files beside the page, which a page opened from disk cannot: ' +
    'serve its folder over http(s), or drop the files here']);
  assert.strictEqual(await fromdisk.evaluate(() => molspinopen.starts), 0);
  await fromdisk.close();
});

test('files dropped onto the viewer\'s page open in the files page over it, the catalogue a click away', async () => {
  const viewer = await browser.newPage();
  await viewer.setViewport({ width: 1000, height: 800 });
  await viewer.goto('file://' + driver.VIEWERPAGE);
  await driver.waitfor(viewer, () => window.molspin && molspin.frames >= 1);
  await driver.drop(viewer, [CAFFEINE, ETHANOL], 'screen');
  // The window's title is the files page's once its first scene shows: the frame has loaded.
  await driver.waitfor(viewer, () => /caffeine \(1\/2\)/.test(document.title));
  const frame = await (await viewer.$('#openpage')).contentFrame();
  await driver.waittitle(frame, /caffeine \(1\/2\)/);
  await driver.assertdesktopfirstpicture(frame, CAFFEINE);
  assert.strictEqual(await frame.evaluate(() => molspinopen.starts), 1);
  // The keys are the files page's now.
  await viewer.keyboard.press('Space');
  await driver.waittitle(frame, /ethanol \(2\/2\)/);
  assert.strictEqual(await frame.$eval('#catalogue', (link) => link.target), '_top');
  await viewer.close();
});

test('a SMILES typed into the field is built in 3D as a scene', async () => {
  const page = await driver.openpage(browser);
  await page.type('#smiles', 'CCO');
  await page.click('#smilesform button');
  assert.match(await driver.waittitle(page, /CCO \(1\/1\)/), /^molspin-open - CCO/);
  await driver.waitfor(page, () => molspinopen.pictures > 0);
  await page.close();
});

test('one finger turns the molecule, two fingers pinch to zoom', async () => {
  const page = await driver.openpage(browser);
  await page.setViewport({ width: 1000, height: 800, hasTouch: true });
  const { centre, shown } = await showcaffeine(page);
  let pictures = await shown();
  await page.touchscreen.touchStart(centre[0], centre[1]);
  await page.touchscreen.touchMove(centre[0] + 150, centre[1]);
  await page.touchscreen.touchEnd();
  await driver.waitfor(page, (before) => molspinopen.pictures > before, pictures);
  const turned = await page.evaluate(() => document.getElementById('screen').toDataURL());
  // A pinch: two touch points drawn apart through the DevTools protocol.
  const session = await page.createCDPSession();
  const fingers = (spread) => [{ x: centre[0] - spread, y: centre[1], id: 1 }, { x: centre[0] + spread, y: centre[1], id: 2 }];
  pictures = await shown();
  await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(20) });
  for (const spread of [40, 80, 120])
    await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
  await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await driver.waitfor(page, (before) => molspinopen.pictures > before, pictures);
  assert.notStrictEqual(await page.evaluate(() => document.getElementById('screen').toDataURL()), turned);
  await page.close();
});
