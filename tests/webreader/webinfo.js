// molspin-open --info under node, read by the WebAssembly reader: each FILE's bytes are put into
// the module's file system under the name given, then read; lines on stdout, reports on stderr.
// usage: node webinfo.js WEBREADER.js [--info] [--smiles SMILES | FILE]...   (--info as the
// desktop takes it, for scripts that run either)
'use strict';
const fs = require('fs');
const path = require('path');

async function main() {
  const [readerpath, ...args] = process.argv.slice(2);
  const inputs = args.filter((arg) => arg !== '--info');
  const createwebreader = require(path.resolve(readerpath));
  const reader = await createwebreader({
    print: (line) => process.stdout.write(line + '\n'),
    printErr: (line) => process.stderr.write(line + '\n'),
  });
  let status = 2;
  for (let i = 0; i < inputs.length; i++) {
    const smiles = inputs[i] === '--smiles';
    const text = smiles ? inputs[++i] : inputs[i];
    if (!smiles && fs.existsSync(text)) {
      const folder = path.posix.dirname(text);
      if (folder !== '.') reader.FS.mkdirTree(folder);
      reader.FS.writeFile(text, fs.readFileSync(text));
    }
    const one = reader.ccall('printinputinfo', 'number', ['string', 'number'], [text, smiles ? 1 : 0]);
    if (one === 0) status = 0;
  }
  process.exitCode = status;
}

main();
