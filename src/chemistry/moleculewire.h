// The byte form in which a reading child hands molecules and its report to the parent.
#ifndef MOLSPIN_CHEMISTRY_MOLECULEWIRE_H
#define MOLSPIN_CHEMISTRY_MOLECULEWIRE_H

#include <cstdint>
#include <string>

#include "chemistry/chemicalmolecule.h"
#include "chemistry/readreport.h"

// A frame is a tag byte, a 32-bit payload length and the payload. Integers and doubles go in
// the machine's own byte order: both ends are the same program on the same machine.
enum wiretag : char {
  WIRE_REPORT = 'R',    // warnings count, first warning, note
  WIRE_MOLECULE = 'M',  // one molecule
  WIRE_END = 'E',       // no more molecules; empty payload
  WIRE_FAILED = 'F',    // the reason string
};

// A frame longer than this is damage, not a molecule (a million atoms are about 60 MB).
constexpr uint32_t WIREMAXFRAME = 1u << 30;

void appendframe(std::string& out, char tag, const std::string& payload);
// Moves the first complete frame out of buffer; false while it has not all arrived. A length
// over WIREMAXFRAME gives tag 0, which no sender writes.
bool takeframe(std::string& buffer, char& tag, std::string& payload);

std::string encodemolecule(const chemicalmolecule& molecule);
bool decodemolecule(const std::string& payload, chemicalmolecule& molecule);
std::string encodereport(const readreport& report);
bool decodereport(const std::string& payload, readreport& report);

#endif
