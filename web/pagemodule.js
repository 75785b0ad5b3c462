// What both pages do with their module, before either page's own script: the start-up picture
// unpacked into its file system, the keys handed to it, and the user's files taken.
'use strict';

// The start-up picture, carried compressed (keycard.js), is put where the program looks for it.
function unpackkeycard(module) {
  module.addRunDependency('keycard');
  var packed = Uint8Array.from(atob(MOLSPINKEYCARD), function (c) { return c.charCodeAt(0); });
  var stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  new Response(stream).arrayBuffer().then(function (bytes) {
    module.FS.mkdirTree('/molspin');
    module.FS.writeFile('/molspin/keyb.bmp', new Uint8Array(bytes));
    module.removeRunDependency('keycard');
  });
}

// The key's place and name, as the program's key handler takes them (web/browserkeys.h); the key
// code it queued, 0 for none. Not through ccall, which takes any call made while the program
// sleeps for an asynchronous one.
function handpagekey(module, code, key) {
  var texts = [code, key].map(function (text) {
    var size = module.lengthBytesUTF8(text) + 1, pointer = module._malloc(size);
    module.stringToUTF8(text, pointer, size);
    return pointer;
  });
  var keycode = module._pagekeydown(texts[0], texts[1]);
  texts.forEach(module._free);
  return keycode;
}

// The user's files as the files page takes its inputs: {file: name, bytes: ArrayBuffer}, a
// dropped folder's files named from it, in the order of their names. A drop's entries are taken
// at once, while its event lasts.
function readfile(file, name) {
  return file.arrayBuffer().then(function (bytes) { return { file: name, bytes: bytes }; });
}

// A folder's files in the order of their names, folders and all.
function readentry(entry, found) {
  if (entry.isFile) {
    return new Promise(function (done, fail) { entry.file(done, fail); }).then(function (file) {
      return readfile(file, entry.fullPath.replace(/^\//, '')).then(function (input) {
        found.push(input);
      });
    });
  }
  return new Promise(function (done) {
    var all = [], reader = entry.createReader();
    (function more() {
      reader.readEntries(function (entries) {
        if (entries.length === 0) return done(all);
        all = all.concat(entries);
        more();
      }, function () { done(all); });
    })();
  }).then(function (entries) {
    entries.sort(function (a, b) { return a.name < b.name ? -1 : a.name > b.name ? 1 : 0; });
    return entries.reduce(function (chain, child) {
      return chain.then(function () { return readentry(child, found); });
    }, Promise.resolve());
  });
}

function takefiles(files) {
  return Promise.all(Array.prototype.map.call(files, function (file) {
    return readfile(file, file.webkitRelativePath || file.name);
  }));
}

function takedrop(transfer) {
  var entries = Array.prototype.map.call(transfer.items || [], function (item) {
    return item.webkitGetAsEntry ? item.webkitGetAsEntry() : null;
  });
  if (entries.length === 0 || entries.some(function (entry) { return !entry; }))
    return takefiles(transfer.files);
  var found = [];
  return entries.reduce(function (chain, entry) {
    return chain.then(function () { return readentry(entry, found); });
  }, Promise.resolve()).then(function () { return found; });
}
