// The two halves of a bond meet at the middle of its ends on the screen.
#include "render/stylebonds.h"

#include <allegro.h>

#include <cmath>

#include "geometry/frame.h"
#include "render/colortable.h"

namespace {

// Ends beyond this many pixels from the frame are not worth drawing: the library's fill walks
// every scanline from the top vertex.
const float REACHPIXELS = 4000.0f;

bool withinreach(const point_2D& p) {
  return std::fabs(p.x) < REACHPIXELS && std::fabs(p.y) < REACHPIXELS;
}

// The band's corners about a half from p (half width wp) to q (half width wq), across (nx, ny).
void drawhalfband(BITMAP* bmp, const point_2D& p, float wp, const point_2D& q, float wq, float nx,
                  float ny, int color) {
  const int corners[8] = {static_cast<int>(p.x + nx * wp), static_cast<int>(p.y + ny * wp),
                          static_cast<int>(q.x + nx * wq), static_cast<int>(q.y + ny * wq),
                          static_cast<int>(q.x - nx * wq), static_cast<int>(q.y - ny * wq),
                          static_cast<int>(p.x - nx * wp), static_cast<int>(p.y - ny * wp)};
  polygon(bmp, 4, corners, color);
}

}  // namespace

void drawhalflinebond(BITMAP* bmp, const shape3D& a, const shape3D& b) {
  const point_2D& p = a.screenorigin;
  const point_2D& q = b.screenorigin;
  if (!withinreach(p) || !withinreach(q)) return;
  const int mx = static_cast<int>((p.x + q.x) / 2), my = static_cast<int>((p.y + q.y) / 2);
  line(bmp, static_cast<int>(p.x), static_cast<int>(p.y), mx, my, basecolor(a.colorcode));
  line(bmp, mx, my, static_cast<int>(q.x), static_cast<int>(q.y), basecolor(b.colorcode));
}

void drawstickbond(BITMAP* bmp, const shape3D& a, const shape3D& b, float radius) {
  const point_2D& p = a.screenorigin;
  const point_2D& q = b.screenorigin;
  if (!withinreach(p) || !withinreach(q)) return;
  const float dx = q.x - p.x, dy = q.y - p.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  const float za = a.alignedorigin.z, zb = b.alignedorigin.z;
  if (!(za > 0 && zb > 0)) return;
  const float wa = FOCALFACTOR * radius / za, wb = FOCALFACTOR * radius / zb;
  const float wm = (wa + wb) / 2;
  if (length < 0.5f) return;  // seen end-on: the balls at its ends show it
  const float nx = -dy / length, ny = dx / length;
  point_2D middle;
  middle.x = (p.x + q.x) / 2;
  middle.y = (p.y + q.y) / 2;
  drawhalfband(bmp, p, wa, middle, wm, nx, ny, basecolor(a.colorcode));
  drawhalfband(bmp, middle, wm, q, wb, nx, ny, basecolor(b.colorcode));
}

void drawlonemark(BITMAP* bmp, const shape3D& atom, int halfsize) {
  if (!withinreach(atom.screenorigin)) return;
  const int x = static_cast<int>(atom.screenorigin.x), y = static_cast<int>(atom.screenorigin.y);
  const int color = basecolor(atom.colorcode);
  hline(bmp, x - halfsize, y, x + halfsize, color);
  vline(bmp, x, y - halfsize, y + halfsize, color);
}
