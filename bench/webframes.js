// How soon the page has a molecule: in Debian's headless Chromium, the time from handing an
// input to a fresh reader worker (src/webreader/readframesinworker.js) to its first molecule
// frame (decoded after the clock stops), and to its last frame, for caffeine and a 5,684-atom
// protein and a file of ten models, and the share of it a fresh worker takes to load its reader;
// the median of RUNS.
// usage: node webframes.js WEBREADER.js SOURCE
'use strict';
const path = require('path');

const [webreader, source] = process.argv.slice(2).map((arg) => path.resolve(arg));
const {openpage} = require(path.join(source, 'tests/webreader/pageinbrowser.js'));
const RUNS = 5;
// Caffeine, the protein, and a file of many models, whose first shows before the rest are read.
const INPUTS = [
  'tests/fixtures/molecules/caffeine-v3000.sdf', 'tests/fixtures/real/1tii.pdb.gz',
  'tests/fixtures/real/2BEG.cif.gz',
];

const PAGE = `<!DOCTYPE html><meta charset="utf-8"><script src="readframesinworker.js"></script>
<script src="wiremolecule.js"></script>
<script>
// Milliseconds to the first molecule frame and to the closing frame, from the worker's start.
async function timeframes(name) {
  const bytes = await (await fetch(name)).arrayBuffer();
  const start = performance.now();
  let first = null;
  let nbatoms = 0;
  await readframesinworker({name: name.split('/').pop(), bytes}, (tag, payload) => {
    if (tag !== 'M' || first !== null) return;
    first = performance.now() - start;
    nbatoms = decodemoleculeframe(payload).atoms.length;
  });
  return {first, last: performance.now() - start, nbatoms};
}

// Milliseconds until a fresh worker has its reader loaded and says so, before it reads anything.
function timeready() {
  const start = performance.now();
  const worker = new Worker('readerworker.js');
  return new Promise((resolve) => {
    worker.onmessage = ({data}) => {
      if (data.kind !== 'ready') return;
      worker.terminate();
      resolve(performance.now() - start);
    };
    worker.postMessage({smiles: 'C', frames: true});
  });
}
</script>`;

// The files the page asks for, by their URL paths.
function pagefiles() {
  const files = {
    '/webreader.js': webreader,
    '/readerworker.js': path.join(source, 'src/webreader/readerworker.js'),
    '/readframesinworker.js': path.join(source, 'src/webreader/readframesinworker.js'),
    '/wiremolecule.js': path.join(source, 'src/webreader/wiremolecule.js'),
  };
  for (const input of INPUTS) files['/' + input] = path.join(source, input);
  return files;
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function main() {
  const {page, close} = await openpage(PAGE, pagefiles());
  try {
    const ready = [];
    for (let i = 0; i < RUNS; i++) ready.push(await page.evaluate(() => timeready()));
    console.log(`webframes: a fresh worker has its reader loaded after ${median(ready).toFixed(0)} ms`);
    for (const input of INPUTS) {
      const runs = [];
      for (let i = 0; i < RUNS; i++) runs.push(await page.evaluate((name) => timeframes(name), input));
      console.log(`webframes: ${path.basename(input)} (${runs[0].nbatoms} atoms): first molecule ` +
          `frame after ${median(runs.map((run) => run.first)).toFixed(0)} ms, last frame after ` +
          `${median(runs.map((run) => run.last)).toFixed(0)} ms (median of ${RUNS} fresh workers)`);
    }
  } finally {
    await close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
