// Keys by their place, so a key reads as the same key number whatever the layout's labels.
#include "web/browserkeys.h"

#include <allegro.h>
#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include "platform/keyqueue.h"

namespace {

struct placedkey {
  const char* code;  // the KeyboardEvent's code
  int key;           // the library's key number
};

// Keys whose names carry no number or letter; letters, digits, pad digits and F keys follow
// their names.
// clang-format off
const placedkey PlacedKeys[] = {
    {"Escape",         KEY_ESC},        {"Backquote",      KEY_TILDE},
    {"Minus",          KEY_MINUS},      {"Equal",          KEY_EQUALS},
    {"Backspace",      KEY_BACKSPACE},  {"Tab",            KEY_TAB},
    {"BracketLeft",    KEY_OPENBRACE},  {"BracketRight",   KEY_CLOSEBRACE},
    {"Enter",          KEY_ENTER},      {"Semicolon",      KEY_COLON},
    {"Quote",          KEY_QUOTE},      {"Backslash",      KEY_BACKSLASH},
    {"IntlBackslash",  KEY_BACKSLASH2}, {"Comma",          KEY_COMMA},
    {"Period",         KEY_STOP},       {"Slash",          KEY_SLASH},
    {"Space",          KEY_SPACE},      {"Insert",         KEY_INSERT},
    {"Delete",         KEY_DEL},        {"Home",           KEY_HOME},
    {"End",            KEY_END},        {"PageUp",         KEY_PGUP},
    {"PageDown",       KEY_PGDN},       {"ArrowLeft",      KEY_LEFT},
    {"ArrowRight",     KEY_RIGHT},      {"ArrowUp",        KEY_UP},
    {"ArrowDown",      KEY_DOWN},       {"NumpadDivide",   KEY_SLASH_PAD},
    {"NumpadMultiply", KEY_ASTERISK},   {"NumpadSubtract", KEY_MINUS_PAD},
    {"NumpadAdd",      KEY_PLUS_PAD},   {"NumpadDecimal",  KEY_DEL_PAD},
    {"NumpadEnter",    KEY_ENTER_PAD},  {"NumpadEqual",    KEY_EQUALS_PAD},
    {"PrintScreen",    KEY_PRTSCR},     {"Pause",          KEY_PAUSE},
    {"ContextMenu",    KEY_MENU},
};
// clang-format on

// Keys that type a control character, by the event's name for them.
struct namedcharacter {
  const char* name;
  int character;
};

// clang-format off
const namedcharacter NamedCharacters[] = {
    {"Enter",     13},
    {"Tab",       9},
    {"Escape",    27},
    {"Backspace", 8},
};
// clang-format on

// A name made of prefix and then one character from first to last: that character's offset.
int offsetafter(const char* code, const char* prefix, char first, char last) {
  const size_t length = std::strlen(prefix);
  if (std::strncmp(code, prefix, length) != 0) return -1;
  const char c = code[length];
  if (c < first || c > last || code[length + 1] != '\0') return -1;
  return c - first;
}

// F1 to F12.
int functionkey(const char* code) {
  if (code[0] != 'F') return 0;
  const int n = std::atoi(code + 1);
  return n >= 1 && n <= 12 && std::strlen(code) <= 3 ? KEY_F1 + n - 1 : 0;
}

int keynumber(const char* code) {
  int offset = offsetafter(code, "Key", 'A', 'Z');
  if (offset >= 0) return KEY_A + offset;
  offset = offsetafter(code, "Digit", '0', '9');
  if (offset >= 0) return KEY_0 + offset;
  offset = offsetafter(code, "Numpad", '0', '9');
  if (offset >= 0) return KEY_0_PAD + offset;
  for (const placedkey& placed : PlacedKeys)
    if (std::strcmp(placed.code, code) == 0) return placed.key;
  return functionkey(code);
}

// A printable ASCII character, or a named control character; 0 for the rest ("ArrowUp", and the
// pad's keys with Num Lock off, which give the names of the keys they double as).
int character(const char* key) {
  const unsigned char c = static_cast<unsigned char>(key[0]);
  if (c >= ' ' && c < 0x7F && key[1] == '\0') return c;
  for (const namedcharacter& named : NamedCharacters)
    if (std::strcmp(named.name, key) == 0) return named.character;
  return 0;
}

}  // namespace

int browserkeycode(const char* code, const char* key) {
  const int number = keynumber(code);
  return number == 0 ? 0 : number << 8 | character(key);
}

// The page's key handler: queues the code as the library's keyboard would, and returns it (0 for
// a key the viewer never sees, which the browser may then have).
extern "C" EMSCRIPTEN_KEEPALIVE int pagekeydown(const char* code, const char* key) {
  const int keycode = browserkeycode(code, key);
  if (keycode != 0) queuekey(keycode);
  return keycode;
}
