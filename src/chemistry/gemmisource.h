// Macromolecular structures read with gemmi: one molecule per model, first conformers only.
#ifndef MOLSPIN_CHEMISTRY_GEMMISOURCE_H
#define MOLSPIN_CHEMISTRY_GEMMISOURCE_H

#include <memory>
#include <string>

#include "chemistry/moleculeformat.h"
#include "chemistry/moleculesource.h"

// Parses the whole content at once (gemmi reads a 50,000-atom PDB in milliseconds); nullptr with
// reason set if the text is damaged.
std::unique_ptr<moleculesource> opengemmisource(const std::string& content, formatkind kind,
                                                const std::string& name, readreport& report,
                                                std::string& reason);

#endif
