// The one-line summary of a molecule that molspin-open --info prints.
#ifndef MOLSPIN_CHEMISTRY_INFOLINE_H
#define MOLSPIN_CHEMISTRY_INFOLINE_H

#include <string>

#include "chemistry/chemicalmolecule.h"

// "FILE:k: NAME; FORMULA; N atoms; M bonds (S single, D double, T triple)", k counted from 1;
// NAME is the title, or the file's basename for a molecule without one. No newline.
std::string formatinfoline(const std::string& file, int k, const chemicalmolecule& molecule);

#endif
