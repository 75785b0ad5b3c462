// Scheme codes are offsets into three tables: the periodic table's CPK colours, the chain
// palette and the structure colours, one after the other.
#include "molecule/colourschemes.h"

#include <cstring>

#include "molecule/periodictable.h"

const char* const Colourschemenames[NBCOLOURSCHEMES] = {"element", "chain", "structure", "molspin"};

// Hues well apart on a black background, none of them the highlight's red.
// clang-format off
const rgbcolor Chaincolours[NBCHAINCOLOURS] = {
    {0x4E, 0x9A, 0xFF},  // blue
    {0xFF, 0xA0, 0x20},  // orange
    {0x30, 0xD0, 0x40},  // green
    {0xE0, 0x50, 0xE0},  // magenta
    {0x40, 0xE0, 0xE0},  // cyan
    {0xFF, 0xFF, 0x50},  // yellow
    {0xA0, 0x70, 0x40},  // brown
    {0xB0, 0xA0, 0xFF},  // lavender
    {0xFF, 0x90, 0xB0},  // pink
    {0x90, 0xE0, 0x90},  // pale green
    {0xC0, 0xC0, 0xC0},  // silver
    {0x20, 0x80, 0x80},  // teal
};

const rgbcolor Structurecolours[3] = {
    {0xF0, 0x30, 0xA0},  // helix
    {0xFF, 0xD0, 0x20},  // strand
    {0xD0, 0xD0, 0xD0},  // loop and everything else
};
// clang-format on

namespace {

const int CHAINCODES = SCHEMECODEBASE + NBPERIODICROWS;
const int STRUCTURECODES = CHAINCODES + NBCHAINCOLOURS;
const int SCHEMECODEEND = STRUCTURECODES + 3;

}  // namespace

int findcolourscheme(const char* name) {
  for (int k = 0; k < NBCOLOURSCHEMES; k++)
    if (std::strcmp(Colourschemenames[k], name) == 0) return k;
  return -1;
}

int elementcolourcode(int atomicnumber) {
  return SCHEMECODEBASE + (atomicnumber >= 1 && atomicnumber < NBPERIODICROWS ? atomicnumber : 0);
}

int chaincolourcode(int chainordinal) {
  return CHAINCODES + (chainordinal >= 0 ? chainordinal % NBCHAINCOLOURS : 0);
}

int structurecolourindex(char structure) { return structure == 'H' ? 0 : structure == 'E' ? 1 : 2; }

int structurecolourcode(char structure) { return STRUCTURECODES + structurecolourindex(structure); }

const rgbcolor* findschemecolour(int colorcode) {
  if (colorcode < SCHEMECODEBASE || colorcode >= SCHEMECODEEND) return nullptr;
  if (colorcode < CHAINCODES) return &Periodic[colorcode - SCHEMECODEBASE].cpk;
  if (colorcode < STRUCTURECODES) return &Chaincolours[colorcode - CHAINCODES];
  return &Structurecolours[colorcode - STRUCTURECODES];
}
