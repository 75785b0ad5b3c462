// The web reader's worker in headless Chromium: each input's lines are the desktop's
// (molspin-open --info, the same limits given to both), a reader that hangs (the toolkit's CIF
// reader on a damaged symmetry operation) is ended after its limit and said in one line naming
// the file, one that grows past the module's memory cap says so, and the inputs after them are
// still read.
// Then the same worker handing over the molecules themselves: each input's frames are the ones a
// desktop reading child writes (wireframes), caffeine's molecule frame right after its first
// report, and a reader that is ended closes its frames with the desktop's reason.
// usage: node workertest.js WEBREADER.js WEBREADER-CAPPED.js MOLSPIN-OPEN WIREFRAMES SOURCE
'use strict';
const childprocess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {openpage} = require('./pageinbrowser.js');

const [webreader, cappedreader, molspinopen, wireframes, source] =
    process.argv.slice(2).map((arg) => path.resolve(arg));
const MOLECULES = path.join(source, 'tests/fixtures/molecules');
const HERE = path.join(source, 'tests/webreader');
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'webworker-'));
// Shorter than the desktop's default, for both readers: the hanging file waits for it.
const TIMEOUT = 3;
// The capped reader's memory, as src/webreader/CMakeLists.txt links it: the desktop's reader
// gets the same limit.
const CAPPEDMB = 64;

// 200,000 carbons on a grid: the toolkit's molecule for them needs more than the cap.
function writegrid(file) {
  const rows = ['200000', 'carbons on a grid'];
  for (let i = 0; i < 200000; i++) {
    rows.push(`C ${(i % 40) * 1.5} ${Math.floor(i / 40) % 40 * 1.5} ${Math.floor(i / 1600) * 1.5}`);
  }
  fs.writeFileSync(file, rows.join('\n') + '\n');
}
writegrid(path.join(WORK, 'grid.xyz'));

// The real files from Debian's packages, each read in the page's worker as the desktop reads it,
// under the usual time limit (the short one could end a large protein on busy cores).
const REAL = path.join(source, 'tests/fixtures/real');
const REALINPUTS = fs.readdirSync(REAL).filter((name) => !name.endsWith('.txt')).sort()
    .map((name) => ({folder: REAL, name, usual: true}));

// In order: a hanging reader and one past its memory between good inputs, then a damaged file
// and a compressed one, then the real files.
const INPUTS = [
  {folder: MOLECULES, name: 'caffeine-v3000.sdf'},
  {folder: HERE, name: 'hangingsymmetry.cif', hangs: true},
  {folder: MOLECULES, name: 'three.mol2'},
  {folder: WORK, name: 'grid.xyz', capped: true},
  {folder: MOLECULES, name: 'truncated.sdf'},
  {folder: MOLECULES, name: 'ethanol.sdf.gz'},
  {smiles: 'CN1C=NC2=C1C(=O)N(C(=O)N2C)C'},
  ...REALINPUTS,
];

// For the frames, in order: the hanging reader between good inputs, then one past its memory.
const FRAMEINPUTS = [
  {folder: MOLECULES, name: 'caffeine-v3000.sdf'},
  {folder: HERE, name: 'hangingsymmetry.cif', hangs: true},
  {folder: MOLECULES, name: 'three.mol2'},
  {folder: MOLECULES, name: 'ethanol.sdf.gz'},
  {folder: WORK, name: 'grid.xyz', capped: true},
];

const PAGE = `<!DOCTYPE html><meta charset="utf-8"><script src="readinworker.js"></script>
<script src="readframesinworker.js"></script>
<script>
async function makemessage(input, timeout) {
  return input.smiles !== undefined ? {smiles: input.smiles, timeout}
      : {name: input.name, bytes: await (await fetch('input/' + input.name)).arrayBuffer(), timeout};
}

// Each input's frames as readeachinworker gives them, a frame's payload as a list of bytes: the
// page's inputs in one go, then the capped ones in workers whose reader has the small cap.
async function readallframes(inputs, timeout) {
  const results = inputs.map(() => ({frames: []}));
  for (const capped of [false, true]) {
    const chosen = inputs.map((input, i) => i).filter((i) => !!inputs[i].capped === capped);
    const messages = [];
    for (const i of chosen) messages.push(await makemessage(inputs[i], timeout));
    await readeachinworker(messages, (index, tag, payload) => {
      results[chosen[index]].frames.push({tag, payload: Array.from(payload)});
    }, capped ? 'capped/readerworker.js' : 'readerworker.js');
  }
  return results;
}

// Each input read in its own worker, one after the other, with what it said and how long it took.
async function readall(inputs, timeout) {
  const results = [];
  for (const input of inputs) {
    const message = await makemessage(input, input.usual ? 0 : timeout);
    const result = {lines: [], reports: []};
    const start = performance.now();
    result.status = await readinworker(message, {
      line: (text) => result.lines.push(text),
      report: (text) => result.reports.push(text),
    }, input.capped ? 'capped/readerworker.js' : 'readerworker.js');
    result.ms = performance.now() - start;
    results.push(result);
  }
  return results;
}
</script>`;

