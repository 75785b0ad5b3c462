// The page's reader of molecules: an input read into the byte stream a desktop reading child
// writes to its parent (moleculewire.h's frames), each frame handed to the page as it is made.
#include <emscripten.h>
#include <emscripten/heap.h>

#include <cstdlib>
#include <new>
#include <string>

#include "chemistry/framestream.h"
#include "chemistry/moleculewire.h"
#include "webreader/inprocesssteps.h"

namespace {

// Module.onframe gets each frame as an ArrayBuffer of its own, which it may transfer.
EM_JS(void, sendtopage, (const char* bytes, size_t size),
      { Module['onframe'](HEAPU8.slice(bytes, bytes + size).buffer); });

void sendframe(const std::string& frame) { sendtopage(frame.data(), frame.size()); }

}  // namespace

// Reads text (a file's path in the module's file system, its format from its name, or a SMILES
// string when smiles is not 0) and hands Module.onframe every frame the desktop's child would
// write for it, in order, the last one WIRE_END or WIRE_FAILED. Memory refused at the module's
// cap ends the stream with the child's one frame for it.
extern "C" EMSCRIPTEN_KEEPALIVE void readinputframes(const char* text, int smiles) {
  // The toolkit's data files are embedded where the build says.
  setenv("BABEL_DATADIR", TOOLKITDATADIR, 0);
  // Made before reading, as the child makes it: once memory is refused nothing more is.
  std::string outofmemory;
  appendframe(outofmemory, WIRE_FAILED, formatoutofmemory(emscripten_get_heap_max()));
  refusememorybeyondcap();
  try {
    streamframes(catchprintsteps(smiles ? buildsmiles(text) : readfile(text, "")), sendframe);
  } catch (const memoryrefused&) {
    releaseprints();
    sendframe(outofmemory);
  }
  std::set_new_handler(nullptr);
}
