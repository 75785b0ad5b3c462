// Times the first molecule of two generated files, read directly and through a child process.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "chemistry/childreader.h"
#include "chemistry/moleculereader.h"

namespace {

const int NBRECORDS = 10000;
const int NBWATERS = 133;  // and one sodium: 400 atoms

// Writes the fixture's whole text NBRECORDS / 4 = 2500 times, so its four molecules make 10000
// records. The output stream flushes and closes on return, before anyone opens the path.
std::string makesdf(const std::string& fixtures) {
  std::ifstream in(fixtures + "/four.sdf");
  std::stringstream four;
  four << in.rdbuf();
  std::string path = std::filesystem::temp_directory_path().string() + "/molspin-firstrecord.sdf";
  std::ofstream out(path);
  for (int i = 0; i < NBRECORDS / 4; i++) out << four.str();
  return path;
}

std::string makepdb() {
  std::string path = std::filesystem::temp_directory_path().string() + "/molspin-firstrecord.pdb";
  FILE* out = std::fopen(path.c_str(), "w");
  int serial = 0;
  // Atom serials run on across residues, from 1 to 400, because the lambda increments the captured
  // counter before printing it.
  auto atom = [&](const char* name, const char* residue, int number, double x, double y, double z,
                  const char* element) {
    std::fprintf(out, "HETATM%5d %-4s %3s A%4d    %8.3f%8.3f%8.3f  1.00  0.00          %2s\n",
                 ++serial, name, residue, number, x, y, z, element);
  };
  for (int i = 0; i < NBWATERS; i++) {
    // Waters sit on a 3 Å grid, six by six per layer: the last, i = 132, lands at (0, 12, 9), well
    // short of the sodium at 20.
    double x = 3.0 * (i % 6), y = 3.0 * (i / 6 % 6), z = 3.0 * (i / 36);
    atom("O", "HOH", i + 1, x, y, z, "O");
    atom("H1", "HOH", i + 1, x + 0.957, y, z, "H");
    atom("H2", "HOH", i + 1, x - 0.24, y + 0.927, z, "H");
  }
  atom("NA", "NA", NBWATERS + 1, 20.0, 20.0, 20.0, "NA");
  std::fprintf(out, "END\n");
  std::fclose(out);
  return path;
}

template <class reader>
double timefirst(const std::string& path, int& nbatoms) {
  auto start = std::chrono::steady_clock::now();
  reader r;
  chemicalmolecule molecule;
  // A failed open skips readnext, and either failure gives -1 atoms.
  nbatoms = r.open(path) && r.readnext(molecule) == READ_MOLECULE ? molecule.atoms.size() : -1;
  // The clock is read before the reader and molecule are destroyed, so their teardown is not
  // counted.
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: firstrecord FIXTURESFOLDER\n");
    return 2;
  }
  // Both files are written before the first pass, which keeps their generation out of the timings.
  for (const std::string& path : {makesdf(argv[1]), makepdb()}) {
    int nbdirect, nbchild;
    // The first call of the process also loads the toolkit's format plugins.
    double cold = timefirst<moleculereader>(path, nbdirect);
    double direct = timefirst<moleculereader>(path, nbdirect);
    double child = timefirst<childreader>(path, nbchild);
    std::printf(
        "%s: first molecule (%d atoms) %.2f ms directly (%.2f ms the first time), %.2f ms "
        "through a child\n",
        path.c_str(), nbdirect, direct, cold, child);
    std::remove(path.c_str());
  }
  return 0;
}
