// A line's two halves are one band: the colour changes where along passes its middle.
#include "lit/litline.h"

#include "lit/litband.h"

void drawlitline(littarget& t, const litpoint& from, const litpoint& to, float width,
                 const litcolour& coloura, const litcolour& colourb, std::uint32_t whata,
                 std::uint32_t whatb, float nearz) {
  litpoint a = from, b = to;
  if (!(a.z >= nearz) && !(b.z >= nearz)) return;
  // The end behind the plane moved onto it, and the middle with it, where the colours change.
  float middle = 0.5f;
  if (!(a.z >= nearz) || !(b.z >= nearz)) {
    const bool afront = a.z >= nearz;
    litpoint& behind = afront ? b : a;
    const litpoint& front = afront ? a : b;
    const float k = (front.z - nearz) / (front.z - behind.z);
    behind = {front.x + (behind.x - front.x) * k, front.y + (behind.y - front.y) * k, nearz};
    middle = afront ? 0.5f / k : 1 - 0.5f / k;
  }
  const litband band = {t.screenx(a), t.screeny(a), t.screenx(b),
                        t.screeny(b), width / 2,    width / 2};
  walkband(t, band, [&](int x, int y, float s, auto) {
    const float depth = a.z + (b.z - a.z) * s;
    if (!t.nearer(x, y, depth)) return;
    const bool first = s < middle;
    t.put(x, y, depth, first ? coloura : colourb, first ? whata : whatb);
  });
}
