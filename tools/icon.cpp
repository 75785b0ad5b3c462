// Draws the program's icon without a display: benzene, turned a little, by the viewer's own
// command and frame code, cropped to a square and saved as a PNG, an XPM or an SVG.
#include <allegro.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "picturefile.h"
#include "render/drawframe.h"

namespace {

// From methane: three spaces to benzene, the camera six steps nearer, then turned 8 8 6 so the
// ring shows its depth.
const int IconKeys[] = {' ', ' ', ' ', '-', '-', '-', '-', '-', '-', '8', '8', '6'};

const int DEPTH = 16;         // the viewer's colour depth: the same shading steps
const int MARGIN = 8;         // pixels of the frame kept around the molecule on each side
const int XPMSIZE = 48;       // the window's icon
const int SVGSIZE = 256;      // the scalable icon's nominal size
const int OPAQUEALPHA = 128;  // an XPM pixel is drawn or transparent: half covered or more

// What the render code drew into the frame, in drawing order, for the scalable icon.
struct primitive {
  bool filled;  // a face; otherwise a line
  int colour;   // packed at DEPTH
  std::vector<int> points;
};

std::vector<primitive> Drawn;
const GFX_VTABLE* Plainvtable = nullptr;
int nestedcalls = 0;  // the library's own primitives may call each other: only the outer counts

void record(bool filled, int colour, const int* points, int nbpoints) {
  if (nestedcalls > 0) return;
  Drawn.push_back({filled, colour, std::vector<int>(points, points + 2 * nbpoints)});
}

void recordline(BITMAP* bmp, int x1, int y1, int x2, int y2, int colour) {
  const int points[] = {x1, y1, x2, y2};
  record(false, colour, points, 2);
  nestedcalls++;
  Plainvtable->line(bmp, x1, y1, x2, y2, colour);
  nestedcalls--;
}

void recordtriangle(BITMAP* bmp, int x1, int y1, int x2, int y2, int x3, int y3, int colour) {
  const int points[] = {x1, y1, x2, y2, x3, y3};
  record(true, colour, points, 3);
  nestedcalls++;
  Plainvtable->triangle(bmp, x1, y1, x2, y2, x3, y3, colour);
  nestedcalls--;
}

void recordpolygon(BITMAP* bmp, int nbpoints, const int* points, int colour) {
  record(true, colour, points, nbpoints);
  nestedcalls++;
  Plainvtable->polygon(bmp, nbpoints, points, colour);
  nestedcalls--;
}

// The frame's square around every drawn pixel, with a margin; it may reach past the frame.
struct square {
  int x, y, side;
};

square findsquare(BITMAP* frame) {
  int left = frame->w, top = frame->h, right = -1, bottom = -1;
  for (int y = 0; y < frame->h; y++)
    for (int x = 0; x < frame->w; x++)
      if (getpixel(frame, x, y) != 0) {
        if (x < left) left = x;
        if (x > right) right = x;
        if (y < top) top = y;
        if (y > bottom) bottom = y;
      }
  const int w = right - left + 1, h = bottom - top + 1;
  const int side = (w > h ? w : h) + 2 * MARGIN;
  return {left - (side - w) / 2, top - (side - h) / 2, side};
}

// The square shrunk to size x size by area averaging; black, the cleared frame, is transparent,
// so the alpha is the share of a pixel's area the molecule covers.
BITMAP* shrink(BITMAP* frame, const square& s, int size) {
  BITMAP* icon = create_bitmap_ex(32, size, size);
  const double step = static_cast<double>(s.side) / size;
  for (int v = 0; v < size; v++)
    for (int u = 0; u < size; u++) {
      const double x0 = u * step, x1 = (u + 1) * step, y0 = v * step, y1 = (v + 1) * step;
      double covered = 0, r = 0, g = 0, b = 0;
      for (int y = static_cast<int>(y0); y < y1; y++) {
        const double hy = (y + 1 < y1 ? y + 1 : y1) - (y > y0 ? y : y0);
        for (int x = static_cast<int>(x0); x < x1; x++) {
          const double wx = (x + 1 < x1 ? x + 1 : x1) - (x > x0 ? x : x0);
          const int fx = s.x + x, fy = s.y + y;
          if (fx < 0 || fy < 0 || fx >= frame->w || fy >= frame->h) continue;
          const int c = getpixel(frame, fx, fy);
          if (c == 0) continue;
          const double weight = wx * hy;
          covered += weight;
          r += weight * getr_depth(DEPTH, c);
          g += weight * getg_depth(DEPTH, c);
          b += weight * getb_depth(DEPTH, c);
        }
      }
      const int alpha = static_cast<int>(std::lround(covered / (step * step) * 255));
      if (alpha == 0) {
        putpixel(icon, u, v, makeacol32(0, 0, 0, 0));
        continue;
      }
      putpixel(icon, u, v,
               makeacol32(static_cast<int>(std::lround(r / covered)),
                          static_cast<int>(std::lround(g / covered)),
                          static_cast<int>(std::lround(b / covered)), alpha > 255 ? 255 : alpha));
    }
  return icon;
}

std::string hexcolour(int r, int g, int b) {
  char text[8];
  snprintf(text, sizeof text, "#%02x%02x%02x", r, g, b);
  return text;
}

// A C array in XPM form, two characters a colour, for the window's icon.
bool savexpm(const char* output, BITMAP* icon) {
  static const char Symbols[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#$%&()*+,-./:;<=>?@[]^_`{|}~";
  const int nbsymbols = static_cast<int>(sizeof Symbols) - 1;
  std::map<std::string, std::string> codes;  // colour to its two characters, "  " transparent
  std::vector<std::string> rows(icon->h);
  for (int y = 0; y < icon->h; y++)
    for (int x = 0; x < icon->w; x++) {
      const int c = getpixel(icon, x, y);
      if (geta32(c) < OPAQUEALPHA) {
        rows[y] += "  ";
        continue;
      }
      const std::string colour = hexcolour(getr32(c), getg32(c), getb32(c));
      auto found = codes.find(colour);
      if (found == codes.end()) {
        const int n = static_cast<int>(codes.size());
        std::string code = {Symbols[n / nbsymbols], Symbols[n % nbsymbols]};
        found = codes.emplace(colour, code).first;
      }
      rows[y] += found->second;
    }
  FILE* file = fopen(output, "w");
  if (file == nullptr) return false;
  fprintf(file, "/* XPM */\n/* The window's icon, drawn by tools/icon: do not edit. */\n");
  fprintf(file, "static const char* molspin_xpm[] = {\n\"%d %d %d 2\",\n", icon->w, icon->h,
          static_cast<int>(codes.size()) + 1);
  fprintf(file, "\"   c None\",\n");
  for (const auto& entry : codes)
    fprintf(file, "\"%s c %s\",\n", entry.second.c_str(), entry.first.c_str());
  for (int y = 0; y < icon->h; y++)
    fprintf(file, "\"%s\"%s\n", rows[y].c_str(), y + 1 < icon->h ? "," : "};");
  return fclose(file) == 0;
}

// The recorded faces and lines, in their drawing order, as SVG paths in the square's frame.
// Lines run through pixel centres; consecutive lines of one colour share a path.
bool savesvg(const char* output, const square& s) {
  FILE* file = fopen(output, "w");
  if (file == nullptr) return false;
  fprintf(file,
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!-- molspin's icon: benzene as the viewer draws it, made by tools/icon -->\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
          "viewBox=\"%d %d %d %d\">\n",
          SVGSIZE, SVGSIZE, s.x, s.y, s.side, s.side);
  for (size_t i = 0; i < Drawn.size(); i++) {
    const primitive& p = Drawn[i];
    const std::string colour = hexcolour(getr_depth(DEPTH, p.colour), getg_depth(DEPTH, p.colour),
                                         getb_depth(DEPTH, p.colour));
    if (p.filled) {
      fprintf(file, "<path fill=\"%s\" d=\"M", colour.c_str());
      for (size_t j = 0; j < p.points.size(); j += 2)
        fprintf(file, "%s%d %d", j == 0 ? "" : " L", p.points[j], p.points[j + 1]);
      fprintf(file, " Z\"/>\n");
      continue;
    }
    fprintf(file, "<path fill=\"none\" stroke=\"%s\" d=\"", colour.c_str());
    for (;; i++) {
      fprintf(file, "M%d.5 %d.5 L%d.5 %d.5", Drawn[i].points[0], Drawn[i].points[1],
              Drawn[i].points[2], Drawn[i].points[3]);
      const bool more =
          i + 1 < Drawn.size() && !Drawn[i + 1].filled && Drawn[i + 1].colour == p.colour;
      if (!more) break;
      fprintf(file, " ");
    }
    fprintf(file, "\"/>\n");
  }
  fprintf(file, "</svg>\n");
  return fclose(file) == 0;
}

int usage() {
  fprintf(stderr,
          "usage: icon OUTPUT.png SIZE | icon OUTPUT.xpm | icon OUTPUT.svg\n"
          "PNG: SIZE x SIZE with transparency; XPM: %d x %d for the window; SVG: the same frame's\n"
          "faces and lines.\n",
          XPMSIZE, XPMSIZE);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const char* output = argv[1];
  const bool png = endswith(output, ".png"), xpm = endswith(output, ".xpm");
  const bool svg = endswith(output, ".svg");
  int size = XPMSIZE;
  if (png) {
    if (argc != 3) return usage();
    size = atoi(argv[2]);
    if (size < 1 || size > 1024) return usage();
  } else if (!(xpm || svg) || argc != 2) {
    return usage();
  }

  install_allegro(SYSTEM_NONE, &errno, atexit);
  set_color_depth(DEPTH);
  init_trigo();
  bool saved = false;
  {
    molecule3D molecule(0);
    loopstate state(molecule);
    BITMAP* frame = create_bitmap(FRAMEWIDTH, FRAMEHEIGHT);
    GFX_VTABLE recording = *frame->vtable;
    recording.line = recordline;
    recording.triangle = recordtriangle;
    recording.polygon = recordpolygon;
    Plainvtable = frame->vtable;
    for (int keycode : IconKeys) {
      executecommand(state, keycode);
      Drawn.clear();  // only the last frame's drawing is the icon's
      frame->vtable = &recording;
      drawframe(molecule, frame);
      frame->vtable = const_cast<GFX_VTABLE*>(Plainvtable);
    }
    const square s = findsquare(frame);
    if (svg) {
      saved = savesvg(output, s);
    } else {
      BITMAP* icon = shrink(frame, s, size);
      saved = png ? savepicture(output, icon) : savexpm(output, icon);
      destroy_bitmap(icon);
    }
    destroy_bitmap(frame);
    molecule.destroyatoms();
    molecule.destroymolecule();
  }
  allegro_exit();
  if (!saved) {
    fprintf(stderr, "icon: cannot write %s\n", output);
    return 1;
  }
  return 0;
}
END_OF_MAIN()
