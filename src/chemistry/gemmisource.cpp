// gemmi's structures flattened model by model into plain molecules with distance bonds.
#include "chemistry/gemmisource.h"

#include <algorithm>
#include <exception>
#include <gemmi/cif.hpp>
#include <gemmi/mmcif.hpp>
#include <gemmi/modify.hpp>
#include <gemmi/pdb.hpp>

#include "chemistry/distancebonds.h"
#include "chemistry/hillformula.h"
#include "chemistry/pdbrecords.h"

namespace {

// gemmi's messages can quote a whole line of the file: one screen line is enough.
const size_t REASONLENGTH = 120;

class gemmistate {
 public:
  gemmi::Structure structure;
  conectcounts conect;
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

void gemmistate::convertmodel(const gemmi::Model& model, chemicalmolecule& molecule,
                              readreport& report) {
  molecule = chemicalmolecule();
  molecule.title = title;
  for (const gemmi::Chain& chain : model.chains) {
    const std::vector<char> marks = markstructure(structure, chain);
    for (size_t r = 0; r < chain.residues.size(); r++)
      for (const gemmi::Atom& source : chain.residues[r].atoms) {
        molecule.atoms.emplace_back();
        convertatom(chain, chain.residues[r], source, molecule.atoms.back());
        molecule.atoms.back().structure = marks[r];
        molecule.charge += source.charge;
        if (molecule.atoms.back().atomicnumber == 0)
          report.addwarning("atom " + std::to_string(source.serial) + ": unknown element");
      }
  }
  connectbydistance(molecule);
  applyconectorders(conect, molecule);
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
                                                const std::string& name, readreport& report,
                                                std::string& reason) {
  auto state = std::make_shared<gemmistate>();
  try {
    state->structure = parsestructure(content, kind, name);
    gemmi::remove_alternative_conformations(state->structure);
  } catch (const std::exception& failure) {
    reason = "damaged: " + shortened(failure.what());
    return nullptr;
  }
  if (kind == FORMAT_PDB) state->conect = scanpdbrecords(content, report);
  state->title = state->structure.get_info("_struct.title");
  auto source = std::make_unique<moleculesource>();
  source->readnext = [state](chemicalmolecule& molecule, readreport& report, std::string& why) {
    return state->readnext(molecule, report, why);
  };
  return source;
}
