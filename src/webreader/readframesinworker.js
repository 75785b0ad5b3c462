// The molecules of the page's inputs, each input read in a Web Worker of its own
// (readerworker.js) as the frames a desktop reading child writes its parent, under the
// desktop's limits: a reader whose next molecule is later than the limit, or that stops on its
// own (a toolkit's abort, memory past the module's cap), is ended, and its frames close with a
// failure frame giving the desktop's one-line reason.
// readframesinworker(input, onframe[, workerurl]): input as readerworker.js takes it (without
// frames, which this sets); onframe(tag, payload) gets each frame as it arrives, tag its one
// letter ('R' report, 'M' molecule, 'E' end, 'F' failure) and payload a Uint8Array laid out as
// src/chemistry/moleculewire.cpp writes it (an 'F' payload is the reason in UTF-8). Resolves
// once the closing 'E' or 'F' frame has been given.
// readeachinworker(inputs, onframe[, workerurl]): the inputs one after the other, onframe(index,
// tag, payload) as above.
'use strict';

// A frame is its tag byte, its payload's length (32 bits, little-endian as in WebAssembly) and
// the payload.
const FRAMEHEADER = 5;

function readframesinworker(input, onframe, workerurl = 'readerworker.js') {
  return new Promise((resolve) => {
    const worker = new Worker(workerurl);
    let timer = null;
    let ready = null;
    const end = () => {
      clearTimeout(timer);
      worker.terminate();
      resolve();
    };
    const fail = (reason) => {
      onframe('F', new TextEncoder().encode(reason));
      end();
    };
    // The limit runs from the reader's start and again from each molecule it gives.
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => fail(ready.timeoutreason), ready.seconds * 1000);
    };
    const take = (frame) => {
      const bytes = new Uint8Array(frame);
      const tag = String.fromCharCode(bytes[0]);
      onframe(tag, bytes.subarray(FRAMEHEADER));
      if (tag === 'M') arm();
      if (tag === 'E' || tag === 'F') end();
    };
    worker.onmessage = ({data}) => {
      if (data.kind === 'ready') {
        ready = data;
        arm();
      } else if (data.kind === 'frame') {
        take(data.frame);
      } else if (data.kind === 'done') {
        // Only a stream cut short gets here: a closing frame has already ended the worker.
        fail(ready.crashreason.replace('WHY', 'no end of its molecules'));
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      const why = String(event.message || 'stopped').replace(/^Uncaught /, '');
      fail(ready ? ready.crashreason.replace('WHY', why) : why);
    };
    worker.postMessage({...input, frames: true}, input.bytes ? [input.bytes] : []);
  });
}

async function readeachinworker(inputs, onframe, workerurl = 'readerworker.js') {
  for (let index = 0; index < inputs.length; index++) {
    await readframesinworker(inputs[index], (tag, payload) => onframe(index, tag, payload), workerurl);
  }
}
