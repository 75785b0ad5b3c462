// libFuzzer target: molspin-open's reading, from the bytes of a file to a built scene.
// The first byte picks what the rest is. Even: a format name as -i takes it, a newline, then a
// file's content, read in this process by the toolkit readers (as the child would), each
// molecule passed through the wire to the parent's side and built into a scene. Odd: the bytes
// of the reader's pipe, as the parent takes them, every molecule decoded from it built too.
// Seeds: the fixtures in both forms, as makeseeds writes them.
#include <allegro.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chemistry/moleculeformat.h"
#include "chemistry/moleculereader.h"
#include "chemistry/moleculewire.h"
#include "front/scenerecord.h"
#include "molecule/molecule3D.h"
#include "toolkitdenylist.h"

namespace {

const int MAXMOLECULES = 64;  // records of one input read, enough to reach every reader's loop
// The parent builds only what a reader gives: positions it accepts are finite and within this.
const double READERLIMIT = 1e6;

[[noreturn]] void broken(const std::string& what) {
  std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
  std::abort();
}

bool withinreaderlimit(const chemicalmolecule& molecule) {
  for (const chemicalatom& atom : molecule.atoms)
    for (double value : {atom.x, atom.y, atom.z})
      if (!std::isfinite(value) || std::fabs(value) > READERLIMIT) return false;
  return true;
}

// The scene of a molecule, as the window builds it when its turn comes.
void buildmolecule(const chemicalmolecule& molecule) {
  if (!withinreaderlimit(molecule)) return;
  const scenerecord record = convertmolecule(molecule, "fuzz");
  if (record.atoms.size() != molecule.atoms.size() || record.facts.size() != molecule.atoms.size())
    broken("a scene atom for each atom");
  if (!record.atoms.empty() && record.zfixfactor <= 0) broken("a camera in front of the atoms");
  molecule3D scene(-1);
  buildscene(record, scene);
  scene.destroyatoms();
  scene.destroymolecule();
}

// The frames of one molecule, split at every byte count a pipe could deliver them in, give it
// back whole.
void sendthroughwire(const chemicalmolecule& molecule, size_t chunk) {
  std::string bytes;
  appendframe(bytes, WIRE_MOLECULE, encodemolecule(molecule));
  std::string pending;
  char tag = 0;
  std::string payload;
  bool taken = false;
  for (size_t at = 0; at < bytes.size(); at += chunk) {
    if (taken) broken("a frame taken before its last byte came");
    pending.append(bytes, at, chunk);
    taken = takeframe(pending, tag, payload);
  }
  if (!taken || tag != WIRE_MOLECULE || !pending.empty()) broken("the frame of a molecule");
  chemicalmolecule back;
  if (!decodemolecule(payload, back)) broken("a molecule the reader gave does not decode");
  if (encodemolecule(back) != payload) broken("a molecule changed on the wire");
}

// The content in a file of its own that the reader can open, stat and reopen by a path.
std::string writecontent(const uint8_t* data, size_t size, int& fd) {
  fd = memfd_create("readfuzz", 0);
  if (fd < 0) std::abort();
  if (size > 0 && write(fd, data, size) != static_cast<ssize_t>(size)) std::abort();
  return "/proc/self/fd/" + std::to_string(fd);
}

void readfile(const uint8_t* data, size_t size) {
  const uint8_t* newline = static_cast<const uint8_t*>(std::memchr(data, '\n', size));
  if (newline == nullptr) return;
  const std::string format(reinterpret_cast<const char*>(data), newline - data);
  const size_t contentsize = size - (newline + 1 - data);
  const std::string content(reinterpret_cast<const char*>(newline + 1), contentsize);
  const moleculeformat chosen = findmoleculeformat(format);
  if (findmoleculeformat(findextension("input." + format + ".gz")).kind != chosen.kind &&
      format.find_first_of("./") == std::string::npos && !format.empty())
    broken("a format named by -i and by an extension differ");
  if (knowntoolkitfault(chosen, content)) return;
  int fd;
  const std::string path = writecontent(newline + 1, contentsize, fd);
  moleculereader reader;
  if (reader.open(path, format)) {
    chemicalmolecule molecule;
    for (int i = 0; i < MAXMOLECULES && reader.readnext(molecule) == READ_MOLECULE; i++) {
      sendthroughwire(molecule, 1 + (size + i) % 97);
      buildmolecule(molecule);
    }
  } else if (reader.reason.empty()) {
    broken("a file refused without a reason");
  }
  close(fd);
}

// Whatever arrives on the pipe, the parent takes whole frames off it and decodes them.
void takepipe(const uint8_t* data, size_t size) {
  std::string pending(reinterpret_cast<const char*>(data), size);
  char tag;
  std::string payload;
  while (takeframe(pending, tag, payload)) {
    if (tag == 0) return;  // an oversized length: the parent stops the reader there
    if (tag == WIRE_REPORT) {
      readreport report;
      if (decodereport(payload, report) && encodereport(report) != payload)
        broken("a report decodes to other bytes");
    }
    if (tag == WIRE_MOLECULE) {
      chemicalmolecule molecule;
      if (!decodemolecule(payload, molecule)) continue;
      if (encodemolecule(molecule) != payload) broken("a molecule decodes to other bytes");
      for (const chemicalbond& bond : molecule.bonds)
        if (bond.atom1 < 0 || bond.atom2 < 0 || size_t(bond.atom1) >= molecule.atoms.size() ||
            size_t(bond.atom2) >= molecule.atoms.size())
          broken("a decoded bond names a missing atom");
      buildmolecule(molecule);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Scenes take their element rows and meshes through the library, which needs no display.
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0)
    readfile(data + 1, size - 1);
  else
    takepipe(data + 1, size - 1);
  return 0;
}
