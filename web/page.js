// The page around the viewer: starts it, shows its frames and what it prints, hands it the keys,
// fits the canvas to the window, and after q or Esc starts it again at the next key. The user's
// own files are the files page's, beside it: ?load= goes there, and files dropped here open in
// it over the viewer.
(function () {
  'use strict';
  var FRAMEWIDTH = 800, FRAMEHEIGHT = 600;
  var OPENPAGE = 'molspin-open.html';
  if (new URLSearchParams(location.search).has('load')) {
    location.replace(OPENPAGE + location.search);
    return;
  }
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var output = document.getElementById('output');
  var ended = document.getElementById('ended');
  var viewer = null;  // the running viewer's module; null before it runs and once it has ended

  // What the page shows of the viewer, for the reader of the page's state (its tests).
  var page = window.molspin = {
    state: 'loading',  // then 'running', 'ended'
    starts: 0,         // viewers started, the first included
    frames: 0,         // frames shown since the last start, the key card first
    pictures: 0,       // of those, the ones that changed the canvas
    steps: 0,          // ticks of the retrace clock the loop has passed since the last start
    keys: [],          // the key codes handed to the viewer, in order
    title: '',
    fitted: '',        // the window the canvas was last fitted to, as WIDTHxHEIGHT@RATIO
    keycardms: 0,      // the page's clock when the first key card was shown
  };

  function print(text) {
    console.log(text);
    output.hidden = false;
    output.textContent += text + '\n';
    output.scrollTop = output.scrollHeight;
    fit();
  }

  // Whole multiples of the frame, in the display's own pixels, are drawn crisp; a window too
  // small for the frame gets it scaled down smoothly.
  function fit() {
    var ratio = window.devicePixelRatio || 1;
    var width = window.innerWidth, height = window.innerHeight - (output.hidden ? 0 : output.offsetHeight);
    var whole = Math.floor(Math.min(width * ratio / FRAMEWIDTH, height * ratio / FRAMEHEIGHT));
    var scale = whole >= 1 ? whole / ratio : Math.min(width / FRAMEWIDTH, height / FRAMEHEIGHT);
    canvas.style.width = FRAMEWIDTH * scale + 'px';
    canvas.style.height = FRAMEHEIGHT * scale + 'px';
    canvas.style.imageRendering = whole >= 1 ? 'pixelated' : 'auto';
    page.fitted = window.innerWidth + 'x' + window.innerHeight + '@' + ratio;
  }

  function start() {
    page.starts++;
    page.frames = 0;
    page.pictures = 0;
    page.steps = 0;
    page.state = 'running';
    ended.hidden = true;
    createMolspin({
      print: print,
      printErr: print,
      preRun: [unpackkeycard],
      onAbort: function (reason) { print('molspin stopped: ' + reason); },
      showpixels: function (pixels, width, height) {
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
        page.pictures++;
      },
      onframe: function () {
        page.frames++;
        if (page.keycardms === 0) page.keycardms = performance.now();
      },
      onloopstep: function () { page.steps++; },
      ontitle: function (title) { page.title = document.title = title; },
      onend: function () {
        viewer = null;
        page.state = 'ended';
        ended.hidden = false;
      },
    }).then(function (module) {
      if (page.state === 'running') viewer = module;
    });
  }

  // Keys with Ctrl, Alt or the system key are the browser's; the viewer has no use for them.
  document.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (page.state === 'ended') {
      event.preventDefault();
      if (!event.repeat) start();  // a held q repeats: its repeats start nothing
      return;
    }
    if (!viewer) return;
    var keycode = handpagekey(viewer, event.code, event.key);
    if (keycode === 0) return;
    page.keys.push(keycode);
    event.preventDefault();
  });
  canvas.addEventListener('mousedown', function () { canvas.focus(); });

  // The files page in a frame over the whole window, handed the dropped files and folders once it
  // has loaded (a message, which reaches it from disk as well as served); drops after that are
  // its own.
  function openfiles(inputs) {
    var frame = document.createElement('iframe');
    frame.id = 'openpage';
    frame.src = OPENPAGE;
    frame.addEventListener('load', function () {
      frame.contentWindow.postMessage({ molspininputs: inputs }, '*',
                                      inputs.map(function (input) { return input.bytes; }));
      frame.focus();
    }, { once: true });
    document.body.appendChild(frame);
  }
  window.addEventListener('message', function (event) {
    var frame = document.getElementById('openpage');
    if (frame && event.source === frame.contentWindow && event.data && typeof event.data.molspintitle === 'string')
      document.title = event.data.molspintitle;
  });
  document.addEventListener('dragover', function (event) { event.preventDefault(); });
  document.addEventListener('drop', function (event) {
    event.preventDefault();
    if (document.getElementById('openpage')) return;
    takedrop(event.dataTransfer).then(function (inputs) {
      if (inputs.length > 0 && !document.getElementById('openpage')) openfiles(inputs);
    });
  });
  window.addEventListener('resize', fit);
  // The display's pixels a page pixel change without a resize when the window moves to another
  // display: a query for the present ratio says when it no longer holds.
  (function followratio() {
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    query.addEventListener('change', function () { fit(); followratio(); }, { once: true });
  })();
  fit();
  canvas.focus();
  start();
})();
