// Open Babel's molecules turned into plain records, its log kept quiet and counted.
#include "chemistry/toolkitmolecule.h"

#include <omp.h>
#include <openbabel/atom.h>
#include <openbabel/bond.h>
#include <openbabel/elements.h>
#include <openbabel/oberror.h>
#include <openbabel/obiter.h>
#include <openbabel/op.h>
#include <openbabel/residue.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "chemistry/elementdata.h"
#include "chemistry/hillformula.h"

namespace {

// A stream without a buffer drops everything written to it.
std::ostream Discarded(nullptr);

unsigned int countlogged() {
  return OpenBabel::obErrorLog.GetErrorMessageCount() +
         OpenBabel::obErrorLog.GetWarningMessageCount();
}

unsigned int Nblogged = 0;

std::string firstlogged() {
  for (auto level : {OpenBabel::obError, OpenBabel::obWarning}) {
    std::vector<std::string> messages = OpenBabel::obErrorLog.GetMessagesOfLevel(level);
    if (!messages.empty()) return messages.front();
  }
  return "";
}

// The toolkit keeps PDB atom names in their padded columns (" CA ").
std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void convertatom(OpenBabel::OBAtom* source, chemicalatom& atom) {
  atom.atomicnumber = source->GetAtomicNum();
  atom.symbol = findelement(atom.atomicnumber).symbol;
  atom.x = source->GetX();
  atom.y = source->GetY();
  atom.z = source->GetZ();
  atom.serial = source->GetIdx();
  // Only residues the file gave: asking for one would make the toolkit perceive chains and
  // label every atom of an SDF "UNL 1".
  if (OpenBabel::OBResidue* residue = source->HasResidue() ? source->GetResidue() : nullptr) {
    atom.residuename = residue->GetName();
    atom.residuenumber = residue->GetNum();
    char chain = residue->GetChain();
    if (chain != ' ' && chain != '\0') atom.chainid = std::string(1, chain);
    if (int serial = residue->GetSerialNum(source)) atom.serial = serial;
    atom.name = trimmed(residue->GetAtomID(source));
  }
}

bool hascoordinates(OpenBabel::OBMol& mol) {
  FOR_ATOMS_OF_MOL(atom, mol)
  if (atom->GetX() != 0 || atom->GetY() != 0 || atom->GetZ() != 0) return true;
  return mol.NumAtoms() < 2;
}

}  // namespace

void quiettoolkit() {
  OpenBabel::obErrorLog.SetOutputLevel(OpenBabel::obError);
  OpenBabel::obErrorLog.SetOutputStream(&Discarded);
  omp_set_num_threads(1);
}

void gatherwarnings(readreport& report) {
  unsigned int nb = countlogged();
  if (nb > Nblogged) {
    std::string first = firstlogged();
    report.addwarning(first.empty() ? "toolkit warning" : first);
    report.nbwarnings += nb - Nblogged - 1;
  }
  Nblogged = nb;
  OpenBabel::obErrorLog.ClearLog();
}

void convertmolecule(OpenBabel::OBMol& source, chemicalmolecule& molecule) {
  molecule = chemicalmolecule();
  molecule.title = source.GetTitle();
  molecule.atoms.resize(source.NumAtoms());
  FOR_ATOMS_OF_MOL(atom, source) convertatom(&*atom, molecule.atoms[atom->GetIdx() - 1]);
  FOR_BONDS_OF_MOL(bond, source) {
    int order = bond->GetBondOrder();
    if (order < 1 || order > 3) order = 1;
    molecule.bonds.push_back(
        {int(bond->GetBeginAtomIdx()) - 1, int(bond->GetEndAtomIdx()) - 1, order});
  }
  molecule.charge = source.GetTotalCharge();
  // The toolkit's own formula counts implicit hydrogens, which are not drawn, and a CIF's is the
  // file's text as written: the formula is the one of the atoms read.
  molecule.formula = makehillformula(molecule.atoms, molecule.charge);
}

bool buildin3d(OpenBabel::OBMol& mol) {
  OpenBabel::OBOp* op = OpenBabel::OBOp::FindType("gen3D");
  if (!op || !op->Do(&mol, "")) return false;  // a null option string crashes it
  return hascoordinates(mol);
}
