// Checks a path, picks the format and the reader for it, and keeps every failure a reason string.
#include "chemistry/moleculereader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>

#include "chemistry/backbonestructure.h"
#include "chemistry/coordinatelimit.h"
#include "chemistry/gemmisource.h"
#include "chemistry/gzinput.h"
#include "chemistry/memoryinput.h"
#include "chemistry/moleculeformat.h"
#include "chemistry/toolkitsource.h"

namespace {

// Why a path could not be opened, worded as the program's other reasons: the system's own words
// ("too many levels of symbolic links") where no shorter ones are kept.
std::string describeopenerror(int error) {
  if (error == ENOENT) return "no such file";
  if (error == EACCES) return "permission denied";
  std::string words = std::strerror(error);
  if (!words.empty()) words[0] = char(std::tolower(static_cast<unsigned char>(words[0])));
  return words;
}

std::string checkpath(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0) return describeopenerror(errno);
  if (S_ISDIR(status.st_mode)) return "is a folder";
  // Opening a FIFO to try it would take its writer's one meeting with a reader, and closing it
  // would leave the writer with nobody to write to: its permission is all that is checked.
  if (S_ISFIFO(status.st_mode)) return access(path.c_str(), R_OK) == 0 ? "" : "permission denied";
  int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) return describeopenerror(errno);
  close(fd);
  return "";
}

}  // namespace

moleculereader::moleculereader() = default;
moleculereader::~moleculereader() = default;

bool moleculereader::open(const std::string& filepath, const std::string& formatname) {
  source.reset();
  input = nullptr;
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
  } catch (const inputtoolarge& failure) {
    reason = failure.what();
  } catch (const std::exception& failure) {
    reason = std::string("cannot read: ") + failure.what();
  }
  return false;
}

bool moleculereader::opensource(moleculeformat chosen, bool standardinput) {
  // Formats read whole (a reader that seeks cannot on a decompressing stream or a pipe) come
  // decompressed to memory, read only once. The rest stream, so that the first record of a long
  // file shows at once and memory stays small.
  const bool whole = chosen.whole;
  std::string content;
  if (whole && !readwholeinput(path, content)) {
    reason = "cannot open";
    return false;
  }
  if (chosen.kind == FORMAT_CIF && looksmmcif(content)) chosen = {"mmcif", FORMAT_MMCIF, true};
  format = chosen.name;
  if (chosen.kind == FORMAT_PDB || chosen.kind == FORMAT_MMCIF) {
    source = opengemmisource(content, chosen.kind, findbasename(path), report, reason);
    return source != nullptr;
  }
  std::unique_ptr<std::streambuf> buffer;
  if (whole) {
    buffer = std::make_unique<memoryinputbuffer>(std::move(content));
  } else {
    auto file = std::make_unique<gzinputbuffer>();
    if (!(standardinput ? file->opendescriptor(0) : file->openpath(path))) {
      reason = "cannot open";
      return false;
    }
    input = file.get();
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
  // Positions out of bounds are damage: the file's molecules end at the first such one.
  if (status == READ_MOLECULE && !(reason = checkcoordinates(molecule)).empty()) {
    if (nbread > 0) reason = "molecule " + std::to_string(nbread + 1) + ": " + reason;
    status = READ_FAILED;
  }
  // A reader meets the end of a streamed input cut short by a bound, and may call it damage.
  if (status != READ_MOLECULE && input && !input->stopped.empty()) {
    reason = input->stopped;
    status = READ_FAILED;
  }
  if (status == READ_MOLECULE) {
    completestructure(molecule);
    nbread++;
  } else {
    source.reset();  // later calls end at once, and the file is closed
    input = nullptr;
  }
  return status;
}