// The files the page asks for, by their URL paths.
function pagefiles() {
  const worker = path.join(source, 'src/webreader/readerworker.js');
  const files = {
    '/webreader.js': webreader,
    '/readerworker.js': worker,
    '/capped/webreader.js': cappedreader,
    '/capped/readerworker.js': worker,
    '/readinworker.js': path.join(source, 'src/webreader/readinworker.js'),
    '/readframesinworker.js': path.join(source, 'src/webreader/readframesinworker.js'),
  };
  for (const input of [...INPUTS, ...FRAMEINPUTS]) {
    if (input.name) files['/input/' + input.name] = path.join(input.folder, input.name);
  }
  return files;
}

// What the desktop says for the same input under the same limit.
function readondesktop(input) {
  const args = ['--info', ...(input.usual ? [] : ['--timeout', String(TIMEOUT)])];
  if (input.capped) args.push('--memory-limit', String(CAPPEDMB));
  args.push(...(input.smiles !== undefined ? ['--smiles', input.smiles] : [input.name]));
  const run = childprocess.spawnSync(molspinopen, args, {cwd: input.folder || source, encoding: 'utf8'});
  const lines = (text) => text.split('\n').filter((line) => line !== '');
  return {lines: lines(run.stdout), reports: lines(run.stderr), status: run.status};
}

function check(failures, condition, text) {
  if (!condition) failures.push(text);
}

// The frames a desktop reading child writes for the file, each {tag, payload as a list of bytes}.
function readframesondesktop(input) {
  const run = childprocess.spawnSync(wireframes, [input.name], {cwd: input.folder, maxBuffer: 1 << 30});
  const frames = [];
  for (let at = 0; at + 5 <= run.stdout.length;) {
    const size = run.stdout.readUInt32LE(at + 1);
    frames.push({tag: String.fromCharCode(run.stdout[at]), payload: Array.from(run.stdout.subarray(at + 5, at + 5 + size))});
    at += 5 + size;
  }
  return frames;
}

// The frames of each input as the page had them: the desktop's, and for a reader that was ended
// one failure frame whose reason ends the desktop's line for the same input and limits.
function checkframes(failures, results) {
  FRAMEINPUTS.forEach((input, i) => {
    const frames = results[i].frames;
    const tags = frames.map(({tag}) => tag).join('');
    if (input.hangs || input.capped) {
      const reason = frames.length ? Buffer.from(frames[frames.length - 1].payload).toString() : '';
      const desktop = readondesktop(input).reports;
      check(failures, tags === 'F' && desktop.length === 1 && reason !== '' && desktop[0].endsWith(': ' + reason),
          `${input.name}: frames ${tags} closing with "${reason}", the desktop's line ${JSON.stringify(desktop)}`);
      return;
    }
    check(failures, JSON.stringify(frames) === JSON.stringify(readframesondesktop(input)),
        `${input.name}: frames ${tags} are not the desktop's`);
  });
  const caffeine = results[0].frames.map(({tag}) => tag).join('');
  check(failures, caffeine === 'RMRE', `caffeine-v3000.sdf: frames ${caffeine}, not its molecule after its report`);
}

async function main() {
  const {page, close} = await openpage(PAGE, pagefiles());
  const failures = [];
  try {
    // One call an input, so no call nears the browser protocol's own time limit on busy cores.
    const results = [];
    for (const {name, smiles, capped, usual} of INPUTS) {
      results.push(...await page.evaluate((inputs, timeout) => readall(inputs, timeout),
          [{name, smiles, capped, usual}], TIMEOUT));
    }
    INPUTS.forEach((input, i) => {
      const label = input.name || input.smiles;
      const desktop = readondesktop(input);
      const web = results[i];
      const same = (a, b) => JSON.stringify(a) === JSON.stringify(b);
      check(failures, same(web.lines, desktop.lines),
          `${label}: lines ${JSON.stringify(web.lines)}, the desktop's ${JSON.stringify(desktop.lines)}`);
      check(failures, same(web.reports, desktop.reports),
          `${label}: reports ${JSON.stringify(web.reports)}, the desktop's ${JSON.stringify(desktop.reports)}`);
      if (input.capped) {
        check(failures, web.reports.length === 1 && web.reports[0].includes('ran out of memory'),
            `${label}: not one line saying the memory ran out`);
      }
      if (input.hangs) {
        check(failures, web.status === -1 && web.reports.length === 1 &&
            web.reports[0].includes(input.name) && web.ms >= TIMEOUT * 1000,
            `${label}: not ended after its limit as one line (${web.ms.toFixed(0)} ms)`);
      } else {
        check(failures, web.status === desktop.status,
            `${label}: status ${web.status}, the desktop's ${desktop.status}`);
      }
    });
    const framed = await page.evaluate((inputs, timeout) => readallframes(inputs, timeout),
        FRAMEINPUTS.map(({name, capped}) => ({name, capped})), TIMEOUT);
    checkframes(failures, framed);
    console.log(`webworker: ${INPUTS.length} inputs read in workers, ${FRAMEINPUTS.length} as ` +
        `frames, ${failures.length} differ`);
  } finally {
    await close();
    fs.rmSync(WORK, {recursive: true, force: true});
  }
  for (const failure of failures) console.log('FAIL: ' + failure);
  process.exitCode = failures.length === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
