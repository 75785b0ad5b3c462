// The WebAssembly reader under node gives, for every real file and every molecule fixture (the
// damaged ones among them) and for SMILES built in 3D, the very bytes a desktop reading child
// writes its parent: frame by frame, tag, length and payload, the doubles bit for bit. The page's
// decoder (wiremolecule.js) reads each molecule frame whole into the atoms and bonds molspin-open
// --info counts, and refuses one cut short.
// usage: node framestest.js WEBREADER.js WIREFRAMES MOLSPIN-OPEN SOURCE
'use strict';
const childprocess = require('child_process');
const fs = require('fs');
const path = require('path');

const [webreader, wireframes, molspinopen, source] = process.argv.slice(2).map((arg) => path.resolve(arg));
const {decodemoleculeframe, decodereportframe} = require(path.join(source, 'src/webreader/wiremolecule.js'));
const FOLDERS = [
  {folder: path.join(source, 'tests/fixtures/real'), skip: ['SOURCES.txt', 'expected.txt']},
  {folder: path.join(source, 'tests/fixtures/molecules'), skip: ['README.md']},
];
const SMILES = ['CN1C=NC2=C1C(=O)N(C(=O)N2C)C', 'OC(=O)C1=CC=CC=C1', 'C1CC'];
// Inputs whose molecule frames the toolkit builds otherwise in WebAssembly, and why: for them
// the frames must still be the same in number, tags and lengths, every other frame the same.
// clang-format off
const Othermolecules = {
  'bucky.xyz':                    'the same bonds in another order: the toolkit sorts atoms by z unstably to find them',
  'caox.cif':                     'the same bonds in another order: the toolkit sorts atoms by z unstably to find them',
  'adp1.cif':                     'the same atoms bit for bit, the symmetry copies in another order',
  'CN1C=NC2=C1C(=O)N(C(=O)N2C)C': 'other coordinates: the 3D builder is seeded from the clock, on the desktop too',
  'OC(=O)C1=CC=CC=C1':            'other coordinates: the 3D builder is seeded from the clock, on the desktop too',
};
// clang-format on

// Splits a byte stream into its frames: {tag, payload}.
function splitframes(bytes) {
  const frames = [];
  let at = 0;
  while (at + 5 <= bytes.length) {
    const size = bytes.readUInt32LE(at + 1);
    frames.push({tag: String.fromCharCode(bytes[at]), payload: bytes.subarray(at + 5, at + 5 + size)});
    at += 5 + size;
  }
  if (at !== bytes.length) frames.push({tag: '?', payload: bytes.subarray(at)});
  return frames;
}

// The frames as they must agree for an input of Othermolecules: molecules by length alone.
function outline(frames) {
  return frames.map(({tag, payload}) => (tag === 'M' ? {tag, payload: Buffer.from(`${payload.length}`)} : {tag, payload}));
}

// Where two frame lists part first, in words; '' when they are the same.
function describedifference(desktop, web) {
  for (let i = 0; i < Math.max(desktop.length, web.length); i++) {
    const a = desktop[i];
    const b = web[i];
    if (!a || !b) return `frame ${i}: ${a ? a.tag : 'none'} on the desktop, ${b ? b.tag : 'none'} in the web reader`;
    if (a.tag !== b.tag) return `frame ${i}: ${a.tag} on the desktop, ${b.tag} in the web reader`;
    if (!a.payload.equals(b.payload)) {
      let at = 0;
      while (at < a.payload.length && a.payload[at] === b.payload[at]) at++;
      const text = (payload) => JSON.stringify(payload.subarray(Math.max(0, at - 8), at + 24).toString('latin1'));
      return `frame ${i} (${a.tag}, ${a.payload.length} and ${b.payload.length} bytes) differs at byte ${at}: ` +
          `${text(a.payload)} against ${text(b.payload)}`;
    }
  }
  return '';
}

