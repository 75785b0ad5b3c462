// Reading one input in a Web Worker of its own (readerworker.js) under the desktop's limit: a
// reader whose next molecule is later than the limit is ended and said in one line, as is one
// that stops on its own (a toolkit's abort, memory past the module's cap).
// readinworker(input, handlers[, workerurl]): input as readerworker.js takes it; handlers.line
// and handlers.report get the --info lines and the report lines as they come. Resolves to
// molspin-open's exit status, or -1 for a reader that was ended or stopped.
'use strict';

function readinworker(input, handlers, workerurl = 'readerworker.js') {
  return new Promise((resolve) => {
    const worker = new Worker(workerurl);
    let timer = null;
    let ready = null;
    const end = (status) => {
      clearTimeout(timer);
      worker.terminate();
      resolve(status);
    };
    // The limit runs from the reader's start and again from each molecule it gives.
    const arm = () => {
      clearTimeout(timer);
      timer = setTimeout(() => {
        handlers.report(ready.timeoutline);
        end(-1);
      }, ready.seconds * 1000);
    };
    worker.onmessage = ({data}) => {
      if (data.kind === 'ready') {
        ready = data;
        arm();
      } else if (data.kind === 'line') {
        handlers.line(data.text);
        arm();
      } else if (data.kind === 'report') {
        handlers.report(data.text);
      } else if (data.kind === 'done') {
        end(data.status);
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      const why = String(event.message || 'stopped').replace(/^Uncaught /, '');
      const name = input.smiles !== undefined ? input.smiles : input.name;
      handlers.report(ready ? ready.crashline.replace('WHY', why) : `molspin-open: ${name}: ${why}`);
      end(-1);
    };
    worker.postMessage(input, input.bytes ? [input.bytes] : []);
  });
}
