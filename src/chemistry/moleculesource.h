// The reader behind a moleculereader: one per toolkit, each giving molecules in file order.
#ifndef MOLSPIN_CHEMISTRY_MOLECULESOURCE_H
#define MOLSPIN_CHEMISTRY_MOLECULESOURCE_H

#include <functional>
#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

class moleculesource {
 public:
  // READ_MOLECULE with molecule filled in, READ_END, or READ_FAILED with reason set.
  std::function<readstatus(chemicalmolecule& molecule, readreport& report, std::string& reason)>
      readnext;
};

#endif
