// The lines molspin-open writes on standard error about its inputs.
#ifndef MOLSPIN_FRONT_OPENREPORT_H
#define MOLSPIN_FRONT_OPENREPORT_H

#include <string>

#include "chemistry/readreport.h"

// "molspin-open: NAME: TEXT", NAME being the file as given or the SMILES string; made printable.
std::string formatreportline(const std::string& name, const std::string& text);

// "N warnings, first: TEXT" ("1 warning: TEXT"); empty without warnings.
std::string formatwarnings(const readreport& report);

// A file's one line when it ends in failure: the reason, then "; " and its warnings unless it has
// none or the reason already quotes the first.
std::string formatfailure(const std::string& reason, const readreport& report);

// "timed out after N s", as the child reader words it.
std::string formattimeout(double seconds);

#endif
