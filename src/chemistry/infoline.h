// The lines molspin-open prints about what it read: a molecule's summary, a file's warnings.
#ifndef MOLSPIN_CHEMISTRY_INFOLINE_H
#define MOLSPIN_CHEMISTRY_INFOLINE_H

#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// "FILE:k: NAME; FORMULA; N atoms; M bonds (S single, D double, T triple)", k counted from 1;
// NAME is the title, or the file's basename for a molecule without one. No newline.
std::string formatinfoline(const std::string& file, int k, const chemicalmolecule& molecule);

// "molspin-open: FILE: N warnings, first: ...", the same words for one warning so scripts can
// match it; empty when the file gave none. No newline.
std::string formatwarningline(const std::string& file, const readreport& report);

#endif
