// molspin-open's page: takes the user's files (dropped, opened, a folder, ?load= beside the page)
// and a SMILES, starts the program with them as its command line, reads each input in a Web
// Worker of its own for it, shows its frames on a canvas the page's size (laid out again when
// that changes), hands it the keys, the mouse and touch, and downloads the pictures it keeps.
(function () {
  'use strict';
  var MINWIDTH = 320, MINHEIGHT = 240, MAXWIDTH = 7680, MAXHEIGHT = 4320;  // as --size takes
  var INPUTFOLDER = '/in/';
  var LESSONNAME = /\.(lesson|txt)$/i;
  var params = new URLSearchParams(location.search);
  // The reader's worker: the page carries its script (the reader's module and readerworker.js)
  // and starts each worker from a Blob of it, served or opened from disk alike; ?reader=URL
  // names another worker script to start instead (the tests' readers that crash or are capped).
  var READERURL = params.get('reader') || readerblob(document.getElementById('reader'));
  var LOCKPREFIX = 'molspin-open reader ';  // a reader worker's lock, held while it lives
  var WIREFAILED = 'F';  // chemistry/moleculewire.h: a frame giving the reader's reason
  var WIREREPORT = 'R';  // and one of its report so far
  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var frame = document.getElementById('frame');
  var output = document.getElementById('output');
  var welcome = document.getElementById('welcome');

  // What the page shows of the program, for the reader of the page's state (its tests).
  var page = window.molspinopen = {
    state: 'waiting',  // then 'running' while a program runs, 'ended' after it
    starts: 0,         // programs started
    pictures: 0,       // pictures put on the canvas since the last start
    lines: [],         // every line the programs printed, in order
    title: '',
    arguments: [],     // the last program's command line
    startms: 0,        // the page's clock when the last inputs were handed over
    firstpicturems: 0, // and when their first picture was shown
    downloads: [],     // pictures kept with p or b: {name, width, height, blob}
    workers: 0,        // reader workers running now
    resizes: 0,        // new sizes handed to the running program
    size: [],          // and the size it lays its frame out for now
  };

  var run = null;      // the running program: {module, inputs, config, size}
  var waiting = null;  // inputs to start with once the running program has closed
  var spare = null;    // a worker already loading the reader, for the next input

  function print(text) {
    console.log(text);
    page.lines.push(text);
    output.hidden = false;
    output.textContent += text + '\n';
    output.scrollTop = output.scrollHeight;
  }

  function clamp(value, low, high) { return Math.max(low, Math.min(high, value)); }

  // The frame is the page's room for it, or ?size=WIDTHxHEIGHT, which fixes it.
  var asked = /^(\d+)x(\d+)$/.exec(params.get('size') || '');
  function framesize() {
    if (asked) return [Number(asked[1]), Number(asked[2])];
    return [clamp(Math.floor(frame.clientWidth), MINWIDTH, MAXWIDTH),
            clamp(Math.floor(frame.clientHeight), MINHEIGHT, MAXHEIGHT)];
  }

  // The running program lays its frame out again for the page's new room, once the room has
  // stayed the same a moment: a window dragged wider, a phone turned, the output shown below.
  var RESIZEMS = 200;
  var resizing = null;
  function followroom() {
    clearTimeout(resizing);
    resizing = setTimeout(function () {
      if (asked || !run || !run.module) return;
      var size = framesize();
      if (size[0] === run.size[0] && size[1] === run.size[1]) return;
      run.size = page.size = size;
      page.resizes++;
      run.module._pageresize(size[0], size[1]);
    }, RESIZEMS);
  }

  // The script's text is kept once, in the Blob; the element lets go of its copy.
  function readerblob(script) {
    var url = URL.createObjectURL(new Blob([script.textContent], { type: 'text/javascript' }));
    script.remove();
    return url;
  }

  function takeworker() {
    var worker = spare || new Worker(READERURL);
    spare = new Worker(READERURL);
    return worker;
  }

  // A frame of the wire's form: its tag, its payload's length in the machine's order, the payload.
  function makeframe(tag, text) {
    var payload = new TextEncoder().encode(text);
    var frame = new Uint8Array(5 + payload.length);
    frame[0] = tag.charCodeAt(0);
    new DataView(frame.buffer).setUint32(1, payload.length, true);
    frame.set(payload, 5);
    return frame.buffer;
  }

  // The program's reader for an input: a worker reads it and posts its frames as they come, and
  // they go into the pipe the program waits on (openpage/pagereader.cpp), a report kept until the
  // molecule or the end it goes with. A worker that stops on its own is said in the desktop's
  // words: as a crash when it threw, as a reader stopped early when it ended quietly (its lock
  // let go), and one the program ends is ended at once. A file the page does not have cannot be
  // opened, as on the desktop.
  function readers(module) {
    var workers = {};  // by the pipe's end the program reads them from
    function end(writefd) {
      var worker = workers[writefd];
      if (!worker) return;
      delete workers[writefd];
      worker.terminate();
      page.workers--;
    }
    module.startreader = function (writefd, text, smiles, seconds) {
      var pipe = module.FS.getStream(writefd), held = [];
      function hand(frame) {
        held.push(new Uint8Array(frame));
        if (frame.byteLength > 0 && new Uint8Array(frame)[0] === WIREREPORT.charCodeAt(0)) return;
        held.forEach(function (bytes) { module.FS.write(pipe, bytes, 0, bytes.length); });
        held = [];
      }
      var input = { timeout: seconds, frames: true, lock: LOCKPREFIX + Math.random().toString(36).slice(2) };
      if (smiles) {
        input.smiles = text;
      } else {
        input.name = text;
        try {
          input.bytes = module.FS.readFile(text).slice().buffer;
        } catch (error) {
          hand(makeframe(WIREFAILED, 'cannot open'));
          return;
        }
      }
      var worker = workers[writefd] = takeworker();
      var crashreason = 'crashed (WHY)';
      page.workers++;
      worker.onmessage = function (event) {
        if (workers[writefd] !== worker) return;
        if (event.data.kind === 'ready') {
          crashreason = event.data.crashreason;
          if (event.data.locked && navigator.locks) watchlock(input.lock, event.data.stoppedreason);
        }
        if (event.data.kind === 'frame') hand(event.data.frame);
      };
      // The worker that holds the lock once it is ready: the page gets it once the worker is gone.
      function watchlock(lock, stoppedreason) {
        navigator.locks.request(lock, function () {
          if (workers[writefd] !== worker) return;
          hand(makeframe(WIREFAILED, stoppedreason));
          end(writefd);
        }).catch(function () {});
      }
      worker.onerror = function (event) {
        event.preventDefault();
        if (workers[writefd] !== worker) return;
        var why = String(event.message || 'stopped').replace(/^Uncaught /, '');
        hand(makeframe(WIREFAILED, crashreason.replace('WHY', why)));
        end(writefd);
      };
      worker.postMessage(input, input.bytes ? [input.bytes] : []);
    };
    module.endreader = end;
    module.endreaders = function () { Object.keys(workers).forEach(end); };
  }

  function downloadpicture(name, pixels, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    picture.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    picture.toBlob(function (blob) {
      page.downloads.push({ name: name, width: width, height: height, blob: blob });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 1000);
    }, 'image/png');
  }

  // Lessons among the inputs stand for the files they were given with: those are their scenes.
  function commandline(inputs, size) {
    var args = ['--size', size[0] + 'x' + size[1]];
    if (params.get('timeout')) args.push('--timeout', params.get('timeout'));
    var lessons = inputs.filter(function (input) { return input.file && LESSONNAME.test(input.file); });
    (lessons.length > 0 ? lessons : inputs).forEach(function (input) {
      if (input.file) args.push(input.file);
      else args.push('--smiles', input.smiles);
    });
    return args;
  }

  function start(inputs) {
    var size = framesize();
    page.starts++;
    page.pictures = 0;
    page.firstpicturems = 0;
    page.state = 'running';
    page.arguments = commandline(inputs, size);
    page.size = size;
    canvas.width = size[0];
    canvas.height = size[1];
    var config = {
      arguments: page.arguments,
      print: print,
      printErr: print,
      preRun: [unpackkeycard, function (module) {
        inputs.forEach(function (input) {
          if (!input.file) return;
          var path = INPUTFOLDER + input.file;
          module.FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
          module.FS.writeFile(path, new Uint8Array(input.bytes));
        });
        // Inputs are named as given, from their folder, as on a desktop's command line there.
        module.FS.mkdirTree(INPUTFOLDER);
        module.FS.chdir(INPUTFOLDER);
      }],
      showpixels: function (pixels, width, height) {
        if (canvas.width !== width || canvas.height !== height) {
          canvas.width = width;
          canvas.height = height;
        }
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
        if (page.pictures++ === 0) page.firstpicturems = performance.now();
        canvas.hidden = false;
        welcome.hidden = true;
      },
      ontitle: function (title) {
        page.title = document.title = title;
        // In the viewer's page the window's title is that page's, which this one cannot set.
        if (window.parent !== window) window.parent.postMessage({ molspintitle: title }, '*');
      },
      downloadpicture: downloadpicture,
      onend: ended,  // the program is ending, with or without its window

      onAbort: function (reason) {
        print('molspin-open stopped: ' + reason);
        ended();
      },
    };
    readers(config);
    run = { module: null, inputs: inputs, config: config, size: size };
    createMolspinOpen(config).then(function (module) {
      if (run && run.config === config) run.module = module;
      followroom();  // the room may have changed while the module loaded
    });
  }

  function ended() {
    if (!run) return;
    run.config.endreaders();
    run = null;
    page.state = 'ended';
    if (waiting) {
      var inputs = waiting;
      waiting = null;
      start(inputs);
    } else if (page.pictures === 0) {
      canvas.hidden = true;
      welcome.hidden = false;
    }
  }

  // New inputs replace the program on show, as a new command line would.
  function show(inputs) {
    if (inputs.length === 0) return;
    if (!run) {
      start(inputs);
      return;
    }
    waiting = inputs;
    if (run.module) run.module._pageclose();
  }

  // ?load=NAME, repeatable: files beside the page; a lesson brings the files its lines name.
  function lessonsources(text) {
    return text.split(/\r?\n/).map(function (line) { return line.split('|')[0].trim(); })
        .filter(function (source) {
          return source !== '' && source[0] !== '#' && !/^smiles:/.test(source);
        });
  }

  function fetchinput(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
      return response.arrayBuffer();
    }).then(function (bytes) {
      return { file: name.replace(/^(\.\.\/|\/)+/, ''), bytes: bytes };
    }, function (error) {
      print('molspin-open: ' + name + ': cannot load (' + error.message + ')');
      return null;
    });
  }

  function loadbeside(names) {
    if (location.protocol === 'file:') {
      print('molspin-open: ?load= fetches files beside the page, which a page opened from disk cannot: ' +
            'serve its folder over http(s), or drop the files here');
      return Promise.resolve([]);
    }
    return Promise.all(names.map(fetchinput)).then(function (inputs) {
      inputs = inputs.filter(Boolean);
      var extra = [];
      inputs.forEach(function (input) {
        if (!LESSONNAME.test(input.file)) return;
        var folder = input.file.slice(0, input.file.lastIndexOf('/') + 1);
        lessonsources(new TextDecoder().decode(input.bytes)).forEach(function (source) {
          extra.push(folder + source);
        });
      });
      return Promise.all(extra.map(fetchinput)).then(function (more) {
        return inputs.concat(more.filter(Boolean));
      });
    });
  }

  document.addEventListener('keydown', function (event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.target && event.target.type === 'text') return;  // typing a SMILES
    if (page.state === 'ended' && run === null && page.pictures > 0 && !event.repeat) {
      event.preventDefault();
      show(page.lastinputs);
      return;
    }
    if (!run || !run.module) return;
    if (handpagekey(run.module, event.code, event.key) !== 0) event.preventDefault();
  });

  // The pointer in frame pixels.
  function place(event) {
    var box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
            Math.floor((event.clientY - box.top) * canvas.height / box.height)];
  }

  function mousebutton(button, down, at) {
    if (run && run.module) run.module._pagemousebutton(button, down ? 1 : 0, at[0], at[1]);
  }

  // Touch: one finger is the left button (turns, a tap picks), two are the right button at
  // their middle (moves) and their spread the wheel (pinch zooms).
  var touches = {};
  var PINCHSTEP = 1.1;  // a spread this many times wider, or narrower, is one notch
  var pinch = null;     // {spread} while two fingers are down

  function fingers() { return Object.keys(touches).map(function (id) { return touches[id]; }); }

  function middle(points) { return [(points[0][0] + points[1][0]) / 2, (points[0][1] + points[1][1]) / 2]; }

  function spread(points) { return Math.hypot(points[0][0] - points[1][0], points[0][1] - points[1][1]); }

  function touchchanged(before, after) {
    var points = fingers();
    if (before === 1) mousebutton(0, false, points[0] || after);
    if (before === 2) mousebutton(2, false, middle(pinch.points));
    pinch = null;
    if (points.length === 1) mousebutton(0, true, points[0]);
    if (points.length === 2) {
      pinch = { spread: spread(points), points: points };
      mousebutton(2, true, middle(points));
    }
  }

  canvas.addEventListener('pointerdown', function (event) {
    canvas.focus();
    canvas.setPointerCapture(event.pointerId);
    event.preventDefault();
    var at = place(event);
    if (event.pointerType === 'touch') {
      var before = fingers().length;
      touches[event.pointerId] = at;
      touchchanged(before, at);
      return;
    }
    mousebutton(event.button, true, at);
  });
  canvas.addEventListener('pointermove', function (event) {
    if (!run || !run.module) return;
    var at = place(event);
    if (event.pointerType === 'touch') {
      if (!touches[event.pointerId]) return;
      touches[event.pointerId] = at;
      var points = fingers();
      if (points.length === 2 && pinch) {
        var now = spread(points);
        while (now > pinch.spread * PINCHSTEP) { run.module._pagemousewheel(1); pinch.spread *= PINCHSTEP; }
        while (now < pinch.spread / PINCHSTEP) { run.module._pagemousewheel(-1); pinch.spread /= PINCHSTEP; }
        pinch.points = points;
        at = middle(points);
      }
      if (points.length > 2) return;
    }
    run.module._pagemousemove(at[0], at[1]);
  });
  function pointerup(event) {
    var at = place(event);
    if (event.pointerType === 'touch') {
      if (!touches[event.pointerId]) return;
      var before = fingers().length;
      touches[event.pointerId] = at;
      if (before === 2 && pinch) pinch.points = fingers();
      delete touches[event.pointerId];
      touchchanged(before, at);
      return;
    }
    mousebutton(event.button, false, at);
  }
  canvas.addEventListener('pointerup', pointerup);
  canvas.addEventListener('pointercancel', pointerup);
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  canvas.addEventListener('wheel', function (event) {
    event.preventDefault();
    if (run && run.module && event.deltaY !== 0) run.module._pagemousewheel(event.deltaY < 0 ? 1 : -1);
  }, { passive: false });

  // From the moment the files are handed over (dropped, picked, fetched).
  function showinputs(promise) {
    page.startms = performance.now();
    promise.then(function (inputs) {
      canvas.focus();  // the keys are the program's again
      page.lastinputs = inputs;
      show(inputs);
    });
  }

  document.getElementById('files').addEventListener('change', function (event) {
    showinputs(takefiles(event.target.files));
  });
  document.getElementById('folder').addEventListener('change', function (event) {
    showinputs(takefiles(event.target.files));
  });
  document.getElementById('smilesform').addEventListener('submit', function (event) {
    event.preventDefault();
    var smiles = document.getElementById('smiles').value.trim();
    if (smiles !== '') showinputs(Promise.resolve([{ smiles: smiles }]));
  });
  frame.addEventListener('dragover', function (event) {
    event.preventDefault();
    frame.classList.add('dropping');
  });
  frame.addEventListener('dragleave', function () { frame.classList.remove('dropping'); });
  frame.addEventListener('drop', function (event) {
    event.preventDefault();
    frame.classList.remove('dropping');
    showinputs(takedrop(event.dataTransfer));
  });

  new ResizeObserver(followroom).observe(frame);

  // Inputs the viewer's page was given, posted to this page in its frame as takedrop gives them:
  // {molspininputs: [{file, bytes}]}.
  window.addEventListener('message', function (event) {
    if (event.source !== window.parent || !event.data || !Array.isArray(event.data.molspininputs)) return;
    showinputs(Promise.resolve(event.data.molspininputs));
  });

  spare = new Worker(READERURL);  // loading while the user picks the files
  var loads = params.getAll('load');
  if (loads.length > 0) showinputs(loadbeside(loads));
})();
