// A stage of its own after every primitive is drawn: each sample is faded once, by the depth that
// won it.
#include "lit/litdepthcue.h"

#include <algorithm>

void cuedepth(littarget& t, float nearz, float farz) {
  if (!(farz > nearz)) return;
  const float slope = (1 - DEPTHCUEFLOOR) / (farz - nearz);
  for (int y = t.top; y <= t.bottom; y++)
    for (int x = t.left; x <= t.right; x++) {
      const std::size_t i = t.index(x, y);
      const std::uint32_t c = t.colour[i];
      if (c == 0) continue;  // the background, or black already
      const float k = std::clamp(1 - (t.depth[i] - nearz) * slope, DEPTHCUEFLOOR, 1.0f);
      t.colour[i] = packcolour({((c >> 16) & 0xFF) * k, ((c >> 8) & 0xFF) * k, (c & 0xFF) * k});
    }
}
