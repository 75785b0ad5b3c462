// The fade is set from the depths the frame's primitives reached, once they are all drawn.
#include "lit/litdepthcue.h"

depthcue makedepthcue(bool on, float nearz, float farz) {
  depthcue cue;
  if (!on || !(farz > nearz)) return cue;
  cue.nearz = nearz;
  cue.slope = (1 - DEPTHCUEFLOOR) / (farz - nearz);
  return cue;
}
