// The web reader's worker in headless Chromium: each input's lines are the desktop's
// (molspin-open --info, the same limits given to both), a reader that hangs (the toolkit's CIF
// reader on a damaged symmetry operation) is ended after its limit and said in one line naming
// the file, one that grows past the module's memory cap says so, and the inputs after them are
// still read.
// usage: node workertest.js WEBREADER.js WEBREADER-CAPPED.js MOLSPIN-OPEN SOURCE
'use strict';
const childprocess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [webreader, cappedreader, molspinopen, source] =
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

// In order: a hanging reader and one past its memory between good inputs, then a damaged file
// and a compressed one.
const INPUTS = [
  {folder: MOLECULES, name: 'caffeine-v3000.sdf'},
  {folder: HERE, name: 'hangingsymmetry.cif', hangs: true},
  {folder: MOLECULES, name: 'three.mol2'},
  {folder: WORK, name: 'grid.xyz', capped: true},
  {folder: MOLECULES, name: 'truncated.sdf'},
  {folder: MOLECULES, name: 'ethanol.sdf.gz'},
  {smiles: 'CN1C=NC2=C1C(=O)N(C(=O)N2C)C'},
];

const PAGE = `<!DOCTYPE html><meta charset="utf-8"><script src="readinworker.js"></script>
<script>
// Each input read in its own worker, one after the other, with what it said and how long it took.
async function readall(inputs, timeout) {
  const results = [];
  for (const input of inputs) {
    const message = input.smiles !== undefined ? {smiles: input.smiles, timeout}
        : {name: input.name, bytes: await (await fetch('input/' + input.name)).arrayBuffer(), timeout};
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

function serve() {
  const worker = path.join(source, 'src/webreader/readerworker.js');
  const files = {
    '/webreader.js': webreader,
    '/readerworker.js': worker,
    '/capped/webreader.js': cappedreader,
    '/capped/readerworker.js': worker,
    '/readinworker.js': path.join(source, 'src/webreader/readinworker.js'),
  };
  for (const input of INPUTS) {
    if (input.name) files['/input/' + input.name] = path.join(input.folder, input.name);
  }
  const server = http.createServer((request, response) => {
    if (request.url === '/page.html') {
      response.writeHead(200, {'Content-Type': 'text/html'});
      response.end(PAGE);
    } else if (files[request.url]) {
      const type = request.url.endsWith('.js') ? 'text/javascript' : 'application/octet-stream';
      response.writeHead(200, {'Content-Type': type});
      response.end(fs.readFileSync(files[request.url]));
    } else {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// What the desktop says for the same input under the same limit.
function readondesktop(input) {
  const args = ['--info', '--timeout', String(TIMEOUT)];
  if (input.capped) args.push('--memory-limit', String(CAPPEDMB));
  args.push(...(input.smiles !== undefined ? ['--smiles', input.smiles] : [input.name]));
  const run = childprocess.spawnSync(molspinopen, args, {cwd: input.folder || source, encoding: 'utf8'});
  const lines = (text) => text.split('\n').filter((line) => line !== '');
  return {lines: lines(run.stdout), reports: lines(run.stderr), status: run.status};
}

function check(failures, condition, text) {
  if (!condition) failures.push(text);
}

async function main() {
  const server = await serve();
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    // Chromium's sandbox refuses to start as root.
    args: ['--disable-gpu', ...(process.getuid() === 0 ? ['--no-sandbox'] : [])],
  });
  const failures = [];
  try {
    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/page.html`);
    const results = await page.evaluate((inputs, timeout) => readall(inputs, timeout),
        INPUTS.map(({name, smiles, capped}) => ({name, smiles, capped})), TIMEOUT);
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
    console.log(`webworker: ${INPUTS.length} inputs read in workers, ${failures.length} differ`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(WORK, {recursive: true, force: true});
  }
  for (const failure of failures) console.log('FAIL: ' + failure);
  process.exitCode = failures.length === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
