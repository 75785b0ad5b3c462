// Writes the reading fuzzer's seeds from molecule files: each file as the reader takes it, and
// the frames its reader sends the parent.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "chemistry/moleculeformat.h"
#include "chemistry/moleculereader.h"
#include "chemistry/moleculewire.h"

namespace {

void writeseed(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The frames a reading child sends for the file, in order, as readfuzz's second form.
std::string readframes(const std::string& path) {
  std::string frames(1, '\1');
  moleculereader reader;
  if (!reader.open(path)) {
    appendframe(frames, WIRE_FAILED, reader.reason);
    return frames;
  }
  chemicalmolecule molecule;
  for (;;) {
    const readstatus status = reader.readnext(molecule);
    appendframe(frames, WIRE_REPORT, encodereport(reader.report));
    if (status != READ_MOLECULE) {
      appendframe(frames, status == READ_END ? WIRE_END : WIRE_FAILED, reader.reason);
      return frames;
    }
    appendframe(frames, WIRE_MOLECULE, encodemolecule(molecule));
  }
}

}  // namespace

// usage: makeseeds FOLDER FILE...
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: makeseeds FOLDER FILE...\n");
    return 2;
  }
  const std::string folder = argv[1];
  for (int i = 2; i < argc; i++) {
    const std::string path = argv[i];
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string name = findbasename(path);
    writeseed(folder + "/" + name + ".read",
              std::string(1, '\0') + findextension(path) + "\n" + content.str());
    writeseed(folder + "/" + name + ".wire", readframes(path));
  }
  return 0;
}
