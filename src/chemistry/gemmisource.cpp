// gemmi's structures flattened model by model into plain molecules, with the file's own bonds.
#include "chemistry/gemmisource.h"

#include <algorithm>
#include <exception>
#include <gemmi/cif.hpp>
#include <gemmi/mmcif.hpp>
#include <gemmi/pdb.hpp>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chemistry/distancebonds.h"
#include "chemistry/hillformula.h"
#include "chemistry/pdbnames.h"
#include "chemistry/pdbrecords.h"

namespace {

// gemmi's messages can quote a whole line of the file: one screen line is enough.
const size_t REASONLENGTH = 120;
const int HIGHESTORDER = 3;

// An atom of the model that is drawn: blank altloc, or its residue's first one.
struct keptatom {
  const gemmi::Chain* chain;
  const gemmi::Residue* residue;
  const gemmi::Atom* atom;
  int residueindex;  // counts the model's residues in file order
};

// Bond orders by the atom indices, lower first.
typedef std::map<std::pair<int, int>, int> bondorders;

class gemmistate {
 public:
  gemmi::Structure structure;
  std::vector<conectlisting> conect;
  std::string title;
  size_t nextmodel = 0;
  int nbread = 0;

  readstatus readnext(chemicalmolecule& molecule, readreport& report, std::string& reason);
  void convertmodel(const gemmi::Model& model, chemicalmolecule& molecule, readreport& report);
};

// The file's helix and sheet records marked on the chain's residues, by place in the chain: 'H',
// 'E' or 'L'; all 0 when the file has no such records.
std::vector<char> markstructure(const gemmi::Structure& structure, const gemmi::Chain& chain) {
  std::vector<char> marks(chain.residues.size(), 0);
  if (structure.helices.empty() && structure.sheets.empty()) return marks;
  std::fill(marks.begin(), marks.end(), 'L');
  auto find = [&](const gemmi::AtomAddress& address) {
    for (size_t i = 0; i < chain.residues.size(); i++)
      if (chain.residues[i].seqid == address.res_id.seqid) return static_cast<long>(i);
    return -1L;
  };
  auto mark = [&](const gemmi::AtomAddress& start, const gemmi::AtomAddress& end, char kind) {
    if (start.chain_name != chain.name) return;
    const long first = find(start), last = find(end);
    for (long i = first; first >= 0 && i <= last; i++) marks[i] = kind;
  };
  for (const gemmi::Helix& helix : structure.helices) mark(helix.start, helix.end, 'H');
  for (const gemmi::Sheet& sheet : structure.sheets)
    for (const gemmi::Sheet::Strand& strand : sheet.strands) mark(strand.start, strand.end, 'E');
  return marks;
}

void convertatom(const gemmi::Chain& chain, const gemmi::Residue& residue,
                 const gemmi::Atom& source, chemicalatom& atom) {
  atom.atomicnumber = source.element.atomic_number();
  atom.symbol = atom.atomicnumber > 0 ? source.element.name() : "X";
  atom.x = source.pos.x;
  atom.y = source.pos.y;
  atom.z = source.pos.z;
  atom.residuename = residue.name;
  atom.residuenumber = residue.seqid.num.value;
  atom.chainid = chain.name;
  atom.serial = source.serial;
  atom.name = source.name;
}

// A residue's place whatever its name, so the residues of a microheterogeneity share one.
std::string findsitekey(const gemmi::Chain& chain, const gemmi::Residue& residue) {
  return chain.name + '\t' + residue.segment + '\t' + residue.seqid.str();
}

// One conformer per atom site: atoms without altloc, and those of the first altloc each residue
// shows (a water present only as B keeps B). Names and numbers may repeat: nothing goes for them.
std::vector<keptatom> choosefirstconformers(const gemmi::Model& model) {
  std::vector<keptatom> kept;
  std::map<std::string, char> chosen;
  int residueindex = 0;
  for (const gemmi::Chain& chain : model.chains)
    for (const gemmi::Residue& residue : chain.residues) {
      for (const gemmi::Atom& atom : residue.atoms) {
        if (atom.altloc != '\0') {
          auto first = chosen.emplace(findsitekey(chain, residue), atom.altloc).first;
          if (first->second != atom.altloc) continue;
        }
        kept.push_back({&chain, &residue, &atom, residueindex});
      }
      residueindex++;
    }
  return kept;
}

bool ishalogen(gemmi::El element) {
  return element == gemmi::El::F || element == gemmi::El::Cl || element == gemmi::El::Br ||
         element == gemmi::El::I;
}

// An atom alone in its residue that is charged, or a halide named as one (CL in CL, I in IOD).
bool ision(const keptatom& kept, int nbinresidue) {
  if (nbinresidue != 1 || iswaterresidue(kept.residue->name)) return false;
  const gemmi::Atom& atom = *kept.atom;
  bool halide = ishalogen(atom.element) &&
                (kept.residue->name == atom.element.uname() || kept.residue->name == "IOD");
  return atom.charge != 0 || halide;
}

// Metals, ions and virtual sites bond only as the file says.
std::vector<bondsite> makebondsites(const std::vector<keptatom>& kept) {
  std::vector<int> nbinresidue;
  for (const keptatom& k : kept) {
    if (int(nbinresidue.size()) <= k.residueindex) nbinresidue.resize(k.residueindex + 1, 0);
    nbinresidue[k.residueindex]++;
  }
  std::vector<bondsite> sites;
  for (const keptatom& k : kept) {
    bondsite site;
    site.conformer = k.atom->altloc;
    if (iswaterresidue(k.residue->name)) site.water = k.residueindex;
    site.fileonly = k.atom->element.is_metal() || ision(k, nbinresidue[k.residueindex]) ||
                    isvirtualsite(k.atom->name);
    sites.push_back(site);
  }
  return sites;
}

void addfilebond(int a, int b, int order, const std::vector<bondsite>& sites, bondorders& bonds) {
  char p = sites[a].conformer, q = sites[b].conformer;
  if (a == b || (p != '\0' && q != '\0' && p != q)) return;
  int& kept = bonds[std::minmax(a, b)];
  kept = std::max(kept, std::min(order, HIGHESTORDER));
}

// CONECT bonds by serial; an atom whose serial repeats in the model is not told by it. Marks the
// atoms some record bonds.
void addconectbonds(const std::vector<conectlisting>& conect, const std::vector<keptatom>& kept,
                    const std::vector<bondsite>& sites, bondorders& bonds,
                    std::vector<bool>& covered) {
  if (conect.empty()) return;
  std::unordered_map<int, int> indexofserial;
  for (size_t i = 0; i < kept.size(); i++) {
    auto [place, fresh] = indexofserial.emplace(kept[i].atom->serial, int(i));
    if (!fresh) place->second = -1;
  }
  auto find = [&indexofserial](int serial) {
    auto found = indexofserial.find(serial);
    return found == indexofserial.end() ? -1 : found->second;
  };
  for (const conectlisting& listing : conect) {
    int a = find(listing.from), b = find(listing.to);
    if (a < 0 || b < 0) continue;
    addfilebond(a, b, listing.nblisted, sites, bonds);
    covered[a] = covered[b] = true;
  }
}

std::string findatomkey(const std::string& chain, const gemmi::ResidueId& residue,
                        const std::string& atomname) {
  return chain + '\t' + residue.seqid.str() + '\t' + residue.name + '\t' + atomname;
}

bool islinkbond(const gemmi::Connection& connection) {
  bool kind = connection.type == gemmi::Connection::Covale ||
              connection.type == gemmi::Connection::Disulf ||
              connection.type == gemmi::Connection::MetalC;
  return kind && connection.asu != gemmi::Asu::Different;
}

// LINK and SSBOND records, mmCIF's struct_conn: covalent, disulfide and metal links within the
// asymmetric unit. An address without altloc names whichever conformer was kept.
void addlinkbonds(const std::vector<gemmi::Connection>& connections,
                  const std::vector<keptatom>& kept, const std::vector<bondsite>& sites,
                  bondorders& bonds) {
  if (connections.empty()) return;
  std::unordered_multimap<std::string, int> indexofatom;
  for (size_t i = 0; i < kept.size(); i++)
    indexofatom.emplace(findatomkey(kept[i].chain->name, *kept[i].residue, kept[i].atom->name),
                        int(i));
  auto find = [&](const gemmi::AtomAddress& address) {
    auto range =
        indexofatom.equal_range(findatomkey(address.chain_name, address.res_id, address.atom_name));
    for (auto it = range.first; it != range.second; ++it) {
      char altloc = kept[it->second].atom->altloc;
      if (address.altloc == '\0' || altloc == '\0' || altloc == address.altloc) return it->second;
    }
    return -1;
  };
  for (const gemmi::Connection& connection : connections) {
    if (!islinkbond(connection)) continue;
    int a = find(connection.partner1), b = find(connection.partner2);
    if (a >= 0 && b >= 0) addfilebond(a, b, 1, sites, bonds);
  }
}

void gemmistate::convertmodel(const gemmi::Model& model, chemicalmolecule& molecule,
                              readreport& report) {
  molecule = chemicalmolecule();
  molecule.title = title;
  std::vector<keptatom> kept = choosefirstconformers(model);
  std::map<const gemmi::Chain*, std::vector<char>> marks;
  for (const gemmi::Chain& chain : model.chains) marks[&chain] = markstructure(structure, chain);
  for (const keptatom& k : kept) {
    molecule.atoms.emplace_back();
    convertatom(*k.chain, *k.residue, *k.atom, molecule.atoms.back());
    molecule.atoms.back().structure = marks[k.chain][k.residue - k.chain->residues.data()];
    molecule.charge += k.atom->charge;
    if (molecule.atoms.back().atomicnumber == 0)
      report.addwarning("atom " + std::to_string(k.atom->serial) + ": unknown element");
  }
  std::vector<bondsite> sites = makebondsites(kept);
  bondorders bonds;
  std::vector<bool> covered(kept.size(), false);
  addconectbonds(conect, kept, sites, bonds, covered);
  addlinkbonds(structure.connections, kept, sites, bonds);
  for (const auto& [pair, order] : bonds)
    molecule.bonds.push_back({pair.first, pair.second, order});
  // CONECT records that bond every atom are the whole story: nothing is guessed beside them.
  if (!std::all_of(covered.begin(), covered.end(), [](bool c) { return c; }))
    connectbydistance(molecule, sites);
  molecule.formula = makehillformula(molecule.atoms, molecule.charge);
}

readstatus gemmistate::readnext(chemicalmolecule& molecule, readreport& report,
                                std::string& reason) {
  // Models left empty by the file are skipped, so no empty molecule follows the last.
  while (nextmodel < structure.models.size()) {
    convertmodel(structure.models[nextmodel++], molecule, report);
    if (molecule.atoms.empty()) continue;
    nbread++;
    return READ_MOLECULE;
  }
  if (nbread > 0) return READ_END;
  reason = "no atoms";
  return READ_FAILED;
}

std::string shortened(const std::string& text) {
  std::string line = text.substr(0, text.find('\n'));
  return line.size() > REASONLENGTH ? line.substr(0, REASONLENGTH) + "..." : line;
}

gemmi::Structure parsestructure(const std::string& content, formatkind kind,
                                const std::string& name) {
  if (kind == FORMAT_PDB) return gemmi::read_pdb_from_memory(content.data(), content.size(), name);
  return gemmi::make_structure(
      gemmi::cif::read_memory(content.data(), content.size(), name.c_str()));
}

}  // namespace

std::unique_ptr<moleculesource> opengemmisource(const std::string& content, formatkind kind,
                                                const std::string& name, readreport& /*report*/,
                                                std::string& reason) {
  auto state = std::make_shared<gemmistate>();
  try {
    if (kind == FORMAT_PDB) {
      pdbrecords records = scanpdbrecords(content);
      state->conect = std::move(records.conect);
      state->structure = parsestructure(records.text, kind, name);
    } else {
      state->structure = parsestructure(content, kind, name);
    }
  } catch (const std::exception& failure) {
    reason = "damaged: " + shortened(failure.what());
    return nullptr;
  }
  state->title = state->structure.get_info("_struct.title");
  auto source = std::make_unique<moleculesource>();
  source->readnext = [state](chemicalmolecule& molecule, readreport& report, std::string& why) {
    return state->readnext(molecule, report, why);
  };
  return source;
}
