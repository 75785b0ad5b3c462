// The page's reader in a Web Worker, one input a worker: the page ends the worker when its next
// molecule is late, so a toolkit that hangs or grows costs only its input.
// In: one message, {name, bytes} for a file (bytes: an ArrayBuffer, gzip-compressed or not) or
// {smiles}, with timeout (seconds) to replace the desktop's limit, frames: true for the
// molecules themselves in place of the --info lines, and lock: a name for a Web Lock the worker
// holds while it lives, whose release tells the page that it is gone, however it ended.
// Out, in order: {kind: 'ready', seconds, timeoutline, crashline, timeoutreason, crashreason,
// stoppedreason, locked} once the reader is loaded (the limit to hold it to, the lines and
// reasons to say if it has to be ended or ends on its own, WHY standing for why it stopped, and
// whether it holds the lock, which a context without Web Locks cannot); {kind: 'line', text} for each molecule's --info
// line and {kind: 'report', text} for each line the desktop writes on standard error, as they
// come, or with frames {kind: 'frame', frame} for each frame a desktop reading child writes its
// parent (an ArrayBuffer of its own, moleculewire.h's form), as it is made; {kind: 'done',
// status} with molspin-open's exit status (0 after frames).
'use strict';
// The files page starts this script after the module in one text; elsewhere it is beside it.
if (typeof createwebreader !== 'function') importScripts('webreader.js');

const loading = createwebreader({
  print: (text) => postMessage({kind: 'line', text}),
  printErr: (text) => postMessage({kind: 'report', text}),
  onframe: (frame) => postMessage({kind: 'frame', frame}, [frame]),
});

// Puts a file's bytes into the module's file system under its name, folders and all.
function placefile(reader, name, bytes) {
  const slash = name.lastIndexOf('/');
  if (slash > 0) reader.FS.mkdirTree(name.slice(0, slash));
  reader.FS.writeFile(name, new Uint8Array(bytes));
}

// A failure inside the module (a toolkit's abort, memory refused at the cap) is thrown out of a
// timer, where it becomes the worker's error event that readinworker says, rather than a
// rejected promise nobody hears until the time limit.
onmessage = (event) => {
  readinput(event.data).catch((error) => setTimeout(() => {
    throw error;
  }));
};

// Resolves to true once the lock of that name is held, which is let go only as the worker ends;
// to false if it cannot be had.
function holdlock(name) {
  if (!name || !navigator.locks) return Promise.resolve(false);
  return new Promise((held) => navigator.locks.request(name, () => {
    held(true);
    return new Promise(() => {});
  }).catch(() => held(false)));
}

async function readinput(input) {
  const reader = await loading;
  const locked = await holdlock(input.lock);
  const smiles = input.smiles !== undefined;
  const text = smiles ? input.smiles : input.name;
  const seconds = input.timeout || reader.ccall('readertimeout', 'number', [], []);
  postMessage({
    kind: 'ready',
    seconds,
    timeoutline: reader.ccall('formattimeoutline', 'string', ['string', 'number'], [text, seconds]),
    crashline: reader.ccall('formatcrashline', 'string', ['string', 'string'], [text, 'WHY']),
    timeoutreason: reader.ccall('formattimeoutreason', 'string', ['number'], [seconds]),
    crashreason: reader.ccall('formatcrashreason', 'string', ['string'], ['WHY']),
    stoppedreason: reader.ccall('formatstoppedreason', 'string', [], []),
    locked,
  });
  if (!smiles) placefile(reader, text, input.bytes);
  let status = 0;
  if (input.frames) {
    reader.ccall('readinputframes', null, ['string', 'number'], [text, smiles ? 1 : 0]);
  } else {
    status = reader.ccall('printinputinfo', 'number', ['string', 'number'], [text, smiles ? 1 : 0]);
  }
  postMessage({kind: 'done', status});
}
