// What gemmi leaves out of a PDB file: CONECT bond orders and missing element columns.
#ifndef MOLSPIN_CHEMISTRY_PDBRECORDS_H
#define MOLSPIN_CHEMISTRY_PDBRECORDS_H

#include <map>
#include <string>
#include <utility>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// How often the CONECT record of one atom serial lists another; listed twice is a double bond.
typedef std::map<std::pair<int, int>, int> conectcounts;

// Reads the CONECT records, and warns for each ATOM or HETATM without an element column.
conectcounts scanpdbrecords(const std::string& content, readreport& report);

// Raises the order of distance bonds that CONECT lists more than once.
void applyconectorders(const conectcounts& counts, chemicalmolecule& molecule);

#endif
