// Helpers of the chemistry tests: fixture paths and reading a whole file at once.
#ifndef MOLSPIN_TESTS_CHEMISTRY_FIXTURES_H
#define MOLSPIN_TESTS_CHEMISTRY_FIXTURES_H

#include <unistd.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/moleculereader.h"

inline std::string fixturepath(const std::string& name) {
  return std::string(FIXTURES) + "/" + name;
}

// Every molecule of the file; the reader keeps the reason and the report.
inline std::vector<chemicalmolecule> readall(moleculereader& reader, const std::string& path,
                                             const std::string& format = "") {
  std::vector<chemicalmolecule> molecules;
  if (!reader.open(path, format)) return molecules;
  chemicalmolecule molecule;
  while (reader.readnext(molecule) == READ_MOLECULE) molecules.push_back(molecule);
  return molecules;
}

// A temporary file holding the text, removed when the object goes.
struct scratchfile {
  std::string path;
  scratchfile(const std::string& suffix, const std::string& text) {
    std::string pattern =
        std::filesystem::temp_directory_path().string() + "/molspin-test-XXXXXX" + suffix;
    int fd = mkstemps(&pattern[0], suffix.size());
    if (fd >= 0) close(fd);
    path = pattern;
    std::ofstream(path, std::ios::binary) << text;
  }
  ~scratchfile() { unlink(path.c_str()); }
};

// The whole content of a file.
inline std::string readtext(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A gzip-compressed copy of the file, named with the suffix, removed when the object goes.
struct gzippedcopy : scratchfile {
  gzippedcopy(const std::string& source, const std::string& suffix) : scratchfile(suffix, "") {
    const std::string text = readtext(source);
    gzFile out = gzopen(path.c_str(), "wb9");
    if (out) {
      gzwrite(out, text.data(), static_cast<unsigned>(text.size()));
      gzclose(out);
    }
  }
};

#endif
