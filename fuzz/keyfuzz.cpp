// libFuzzer target: any key-code sequence through the commands, a frame after each key.
// Seeds in seeds/: tour (every scene with selection, Tab, a turn and camera steps), near (atoms
// moved through the camera's near plane) and raw (codes with the key byte readkey gives them).
#include <allegro.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/commands.h"
#include "app/loopstate.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "geometry/trigo.h"
#include "molecule/molecule3D.h"
#include "platform/screencopy.h"
#include "render/drawframe.h"
#include "stormcheck.h"

namespace {

const int FRAMEDEPTH = 16;
const int RAWCODE = 0xC0;  // a byte from here up is followed by a raw 16-bit code

BITMAP* frame = nullptr;

// A byte below RAWCODE picks a command key or a joystick code; from RAWCODE up, the next two
// bytes are an arbitrary code as readkey could return it. Returns 0 when the input is used up.
int nextkey(const uint8_t*& data, const uint8_t* end) {
  if (data == end) return 0;
  const int pick = *data++;
  if (pick < RAWCODE) {
    const int choice = pick % (NBCOMMANDKEYS + 2);
    return choice < NBCOMMANDKEYS ? CommandKeys[choice] : JoystickCodes[choice - NBCOMMANDKEYS];
  }
  if (end - data < 2) return 0;
  const int code = data[0] | data[1] << 8;
  data += 2;
  return code;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Memory bitmaps and colour packing need the library, but no display.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) abort();
  init_trigo();
  set_color_depth(FRAMEDEPTH);
  frame = create_bitmap_ex(FRAMEDEPTH, FRAMEWIDTH, FRAMEHEIGHT);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Every input starts as the viewer starts: entry 0 with the camera at rest.
  resetcamera();
  molecule3D molecule(0);
  loopstate state(molecule);
  stormcheck expected;

  const uint8_t* end = data + size;
  int nbkeys = 0;
  for (int keycode = nextkey(data, end); keycode != 0; keycode = nextkey(data, end)) {
    if (isquitcode(keycode)) continue;  // the loop would leave before the command
    expected.expect(keycode);
    executecommand(state, keycode);
    drawframe(molecule, frame);
    nbkeys++;
    const std::string broken = expected.check(state);
    if (!broken.empty()) {
      fprintf(stderr, "invariant broken after key %d (code 0x%x): %s\n", nbkeys, keycode,
              broken.c_str());
      abort();
    }
  }
  return 0;
}
