// A line scan of PDB text for the records gemmi ignores or fills in silently.
#include "chemistry/pdbrecords.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool startswith(const std::string& line, const char* word) {
  return line.compare(0, std::char_traits<char>::length(word), word) == 0;
}

int readserial(const std::string& line, size_t column) {
  if (line.size() <= column) return 0;
  std::string field = line.substr(column, 5);
  if (field.find_first_not_of(' ') == std::string::npos) return 0;
  return std::atoi(field.c_str());
}

void scanconect(const std::string& line, conectcounts& counts) {
  int from = readserial(line, 6);
  for (size_t column = 11; column < 31; column += 5) {
    int to = readserial(line, column);
    if (from > 0 && to > 0 && from != to) counts[{from, to}]++;
  }
}

bool lackselement(const std::string& line) {
  if (line.size() < 78) return true;
  return line.substr(76, 2).find_first_not_of(' ') == std::string::npos;
}

int countlisted(const conectcounts& counts, int from, int to) {
  auto found = counts.find({from, to});
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

conectcounts scanpdbrecords(const std::string& content, readreport& report) {
  conectcounts counts;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (startswith(line, "CONECT")) {
      scanconect(line, counts);
    } else if ((startswith(line, "ATOM") || startswith(line, "HETATM")) && lackselement(line)) {
      report.addwarning("atom " + std::to_string(readserial(line, 6)) +
                        ": no element column, element taken from the atom name");
    }
    start = end + 1;
  }
  return counts;
}

void applyconectorders(const conectcounts& counts, chemicalmolecule& molecule) {
  if (counts.empty()) return;
  for (chemicalbond& bond : molecule.bonds) {
    int a = molecule.atoms[bond.atom1].serial, b = molecule.atoms[bond.atom2].serial;
    // Either atom's record lists its partner once per unit of bond order.
    int listed = std::max(countlisted(counts, a, b), countlisted(counts, b, a));
    if (listed > 0) bond.order = std::min(listed, 3);
  }
}
