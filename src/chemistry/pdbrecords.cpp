// A line scan of PDB text that mends what gemmi would refuse or guess, and keeps CONECT.
#include "chemistry/pdbrecords.h"

#include <algorithm>
#include <cctype>
#include <gemmi/elem.hpp>
#include <gemmi/pdb.hpp>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "chemistry/pdbnames.h"

namespace {

// Zero-based columns of the fixed-width ATOM and HETATM records.
const size_t NAMECOLUMN = 12;     // 13-16
const size_t RESIDUECOLUMN = 17;  // 18-27: residue name, chain, number, insertion code
const size_t RESIDUEWIDTH = 10;
const size_t IDENTCOLUMN = 72;  // 73-80: segment, element and charge, or an old identification
const size_t ELEMENTCOLUMN = 76;
const size_t CHARGECOLUMN = 78;
const size_t RECORDWIDTH = 80;
// Through the z coordinate: gemmi refuses shorter atom records itself, so they stay as written.
const size_t SHORTESTATOM = 54;
// CONECT: the atom's serial, then up to four partners, five columns each.
const size_t SERIALCOLUMN = 6;
const size_t SERIALWIDTH = 5;
const int NBCONECTPARTNERS = 4;
// No atom has more partners than this (twelve around a metal at most): a file listing more for
// one atom cannot make its bonds grow past a few per atom.
const int MOSTPARTNERS = 16;

typedef std::vector<std::string> residuelines;

// Record names by their first four letters in any case, as gemmi tells them.
bool startswith(std::string_view line, std::string_view word) {
  if (line.size() < word.size()) return false;
  for (size_t i = 0; i < word.size(); i++)
    if (std::toupper(static_cast<unsigned char>(line[i])) != word[i]) return false;
  return true;
}

bool isatomrecord(std::string_view line) {
  return startswith(line, "ATOM") || startswith(line, "HETA");
}

// The columns, padded with blanks where the line is shorter.
std::string readfield(std::string_view line, size_t column, size_t width) {
  std::string field(column < line.size() ? line.substr(column, width) : std::string_view());
  field.resize(width, ' ');
  return field;
}

std::string trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isblank(const std::string& field) { return field.find_first_not_of(' ') == std::string::npos; }

int readserial(std::string_view line, size_t column) {
  std::string field = readfield(line, column, SERIALWIDTH);
  return isblank(field) ? 0 : gemmi::pdb_impl::read_serial(field.c_str());
}

bool holdselement(const std::string& field) {
  return gemmi::find_element(field.c_str()) != gemmi::El::X;
}

// A charge as written in columns 79-80: "2+", and the "+2" some programs write.
bool holdscharge(const std::string& field) {
  auto issign = [](char c) { return c == '+' || c == '-'; };
  auto isdigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  return isblank(field) || (isdigit(field[0]) && issign(field[1])) ||
         (issign(field[0]) && isdigit(field[1]));
}

// Columns 73-80 kept where they hold an element and a charge; otherwise they are an old
// identification text ("2HHB 206") and go, and the element comes from the atom name.
std::string mendatomline(const std::string& line, const nameresidue& residue) {
  if (line.size() < SHORTESTATOM) return line;
  std::string element = readfield(line, ELEMENTCOLUMN, 2);
  std::string charge = readfield(line, CHARGECOLUMN, 2);
  bool haselement = holdselement(element);
  bool identification = (!isblank(element) && !haselement) || !holdscharge(charge);
  if (haselement && !identification) return line;
  std::string mended = line;
  mended.resize(std::max(mended.size(), RECORDWIDTH), ' ');
  if (identification) {
    mended.replace(IDENTCOLUMN, RECORDWIDTH - IDENTCOLUMN, RECORDWIDTH - IDENTCOLUMN, ' ');
    if (haselement) mended.replace(ELEMENTCOLUMN, 2, element);
  }
  if (!haselement) {
    std::string symbol = findelementofname(readfield(line, NAMECOLUMN, 4), residue);
    mended.replace(ELEMENTCOLUMN, 2, std::string(2 - symbol.size(), ' ') + symbol);
  }
  return mended;
}

bool startsjustified(const std::string& line) {
  char first = readfield(line, NAMECOLUMN, 1)[0];
  return first == ' ' || std::isdigit(static_cast<unsigned char>(first));
}

// The lines of one residue go together, for the name rules look at all its names.
void flushresidue(residuelines& lines, std::string& text) {
  if (lines.empty()) return;
  std::string residuename = trimmed(readfield(lines.front(), RESIDUECOLUMN, 3));
  nameresidue residue;
  residue.polymer = isstandardresidue(residuename);
  residue.justified = std::any_of(lines.begin(), lines.end(), startsjustified);
  for (const std::string& line : lines) {
    residue.ion = lines.size() == 1 || trimmed(readfield(line, NAMECOLUMN, 4)) == residuename;
    text += mendatomline(line, residue);
    text += '\n';
  }
  lines.clear();
}

void scanconect(std::string_view line, std::vector<std::pair<int, int>>& listed) {
  int from = readserial(line, SERIALCOLUMN);
  for (int k = 1; k <= NBCONECTPARTNERS; k++) {
    int to = readserial(line, SERIALCOLUMN + k * SERIALWIDTH);
    if (from > 0 && to > 0 && from != to) listed.emplace_back(from, to);
  }
}

// Listings of atoms the file lacks are dropped before sorting, so a flood of them costs little.
std::vector<conectlisting> countlistings(std::vector<std::pair<int, int>>& listed,
                                         const std::unordered_set<int>& serials) {
  auto missing = [&serials](const std::pair<int, int>& pair) {
    return serials.count(pair.first) == 0 || serials.count(pair.second) == 0;
  };
  listed.erase(std::remove_if(listed.begin(), listed.end(), missing), listed.end());
  std::sort(listed.begin(), listed.end());
  std::vector<conectlisting> counts;
  int nbpartners = 0;
  for (const auto& [from, to] : listed) {
    bool fresh = counts.empty() || counts.back().from != from;
    if (fresh) nbpartners = 0;
    if (fresh || counts.back().to != to) {
      if (++nbpartners > MOSTPARTNERS) continue;
      counts.push_back({from, to, 0});
    }
    counts.back().nblisted++;
  }
  return counts;
}

}  // namespace

pdbrecords scanpdbrecords(const std::string& content) {
  pdbrecords records;
  records.text.reserve(content.size());
  std::vector<std::pair<int, int>> listed;
  std::unordered_set<int> serials;
  residuelines residue;
  std::string_view all(content);
  size_t start = 0;
  while (start < all.size()) {
    size_t end = std::min(all.find('\n', start), all.size());
    std::string_view line = all.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    if (isatomrecord(line)) {
      serials.insert(readserial(line, SERIALCOLUMN));
      if (!residue.empty() && readfield(residue.front(), RESIDUECOLUMN, RESIDUEWIDTH) !=
                                  readfield(line, RESIDUECOLUMN, RESIDUEWIDTH))
        flushresidue(residue, records.text);
      residue.emplace_back(line);
      continue;
    }
    flushresidue(residue, records.text);
    if (startswith(line, "CONE")) {
      scanconect(line, listed);
    } else {
      records.text += line;
      records.text += '\n';
    }
  }
  flushresidue(residue, records.text);
  records.conect = countlistings(listed, serials);
  return records;
}