// What the decoder makes of the web reader's frames against the desktop's --info lines for the
// same input: each molecule's atoms and bonds by order, and its formula; '' when they agree.
function checkdecoded(frames, args, cwd) {
  const run = childprocess.spawnSync(molspinopen, ['--info', ...args], {cwd, encoding: 'utf8', maxBuffer: 1 << 30});
  const lines = run.stdout.split('\n').filter((line) => line !== '');
  const molecules = frames.filter(({tag}) => tag === 'M');
  if (molecules.length !== lines.length) return `${molecules.length} molecule frames, ${lines.length} --info lines`;
  for (const {tag, payload} of frames) {
    if (tag === 'R' && !decodereportframe(payload)) return 'a report frame not decoded';
  }
  for (let i = 0; i < molecules.length; i++) {
    const payload = molecules[i].payload;
    const molecule = decodemoleculeframe(payload);
    if (!molecule) return `molecule ${i + 1} not decoded`;
    if (decodemoleculeframe(payload.subarray(0, payload.length - 1))) return `molecule ${i + 1} decoded cut short`;
    const nb = (order) => molecule.bonds.filter((bond) => bond.order === order).length;
    const counts = `; ${molecule.atoms.length} atoms; ${molecule.bonds.length} bonds ` +
        `(${nb(1)} single, ${nb(2)} double, ${nb(3)} triple)`;
    const hill = molecule.formula.replace(/[+-]+$/, '');
    if (!lines[i].endsWith(counts) || !lines[i].includes(`; ${hill}`)) {
      return `molecule ${i + 1} decoded as ${hill}${counts}, the desktop's line ${lines[i]}`;
    }
  }
  return '';
}

async function main() {
  let collected = [];
  const reader = await require(webreader)({
    onframe: (frame) => collected.push(Buffer.from(frame)),
    print: () => {},
    printErr: () => {},
  });
  const readweb = (text, smiles) => {
    collected = [];
    reader.ccall('readinputframes', null, ['string', 'number'], [text, smiles ? 1 : 0]);
    return splitframes(Buffer.concat(collected));
  };
  const readdesktop = (args, cwd) => {
    const run = childprocess.spawnSync(wireframes, args, {cwd, maxBuffer: 1 << 30});
    if (run.status !== 0) throw new Error(`wireframes ${args.join(' ')}: exit status ${run.status}`);
    return splitframes(run.stdout);
  };
  const failures = [];
  let nbframes = 0;
  const others = [];
  const compare = (label, desktop, web, args, cwd) => {
    const decoded = checkdecoded(web, args, cwd);
    if (decoded) failures.push(`${label}: ${decoded}`);
    nbframes += desktop.length;
    let difference = describedifference(desktop, web);
    const other = Othermolecules[label.replace(/^--smiles /, '')];
    if (difference && other) {
      others.push(`${label}: ${other}`);
      difference = describedifference(outline(desktop), outline(web));
    }
    if (difference) failures.push(`${label}: ${difference}`);
    const last = web.length ? web[web.length - 1].tag : 'none';
    if (last !== 'E' && last !== 'F') failures.push(`${label}: the frames close with ${last}`);
  };
  let nbinputs = 0;
  for (const {folder, skip} of FOLDERS) {
    for (const name of fs.readdirSync(folder).sort()) {
      if (skip.includes(name)) continue;
      reader.FS.writeFile(name, fs.readFileSync(path.join(folder, name)));
      compare(name, readdesktop([name], folder), readweb(name, false), [name], folder);
      reader.FS.unlink(name);
      nbinputs++;
    }
  }
  for (const smiles of SMILES) {
    compare(`--smiles ${smiles}`, readdesktop(['--smiles', smiles], source), readweb(smiles, true),
        ['--smiles', smiles], source);
    nbinputs++;
  }
  console.log(`webframes: ${nbinputs} inputs, ${nbframes} desktop frames, ${failures.length} inputs ` +
      `differ; ${others.length} give other molecules as known:`);
  for (const other of others) console.log('  ' + other);
  for (const failure of failures) console.log('FAIL: ' + failure);
  process.exitCode = failures.length === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
