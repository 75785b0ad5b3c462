// Checks a path, picks the format and the reader for it, and keeps every failure a reason string.
#include "chemistry/moleculereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <fstream>

#include "chemistry/gemmisource.h"
#include "chemistry/gzinput.h"
#include "chemistry/memoryinput.h"
#include "chemistry/moleculeformat.h"
#include "chemistry/toolkitsource.h"

namespace {

std::string checkpath(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0)
    return errno == EACCES ? "permission denied" : "no such file";
  if (S_ISDIR(status.st_mode)) return "is a folder";
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return errno == EACCES ? "permission denied" : "cannot open";
  close(fd);
  return "";
}

// A regular file can be looked at and read again; a pipe (a shell's <(...)) only once.
bool isregularfile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Whether the file starts with gzip's magic bytes.
bool iscompressed(const std::string& path) {
  unsigned char magic[2] = {0, 0};
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(magic), 2);
  return file.gcount() == 2 && magic[0] == 0x1f && magic[1] == 0x8b;
}

}  // namespace

moleculereader::moleculereader() = default;
moleculereader::~moleculereader() = default;

std::string findbasename(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool moleculereader::open(const std::string& filepath, const std::string& formatname) {
  source.reset();
  report = readreport();
  nbread = 0;
  reason.clear();
  format.clear();
  path = filepath;
  bool standardinput = path == "-";
  if (standardinput && formatname.empty()) {
    reason = "standard input needs its format named";
    return false;
  }
  if (!standardinput) reason = checkpath(path);
  if (!reason.empty()) return false;
  moleculeformat chosen = findmoleculeformat(formatname.empty() ? findextension(path) : formatname);
  if (chosen.kind == FORMAT_UNKNOWN) reason = "unknown format";
  if (chosen.kind == FORMAT_NOCOORDINATES) reason = "not a molecule format";
  if (!reason.empty()) return false;
  try {
    return opensource(chosen, standardinput);
  } catch (const std::exception& failure) {
    reason = std::string("cannot read: ") + failure.what();
  }
  return false;
}

bool moleculereader::opensource(moleculeformat chosen, bool standardinput) {
  // gemmi reads from memory, a CIF's categories are told over its whole text, and the toolkit's
  // readers may seek (XYZ between frames), which a decompressing stream or a pipe cannot: all but
  // a plain regular file for the toolkit come whole, decompressed, to memory, read only once.
  const bool whole = chosen.kind == FORMAT_PDB || chosen.kind == FORMAT_MMCIF ||
                     chosen.kind == FORMAT_CIF || standardinput || !isregularfile(path) ||
                     iscompressed(path);
  std::string content;
  if (whole && !readwholeinput(path, content)) {
    reason = "cannot open";
    return false;
  }
  if (chosen.kind == FORMAT_CIF && looksmmcif(content)) chosen = {"mmcif", FORMAT_MMCIF};
  format = chosen.name;
  if (chosen.kind == FORMAT_PDB || chosen.kind == FORMAT_MMCIF) {
    source = opengemmisource(content, chosen.kind, findbasename(path), report, reason);
    return source != nullptr;
  }
  std::unique_ptr<std::streambuf> buffer;
  if (whole) {
    buffer = std::make_unique<memoryinputbuffer>(std::move(content));
  } else {
    auto file = std::make_unique<std::filebuf>();
    if (!file->open(path, std::ios::in | std::ios::binary)) {
      reason = "cannot open";
      return false;
    }
    buffer = std::move(file);
  }
  auto in = std::make_unique<std::istream>(buffer.get());
  source = opentoolkitsource(std::move(buffer), std::move(in), chosen);
  if (!source) reason = "unknown format";
  return source != nullptr;
}

readstatus moleculereader::readnext(chemicalmolecule& molecule) {
  if (!source) return READ_END;
  readstatus status;
  try {
    status = source->readnext(molecule, report, reason);
  } catch (const std::exception& failure) {
    reason = std::string("damaged: ") + failure.what();
    status = READ_FAILED;
  }
  if (status == READ_MOLECULE) {
    nbread++;
  } else {
    source.reset();  // later calls end at once, and the file is closed
  }
  return status;
}
