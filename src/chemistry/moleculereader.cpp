// Checks a path, picks the format and the reader for it, and keeps every failure a reason string.
#include "chemistry/moleculereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <sstream>

#include "chemistry/gemmisource.h"
#include "chemistry/gzinput.h"
#include "chemistry/moleculeformat.h"
#include "chemistry/toolkitsource.h"

namespace {

// Enough of a .cif file to meet its first atom_site tag.
const size_t CIFSNIFFSIZE = 1 << 16;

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

std::string readhead(const std::string& path, size_t size) {
  gzinputbuffer buffer;
  if (!buffer.openpath(path)) return "";
  std::istream in(&buffer);
  std::string head(size, '\0');
  in.read(&head[0], size);
  head.resize(in.gcount());
  return head;
}

// Where the file gives no secondary structure, it comes from the backbone itself.
// ASSIGNMENT CALL SITE: the backbone assignment (chemistry/secondarystructure) goes here, on a
// molecule none of whose atoms has a structure yet; until then every residue counts as loop.
void completestructure(chemicalmolecule& molecule) {
  for (const chemicalatom& atom : molecule.atoms)
    if (atom.structure != 0) return;
  for (chemicalatom& atom : molecule.atoms) atom.structure = 'L';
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
  std::string content;
  bool whole = chosen.kind == FORMAT_PDB || chosen.kind == FORMAT_MMCIF ||
               (chosen.kind == FORMAT_CIF && standardinput);
  if (whole && !readwholeinput(path, content)) {
    reason = "cannot open";
    return false;
  }
  if (chosen.kind == FORMAT_CIF && looksmmcif(whole ? content : readhead(path, CIFSNIFFSIZE))) {
    chosen = {"mmcif", FORMAT_MMCIF};
    if (!whole && !readwholeinput(path, content)) {
      reason = "cannot open";
      return false;
    }
  }
  format = chosen.name;
  if (chosen.kind == FORMAT_PDB || chosen.kind == FORMAT_MMCIF) {
    source = opengemmisource(content, chosen.kind, findbasename(path), report, reason);
    return source != nullptr;
  }
  std::unique_ptr<std::streambuf> buffer;
  if (whole) {
    buffer = std::make_unique<std::stringbuf>(content, std::ios::in);
  } else {
    auto file = std::make_unique<gzinputbuffer>();
    if (!(standardinput ? file->opendescriptor(0) : file->openpath(path))) {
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
    completestructure(molecule);
    nbread++;
  } else {
    source.reset();  // later calls end at once, and the file is closed
  }
  return status;
}
