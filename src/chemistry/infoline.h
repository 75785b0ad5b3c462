// The line molspin-open --info prints for each molecule read.
#ifndef MOLSPIN_CHEMISTRY_INFOLINE_H
#define MOLSPIN_CHEMISTRY_INFOLINE_H

#include <string>

#include "chemistry/chemicalmolecule.h"

// "FILE:k: NAME; FORMULA; N atoms; M bonds (S single, D double, T triple)", k counted from 1;
// NAME is the title, or the file's basename for a molecule without one. Made printable; no
// newline.
std::string formatinfoline(const std::string& file, int k, const chemicalmolecule& molecule);

#endif
