// Molecules read record by record with Open Babel: small-molecule formats and SMILES.
#ifndef MOLSPIN_CHEMISTRY_TOOLKITSOURCE_H
#define MOLSPIN_CHEMISTRY_TOOLKITSOURCE_H

#include <istream>
#include <memory>
#include <streambuf>

#include "chemistry/moleculeformat.h"
#include "chemistry/moleculesource.h"

// Bond-order perception grows with the cube of size on ring-dense input (over half an hour for
// 4,913 carbons on a grid, 0.02 s for 256): bigger bondless structures keep single bonds.
constexpr int BONDORDERATOMLIMIT = 200;

// A reader over the stream; it owns both the buffer and the stream.
std::unique_ptr<moleculesource> opentoolkitsource(std::unique_ptr<std::streambuf> buffer,
                                                  std::unique_ptr<std::istream> in,
                                                  const moleculeformat& format);

#endif
