// Open Babel reads one record per call, so the first molecule of a long file comes at once.
#include "chemistry/toolkitsource.h"

#include <openbabel/obconversion.h>

#include <string>

#include "chemistry/toolkitmolecule.h"

namespace {

const int EMPTYRECORDLIMIT = 1000;

// Extended XYZ puts its key=value properties where a title would be: no use as a name.
bool isextendedxyzline(const std::string& title) {
  return title.find("Properties=") != std::string::npos ||
         title.find("Lattice=") != std::string::npos;
}

class toolkitstate {
 public:
  std::unique_ptr<std::streambuf> buffer;
  std::unique_ptr<std::istream> in;
  moleculeformat format;
  OpenBabel::OBConversion conversion;
  readreport log;     // the toolkit's messages about the record being read, for a failure's reason
  int nbread = 0;     // molecules given
  int nbrecords = 0;  // records read, empty ones too
  bool over = false;

  readstatus readnext(chemicalmolecule& molecule, readreport& report, std::string& reason);
  readstatus fail(std::string& reason, const std::string& why);
  readstatus readfailed(std::string& reason);
  bool finishmolecule(OpenBabel::OBMol& mol, chemicalmolecule& molecule, readreport& report);
};

readstatus toolkitstate::fail(std::string& reason, const std::string& why) {
  over = true;
  reason = why;
  return READ_FAILED;
}

// Read returns false at a plain end of input, and for a damaged record after warning about it.
readstatus toolkitstate::readfailed(std::string& reason) {
  const bool warned = log.nbwarnings > 0;
  if (nbread == 0)
    return fail(reason, warned ? "damaged: " + log.firstwarning
                               : "damaged: not readable as " + format.name);
  if (warned)
    return fail(reason,
                "damaged record " + std::to_string(nbrecords + 1) + ": " + log.firstwarning);
  over = true;
  return READ_END;
}

bool toolkitstate::finishmolecule(OpenBabel::OBMol& mol, chemicalmolecule& molecule,
                                  readreport& report) {
  if (format.kind == FORMAT_SMILES && !buildin3d(mol)) return false;
  if (format.kind == FORMAT_TOOLKITBONDLESS) {
    if (int(mol.NumAtoms()) <= BONDORDERATOMLIMIT) {
      mol.PerceiveBondOrders();
    } else if (report.note.empty()) {
      report.note = "bonds stay single above " + std::to_string(BONDORDERATOMLIMIT) + " atoms";
    }
  }
  convertmolecule(mol, molecule);
  if (format.kind == FORMAT_TOOLKITBONDLESS && isextendedxyzline(molecule.title))
    molecule.title.clear();
  return true;
}

readstatus toolkitstate::readnext(chemicalmolecule& molecule, readreport& report,
                                  std::string& reason) {
  // Empty records are skipped, but only so many in a row: at the end of their input some
  // readers return empty molecules for ever.
  for (int nbempty = 0; !over && nbempty < EMPTYRECORDLIMIT; nbempty++) {
    if (!in->good() || in->peek() == std::char_traits<char>::eof()) break;
    // What the toolkit logs about a record it reads is its own business; about one it cannot
    // read, it is the reason.
    log = readreport();
    OpenBabel::OBMol mol;
    bool ok = conversion.Read(&mol);
    gatherwarnings(log);
    if (!ok) return readfailed(reason);
    nbrecords++;
    if (mol.NumAtoms() == 0) continue;
    if (nbempty > 0)
      report.addwarning(std::to_string(nbempty) + " empty records skipped before record " +
                        std::to_string(nbrecords));
    if (!finishmolecule(mol, molecule, report))
      return fail(reason, "record " + std::to_string(nbrecords) + ": no 3D structure");
    gatherwarnings(log);
    nbread++;
    return READ_MOLECULE;
  }
  if (over || nbread > 0) {
    over = true;
    return READ_END;
  }
  return fail(reason, nbrecords == 0 ? "empty file" : "no atoms");
}

}  // namespace

std::unique_ptr<moleculesource> opentoolkitsource(std::unique_ptr<std::streambuf> buffer,
                                                  std::unique_ptr<std::istream> in,
                                                  const moleculeformat& format) {
  quiettoolkit();
  auto state = std::make_shared<toolkitstate>();
  state->buffer = std::move(buffer);
  state->in = std::move(in);
  state->format = format;
  if (!state->conversion.SetInFormat(format.name.c_str())) return nullptr;
  if (format.kind == FORMAT_TOOLKITBONDLESS)
    state->conversion.AddOption("s", OpenBabel::OBConversion::INOPTIONS);
  state->conversion.SetInStream(state->in.get(), false);
  auto source = std::make_unique<moleculesource>();
  source->readnext = [state](chemicalmolecule& molecule, readreport& report, std::string& why) {
    return state->readnext(molecule, report, why);
  };
  return source;
}
