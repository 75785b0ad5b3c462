// A file's steps over a moleculereader, a SMILES string's over the builder, and the fold of
// the toolkits' printed lines into the report each step sends.
#include "chemistry/readersteps.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>

#include "chemistry/moleculereader.h"
#include "chemistry/smilesbuilder.h"

namespace {

// What the toolkits print is kept to its first line, and that to one screen line.
const size_t PRINTEDLENGTH = 120;

// Whether the printed line only repeats the reason's last words, as a parser prints the message
// the toolkit then logs ("damaged: Detected an entity reference loop").
bool repeatsreason(const std::string& printed, const std::string& reason) {
  const size_t colon = reason.rfind(": ");
  const std::string words = colon == std::string::npos ? reason : reason.substr(colon + 2);
  return !words.empty() && printed.find(words) != std::string::npos;
}

void foldprinted(const std::string& printed, bool warned, readstatus status, std::string& reason,
                 readreport& report) {
  if (printed.empty() || warned) return;
  if (status == READ_FAILED) {
    if (!repeatsreason(printed, reason)) reason += ": " + printed;
  } else {
    report.addwarning(printed);
  }
}

// The reader's own report with the warnings made of what the toolkits printed counted in.
readreport joinreports(const readreport& own, const readreport& printed) {
  readreport joined = own;
  joined.nbwarnings += printed.nbwarnings;
  if (joined.firstwarning.empty()) joined.firstwarning = printed.firstwarning;
  return joined;
}

}  // namespace

childstep readfile(const std::string& path, const std::string& formatname) {
  auto reader = std::make_shared<moleculereader>();
  auto opened = std::make_shared<bool>(false);
  return [=](chemicalmolecule& molecule, readreport& report, std::string& reason) {
    readstatus status = READ_FAILED;
    if (*opened || reader->open(path, formatname)) {
      *opened = true;
      status = reader->readnext(molecule);
    }
    report = reader->report;
    reason = reader->reason;
    return status;
  };
}

childstep buildsmiles(const std::string& smiles) {
  auto built = std::make_shared<bool>(false);
  return [=](chemicalmolecule& molecule, readreport&, std::string& reason) {
    if (*built) return READ_END;
    *built = true;
    return buildfromsmiles(smiles, molecule, reason) ? READ_MOLECULE : READ_FAILED;
  };
}

std::string findfirstline(const std::string& text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    const bool meaningful =
        std::any_of(line.begin(), line.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    if (!meaningful) continue;
    line.erase(0, line.find_first_not_of(" \t"));
    return line.size() > PRINTEDLENGTH ? line.substr(0, PRINTEDLENGTH) + "..." : line;
  }
  return "";
}

// The step's own report is kept apart from the warnings made of printed lines, so a reader that
// rewrites its report each step does not lose them.
childstep foldprints(const childstep& step, const std::function<std::string()>& takeprinted) {
  auto own = std::make_shared<readreport>();
  auto printed = std::make_shared<readreport>();
  return [=](chemicalmolecule& molecule, readreport& report, std::string& reason) {
    const int nbwarningsbefore = own->nbwarnings;
    const readstatus status = step(molecule, *own, reason);
    std::fflush(stdout);
    foldprinted(takeprinted(), own->nbwarnings > nbwarningsbefore, status, reason, *printed);
    report = joinreports(*own, *printed);
    return status;
  };
}

std::string formatoutofmemory(size_t limit) {
  return "ran out of memory (over " + std::to_string(limit >> 20) + " MB)";
}

std::string formatstoppedearly() { return "reader stopped early"; }
