// Draws the start-up picture: a key card with the numeric pad, the letter keys and the other
// commands laid out as they sit on the keyboard, saved as an 800 x 600 BMP (or PNG, for the docs);
// with --keys it prints the keys whose caps carry a command instead, for the check of the docs.
#include <allegro.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "picturefile.h"

namespace {

const int WIDTH = 800;
const int HEIGHT = 600;
const int GLYPH = 8;  // the built-in font's cell, drawn larger by whole-pixel scaling
// The joystick line: its text, then the first and second button's caps, each followed by the key
// it stands for.
const int JOYX = 24, JOYY = 528, JOYB1 = JOYX + 352, JOYB2 = JOYB1 + 132;

// What a key does, which fixes the colour of its cap and of its line in the legend.
enum keygroup { IDLE, TURN, MOLECULE, PICTURE, HIGHLIGHT, QUIT, SCENE, NBGROUPS };

struct rgb {
  int r, g, b;
};

const rgb BACKGROUND = {26, 40, 70};
const rgb INK = {235, 238, 245};     // text on the background
const rgb DIMINK = {150, 165, 190};  // notes on the background
const rgb CAPINK = {20, 24, 36};     // labels and marks on a coloured cap
const rgb IDLEINK = {96, 112, 140};  // labels of keys without a command

const rgb GroupFaces[NBGROUPS] = {
    {44, 60, 94},     // IDLE: a key without a command, drawn faintly for orientation
    {140, 200, 240},  // TURN
    {130, 215, 130},  // MOLECULE
    {245, 175, 90},   // PICTURE
    {245, 225, 100},  // HIGHLIGHT
    {240, 120, 110},  // QUIT
    {205, 205, 215},  // SCENE: Tab, space and the joystick buttons
};

// The symbol on a key. On the pad's digits it shows the way the side of the molecule nearest to
// the viewer moves: straight or diagonal, or round for the two keys that turn about the view axis.
enum keymark { NOMARK, ARROW, CLOCKWISE, ANTICLOCKWISE, RETURN };

struct keycap {
  int x, y, w, h;
  const char* label;
  int labelscale;
  keygroup group;
  keymark mark;
  int dx, dy;           // direction of an ARROW mark, screen y downwards
  const char* caption;  // word under the label, or nullptr
};

// Numeric pad: caps on a 76-pixel pitch; + and Enter are two rows high, 0 two columns wide.
const int PADX = 24, PADY = 72, PADPITCH = 76, PADCAP = 70;
const int PADTALL = PADPITCH + PADCAP;
#define PAD(col, row) PADX + (col)*PADPITCH, PADY + (row)*PADPITCH

// Main keyboard: Esc, the three letter rows behind Tab, Caps Lock and Shift, the space bar and
// the arrow keys, each row shifted as on the keyboard (a quarter key per step of stagger).
const int BOARDX = 336, BOARDY = 72, PITCH = 34, CAP = 30;
const int LETTERX = BOARDX + 64;
#define LETTER(col, row, stagger) \
  LETTERX + (col)*PITCH + (stagger)*PITCH / 4, BOARDY + (row)*PITCH, CAP, CAP
#define ARROWKEY(col, row) LETTERX + 272 + (col)*PITCH, BOARDY + (row)*PITCH, CAP, CAP

// clang-format off
const keycap Keycaps[] = {
    // numeric pad
    {PAD(0, 0), PADCAP, PADCAP, "Num", 2, IDLE, NOMARK, 0, 0, nullptr},
    {PAD(1, 0), PADCAP, PADCAP, "/", 3, MOLECULE, NOMARK, 0, 0, "away"},
    {PAD(2, 0), PADCAP, PADCAP, "*", 3, MOLECULE, NOMARK, 0, 0, "near"},
    {PAD(3, 0), PADCAP, PADCAP, "-", 3, PICTURE, NOMARK, 0, 0, "near"},
    {PAD(0, 1), PADCAP, PADCAP, "7", 3, TURN, ARROW, -1, 1, nullptr},
    {PAD(1, 1), PADCAP, PADCAP, "8", 3, TURN, ARROW, 0, 1, nullptr},
    {PAD(2, 1), PADCAP, PADCAP, "9", 3, TURN, ARROW, 1, 1, nullptr},
    {PAD(3, 1), PADCAP, PADTALL, "+", 3, PICTURE, NOMARK, 0, 0, "far"},
    {PAD(0, 2), PADCAP, PADCAP, "4", 3, TURN, ARROW, -1, 0, nullptr},
    {PAD(1, 2), PADCAP, PADCAP, "5", 3, TURN, NOMARK, 0, 0, "all"},
    {PAD(2, 2), PADCAP, PADCAP, "6", 3, TURN, ARROW, 1, 0, nullptr},
    {PAD(0, 3), PADCAP, PADCAP, "1", 3, TURN, ARROW, -1, -1, nullptr},
    {PAD(1, 3), PADCAP, PADCAP, "2", 3, TURN, ARROW, 0, -1, nullptr},
    {PAD(2, 3), PADCAP, PADCAP, "3", 3, TURN, ARROW, 1, -1, nullptr},
    {PAD(3, 3), PADCAP, PADTALL, "Enter", 1, HIGHLIGHT, RETURN, 0, 0, nullptr},
    {PAD(0, 4), PADTALL, PADCAP, "0", 3, TURN, CLOCKWISE, 0, 0, nullptr},
    {PAD(2, 4), PADCAP, PADCAP, ".", 3, TURN, ANTICLOCKWISE, 0, 0, nullptr},
    // main keyboard
    {BOARDX, BOARDY, 56, CAP, "Esc", 2, QUIT, NOMARK, 0, 0, nullptr},
    {BOARDX, BOARDY + PITCH, 60, CAP, "Tab", 2, SCENE, NOMARK, 0, 0, nullptr},
    {LETTER(0, 1, 0), "q", 2, QUIT, NOMARK, 0, 0, nullptr},
    {LETTER(1, 1, 0), "w", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(2, 1, 0), "e", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(3, 1, 0), "r", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(4, 1, 0), "t", 2, MOLECULE, NOMARK, 0, 0, nullptr},
    {LETTER(5, 1, 0), "y", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(6, 1, 0), "u", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(7, 1, 0), "i", 2, PICTURE, NOMARK, 0, 0, nullptr},
    {LETTER(8, 1, 0), "o", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(9, 1, 0), "p", 2, IDLE, NOMARK, 0, 0, nullptr},
    {BOARDX, BOARDY + 2 * PITCH, 60 + PITCH / 4, CAP, "", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(0, 2, 1), "a", 2, HIGHLIGHT, NOMARK, 0, 0, nullptr},
    {LETTER(1, 2, 1), "s", 2, HIGHLIGHT, NOMARK, 0, 0, nullptr},
    {LETTER(2, 2, 1), "d", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(3, 2, 1), "f", 2, MOLECULE, NOMARK, 0, 0, nullptr},
    {LETTER(4, 2, 1), "g", 2, MOLECULE, NOMARK, 0, 0, nullptr},
    {LETTER(5, 2, 1), "h", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(6, 2, 1), "j", 2, PICTURE, NOMARK, 0, 0, nullptr},
    {LETTER(7, 2, 1), "k", 2, PICTURE, NOMARK, 0, 0, nullptr},
    {LETTER(8, 2, 1), "l", 2, IDLE, NOMARK, 0, 0, nullptr},
    {BOARDX, BOARDY + 3 * PITCH, 60 + 3 * PITCH / 4, CAP, "", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(0, 3, 3), "z", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(1, 3, 3), "x", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(2, 3, 3), "c", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(3, 3, 3), "v", 2, MOLECULE, NOMARK, 0, 0, nullptr},
    {LETTER(4, 3, 3), "b", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(5, 3, 3), "n", 2, IDLE, NOMARK, 0, 0, nullptr},
    {LETTER(6, 3, 3), "m", 2, PICTURE, NOMARK, 0, 0, nullptr},
    {LETTERX + 2 * PITCH + 3 * PITCH / 4, BOARDY + 4 * PITCH, 5 * PITCH - 4, CAP, "space", 2,
     SCENE, NOMARK, 0, 0, nullptr},
    {ARROWKEY(1, 3), "", 2, PICTURE, ARROW, 0, -1, nullptr},
    {ARROWKEY(0, 4), "", 2, PICTURE, ARROW, -1, 0, nullptr},
    {ARROWKEY(1, 4), "", 2, PICTURE, ARROW, 0, 1, nullptr},
    {ARROWKEY(2, 4), "", 2, PICTURE, ARROW, 1, 0, nullptr},
    // joystick buttons
    {JOYB1, JOYY, 44, CAP, "1", 2, SCENE, NOMARK, 0, 0, nullptr},
    {JOYB2, JOYY, 44, CAP, "2", 2, SCENE, NOMARK, 0, 0, nullptr},
};
// clang-format on

struct textline {
  int x, y;  // x < 0 centres the line
  int scale;
  const rgb* colour;
  const char* text;
};

// What each coloured key does, one line per pair of keys, in the colour of their caps.
const int LEGENDX = BOARDX, LEGENDY = BOARDY + 5 * PITCH + 12, LINE = 20, GAP = 6;

// clang-format off
const textline Texts[] = {
    {-1, 10, 3, &INK, "molspin - 3D molecule viewer"},
    {PADX, 48, 2, &GroupFaces[TURN], "numeric pad: turn"},
    {PADX, PADY + 5 * PADPITCH + 4, 2, &DIMINK, "arrows: where the"},
    {PADX, PADY + 5 * PADPITCH + 22, 2, &DIMINK, "near side moves"},
    {PADX, PADY + 5 * PADPITCH + 46, 2, &GroupFaces[TURN], "Num Lock on or off"},
    {BOARDX, 48, 2, &INK, "main keyboard"},
    {LEGENDX, LEGENDY, 2, &GroupFaces[MOLECULE], "t v    molecule up/down"},
    {LEGENDX, LEGENDY + LINE, 2, &GroupFaces[MOLECULE], "f g    molecule left/right"},
    {LEGENDX, LEGENDY + 2 * LINE, 2, &GroupFaces[MOLECULE], "/ *    molecule away/near"},
    {LEGENDX, LEGENDY + 3 * LINE + GAP, 2, &GroupFaces[PICTURE], "i m    picture up/down"},
    {LEGENDX, LEGENDY + 4 * LINE + GAP, 2, &GroupFaces[PICTURE], "j k    picture left/right"},
    {LEGENDX, LEGENDY + 5 * LINE + GAP, 2, &GroupFaces[PICTURE], "arrows same as i j k m"},
    {LEGENDX, LEGENDY + 6 * LINE + GAP, 2, &GroupFaces[PICTURE], "+ -    camera far/near"},
    {LEGENDX, LEGENDY + 7 * LINE + 2 * GAP, 2, &GroupFaces[HIGHLIGHT], "Enter  highlight on/off"},
    {LEGENDX, LEGENDY + 8 * LINE + 2 * GAP, 2, &GroupFaces[HIGHLIGHT], "a s    highlight prev/next"},
    {LEGENDX, LEGENDY + 9 * LINE + 3 * GAP, 2, &GroupFaces[SCENE], "Tab    spheres/cubes"},
    {LEGENDX, LEGENDY + 10 * LINE + 3 * GAP, 2, &GroupFaces[SCENE], "space  next scene"},
    {LEGENDX, LEGENDY + 11 * LINE + 4 * GAP, 2, &GroupFaces[QUIT], "q Esc  quit"},
    {JOYX, JOYY + 7, 2, &INK, "joystick: stick turns"},
    {JOYB1 + 52, JOYY + 7, 2, &INK, "Tab"},
    {JOYB2 + 52, JOYY + 7, 2, &INK, "space"},
    {-1, 574, 2, &INK, "press any key"},
};
// clang-format on

int colour(const rgb& c) { return makecol(c.r, c.g, c.b); }

// The built-in 8 x 8 font, each pixel drawn as a scale x scale square.
void drawtext(BITMAP* target, int x, int y, int scale, int ink, const char* text) {
  const int length = static_cast<int>(strlen(text));
  if (length == 0 || scale <= 0) return;
  BITMAP* cell = create_bitmap(length * GLYPH, GLYPH);
  clear_to_color(cell, bitmap_mask_color(cell));
  textout_ex(cell, font, text, 0, 0, ink, -1);
  masked_stretch_blit(cell, target, 0, 0, cell->w, cell->h, x, y, cell->w * scale, cell->h * scale);
  destroy_bitmap(cell);
}

int textwidth(int scale, const char* text) {
  return static_cast<int>(strlen(text)) * GLYPH * scale;
}

int pixel(float v) { return static_cast<int>(std::lround(v)); }

// A straight arrow of the given length centred on (cx, cy), pointing along (dx, dy).
void drawarrow(BITMAP* target, float cx, float cy, int dx, int dy, float length, int ink) {
  const float norm = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  const float ux = dx / norm, uy = dy / norm;  // along the arrow
  const float px = -uy, py = ux;               // across it
  const float half = length / 2, shaft = 2.5f, head = 8.0f, headlength = 10.0f;
  const float tipx = cx + ux * half, tipy = cy + uy * half;
  const float basex = tipx - ux * headlength, basey = tipy - uy * headlength;
  const float tailx = cx - ux * half, taily = cy - uy * half;
  int quad[8] = {pixel(tailx + px * shaft), pixel(taily + py * shaft), pixel(basex + px * shaft),
                 pixel(basey + py * shaft), pixel(basex - px * shaft), pixel(basey - py * shaft),
                 pixel(tailx - px * shaft), pixel(taily - py * shaft)};
  polygon(target, 4, quad, ink);
  triangle(target, pixel(tipx), pixel(tipy), pixel(basex + px * head), pixel(basey + py * head),
           pixel(basex - px * head), pixel(basey - py * head), ink);
}

// Three quarters of a circle with an arrow head, turning the way the screen shows it.
void drawturn(BITMAP* target, float cx, float cy, bool clockwise, int ink) {
  const float radius = 13.0f, pi = 3.14159265f;
  const float start = -pi / 2, sweep = 1.5f * pi * (clockwise ? 1 : -1);  // from the top
  const int steps = 48;
  float x = 0, y = 0;
  for (int i = 0; i <= steps; i++) {
    const float angle = start + sweep * i / steps;  // screen y downwards: positive is clockwise
    x = cx + radius * std::cos(angle);
    y = cy + radius * std::sin(angle);
    circlefill(target, pixel(x), pixel(y), 2, ink);
  }
  const float end = start + sweep;
  const float turn = clockwise ? 1 : -1;
  const float tx = -std::sin(end) * turn, ty = std::cos(end) * turn;  // along the circle
  const float rx = std::cos(end), ry = std::sin(end);                 // across it
  triangle(target, pixel(x + tx * 8), pixel(y + ty * 8), pixel(x + rx * 7), pixel(y + ry * 7),
           pixel(x - rx * 7), pixel(y - ry * 7), ink);
}

// The bent arrow of the Enter key: down from the top right, then left to the head.
void drawreturn(BITMAP* target, int cx, int cy, int ink) {
  rectfill(target, cx + 8, cy - 14, cx + 12, cy + 4, ink);
  rectfill(target, cx - 6, cy, cx + 12, cy + 4, ink);
  triangle(target, cx - 14, cy + 2, cx - 6, cy - 6, cx - 6, cy + 10, ink);
}

void drawkeycap(BITMAP* target, const keycap& key) {
  const rgb& face = GroupFaces[key.group];
  const rgb edge = {face.r * 3 / 5, face.g * 3 / 5, face.b * 3 / 5};
  rectfill(target, key.x, key.y, key.x + key.w - 1, key.y + key.h - 1, colour(edge));
  rectfill(target, key.x + 2, key.y + 2, key.x + key.w - 3, key.y + key.h - 5, colour(face));
  const int ink = colour(key.group == IDLE ? IDLEINK : CAPINK);
  const bool small = key.h == CAP;  // one line of the main keyboard: label in the middle
  if (small) {
    drawtext(target, key.x + (key.w - textwidth(2, key.label)) / 2, key.y + (key.h - 20) / 2, 2,
             ink, key.label);
  } else {
    drawtext(target, key.x + 6, key.y + 6, key.labelscale, ink, key.label);
  }
  const float markx = key.x + key.w / 2.0f;
  const float marky = small ? key.y + (key.h - 3) / 2.0f : key.y + 47.0f;
  switch (key.mark) {
    case ARROW: drawarrow(target, markx, marky, key.dx, key.dy, small ? 20 : 28, ink); break;
    case CLOCKWISE:
    case ANTICLOCKWISE: drawturn(target, markx, marky, key.mark == CLOCKWISE, ink); break;
    case RETURN: drawreturn(target, static_cast<int>(markx), key.y + key.h / 2, ink); break;
    case NOMARK: break;
  }
  if (key.caption != nullptr)
    drawtext(target, key.x + (key.w - textwidth(2, key.caption)) / 2, key.y + 42, 2, ink,
             key.caption);
}

void drawkeycard(BITMAP* target) {
  clear_to_color(target, colour(BACKGROUND));
  for (const keycap& key : Keycaps) drawkeycap(target, key);
  for (const textline& line : Texts) {
    const int x = line.x < 0 ? (WIDTH - textwidth(line.scale, line.text)) / 2 : line.x;
    drawtext(target, x, line.y, line.scale, colour(*line.colour), line.text);
  }
}

// The joystick's buttons sit on the card's joystick line; they are buttons, not keys.
bool isjoystickbutton(const keycap& key) { return key.y == JOYY; }

// An arrow key's cap has no label: its name is the way its arrow points.
const char* nameof(const keycap& key) {
  if (key.label[0] != '\0') return key.label;
  if (key.dx != 0) return key.dx < 0 ? "left" : "right";
  return key.dy < 0 ? "up" : "down";
}

// One line a cap that carries a command, by the name the docs give its key.
void printkeys() {
  for (const keycap& key : Keycaps)
    if (key.group != IDLE && !isjoystickbutton(key)) printf("%s\n", nameof(key));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && strcmp(argv[1], "--keys") == 0) {
    printkeys();
    return 0;
  }
  if (argc != 2 || findpicturekind(argv[1]) == PICTUREUNKNOWN) {
    fprintf(stderr, "usage: keycard OUTPUT.bmp|OUTPUT.png|--keys\n");
    return 2;
  }
  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(24);
  BITMAP* card = create_bitmap(WIDTH, HEIGHT);
  drawkeycard(card);
  const bool saved = savepicture(argv[1], card);
  destroy_bitmap(card);
  allegro_exit();
  if (!saved) {
    fprintf(stderr, "keycard: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
END_OF_MAIN()
