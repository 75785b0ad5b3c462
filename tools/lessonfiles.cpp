// Writes the catalogue's molecules as MDL molfiles, for the lesson shipped in data/lessons:
// positions in ångström at molspin-open's scale, bond orders from the link types, the lone-pair
// markers left out. usage: lessonfiles FOLDER
#include <cstdio>
#include <string>
#include <vector>

#include "front/scenerecord.h"
#include "molecule/catalogue.h"
#include "molecule/elements.h"

namespace {

// "cyclohexane (boat)" -> "cyclohexane-boat".
std::string filenameof(const char* name) {
  std::string file;
  for (const char* c = name; *c != '\0'; c++) {
    const bool kept = (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9');
    if (kept)
      file += *c;
    else if (!file.empty() && file.back() != '-')
      file += '-';
  }
  while (!file.empty() && file.back() == '-') file.pop_back();
  return file;
}

bool writemolfile(const catalogueentry& entry, const std::string& path) {
  std::vector<int> number(static_cast<size_t>(entry.nbatoms),
                          0);  // 1-based in the file, 0: left out
  int nbatoms = 0, nbbonds = 0;
  for (int i = 0; i < entry.nbatoms; i++)
    if (entry.atoms[i].kind != ELEMENT_LP) number[i] = ++nbatoms;
  for (int i = 0; i < entry.nblinks; i++)
    if (number[entry.links[i].atom1] != 0 && number[entry.links[i].atom2] != 0) nbbonds++;
  FILE* out = std::fopen(path.c_str(), "w");
  if (out == nullptr) return false;
  std::fprintf(out, "%s\n  molspin catalogue\n\n%3d%3d  0  0  0  0  0  0  0  0999 V2000\n",
               entry.name, nbatoms, nbbonds);
  for (int i = 0; i < entry.nbatoms; i++) {
    const catalogueatom& atom = entry.atoms[i];
    if (number[i] == 0) continue;
    std::fprintf(out, "%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0\n",
                 atom.x / UNITSPERANGSTROM, atom.y / UNITSPERANGSTROM, atom.z / UNITSPERANGSTROM,
                 Elements[atom.kind].symbol);
  }
  for (int i = 0; i < entry.nblinks; i++) {
    const cataloguelink& link = entry.links[i];
    if (number[link.atom1] != 0 && number[link.atom2] != 0)
      std::fprintf(out, "%3d%3d%3d  0\n", number[link.atom1], number[link.atom2], link.linktype);
  }
  std::fprintf(out, "M  END\n");
  return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lessonfiles FOLDER\n");
    return 2;
  }
  for (int n = 0; n < NBCATALOGUE; n++) {
    const catalogueentry& entry = Catalogue[n];
    if (entry.atoms == nullptr) continue;  // the title scene has figures, not atoms
    const std::string path = std::string(argv[1]) + "/" + filenameof(entry.name) + ".mol";
    if (!writemolfile(entry, path)) {
      std::fprintf(stderr, "lessonfiles: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
