// The work a file's reader does, one molecule a step, with what the toolkits print folded in.
#ifndef MOLSPIN_CHEMISTRY_READERSTEPS_H
#define MOLSPIN_CHEMISTRY_READERSTEPS_H

#include <cstddef>
#include <functional>
#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// One step of a reader's work: a molecule, the end, or a failure with the reason set.
using childstep = std::function<readstatus(chemicalmolecule&, readreport&, std::string&)>;

// The molecules of a file in order, the format from its extension when formatname is empty.
childstep readfile(const std::string& path, const std::string& formatname);

// One molecule built in 3D from a SMILES string, then the end.
childstep buildsmiles(const std::string& smiles);

// The first line of text holding a letter or a figure, shortened to one screen line; "" if
// there is none.
std::string findfirstline(const std::string& text);

// The same steps, each followed by takeprinted, which gives what the toolkits printed during it
// (its first line, as findfirstline keeps it): a toolkit's own line counts as a warning, or
// joins the reason of a failure, unless the reader logged a warning of its own meanwhile or its
// reason says it already.
childstep foldprints(const childstep& step, const std::function<std::string()>& takeprinted);

// The reason of a reader that took more memory than its limit of bytes allows.
std::string formatoutofmemory(size_t limit);

// The reason of a reader that ended on its own before its end, with nothing to say why.
std::string formatstoppedearly();

#endif
