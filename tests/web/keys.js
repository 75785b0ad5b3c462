// The keys the tests type: each as a browser gives it (the key's place and what it types) and the
// code the library's keyboard gives for it on the desktop (under X11 with a US keymap).
'use strict';

const KEY_A = 1, KEY_0 = 27, KEY_0_PAD = 37;

function key(code, name, keycode) {
  return { code, key: name, keycode };
}

// A letter, as typed without Shift, or with it for a capital.
function letter(c) {
  const lower = c.toLowerCase();
  return key('Key' + lower.toUpperCase(), c, (KEY_A + lower.charCodeAt(0) - 97) << 8 | c.charCodeAt(0));
}

// A digit of the main row.
function digit(d) {
  return key('Digit' + d, String(d), (KEY_0 + d) << 8 | (48 + d));
}

// A digit of the numeric pad with Num Lock on, or off (the name of the key it then doubles as,
// and no character).
function pad(d) {
  return key('Numpad' + d, String(d), (KEY_0_PAD + d) << 8 | (48 + d));
}
const PadNames = ['Insert', 'End', 'ArrowDown', 'PageDown', 'ArrowLeft', 'Clear', 'ArrowRight', 'Home', 'ArrowUp', 'PageUp'];
function padoff(d) {
  return key('Numpad' + d, PadNames[d], (KEY_0_PAD + d) << 8);
}

// The rest: the key's place, its name, the library's code.
const Keys = {
  tab: key('Tab', 'Tab', 0x4009),
  enter: key('Enter', 'Enter', 0x430d),
  padenter: key('NumpadEnter', 'Enter', 0x5b0d),
  space: key('Space', ' ', 0x4b20),
  escape: key('Escape', 'Escape', 0x3b1b),
  left: key('ArrowLeft', 'ArrowLeft', 0x5200),
  right: key('ArrowRight', 'ArrowRight', 0x5300),
  up: key('ArrowUp', 'ArrowUp', 0x5400),
  down: key('ArrowDown', 'ArrowDown', 0x5500),
  padpoint: key('NumpadDecimal', '.', 0x5a2e),
  padpointoff: key('NumpadDecimal', 'Delete', 0x5a00),
  padstar: key('NumpadMultiply', '*', 0x572a),
  padslash: key('NumpadDivide', '/', 0x562f),
  padplus: key('NumpadAdd', '+', 0x592b),
  padminus: key('NumpadSubtract', '-', 0x582d),
  star: key('Digit8', '*', 0x232a),  // Shift and 8
  slash: key('Slash', '/', 0x4a2f),
  plus: key('Equal', '+', 0x3e2b),  // Shift and =
  minus: key('Minus', '-', 0x3d2d),
  period: key('Period', '.', 0x492e),
};

module.exports = { key, letter, digit, pad, padoff, Keys };
