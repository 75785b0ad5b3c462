// What both pages do with their module, before either page's own script: the start-up picture
// unpacked into its file system, and the keys handed to it.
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
