// A molecule read from a file, kept in scene units until its scene is built.
#ifndef MOLSPIN_FRONT_SCENERECORD_H
#define MOLSPIN_FRONT_SCENERECORD_H

#include <string>
#include <vector>

#include "chemistry/chemicalmolecule.h"
#include "molecule/molecule3D.h"

// Scene units per ångström. The catalogue's benzene ring has a radius (the C-C bond) of 366
// units for 1.39-1.40 Å, 262 units/Å, and its C-H bonds are about 301 units for 1.09 Å, 276
// units/Å; the least-squares fit of both bonds, (1.395 * 366 + 1.09 * 301) / (1.395² + 1.09²),
// is 267.6.
constexpr float UNITSPERANGSTROM = 268.0f;

struct sceneatom {
  int colorcode;  // the atomic number, 0 for an unknown element
  int x, y, z;    // scene units, centred on the molecule's centre
};

// What the file says of an atom, for the status line: kept beside its scene atom, by index.
struct atomfacts {
  double x, y, z;     // ångström, as read
  int serial;         // the atom's number in the file
  int residuenumber;  // 0 without a residue
  int residue;        // the residue's name in labels; -1 for none
  int chain;          // the chain's name in labels; -1 for none
  int name;           // the atom's name ("CA") in labels; -1 for none
  char structure;     // its residue's 'H' helix, 'E' strand or 'L' other
};

struct scenebond {
  int atom1, atom2, linktype;
};

// Small enough to keep every molecule of a 10,000-record file, and a 100,000-atom protein in a few
// megabytes: four ints an atom for the scene, three doubles, five ints and a char for its facts,
// and each residue or chain name once.
class scenerecord {
 public:
  std::string name;  // the molecule's title, or its file's name without folders
  std::string formula;
  std::vector<sceneatom> atoms;
  std::vector<atomfacts> facts;     // one an atom
  std::vector<std::string> labels;  // residue, chain and atom names, each once
  std::vector<scenebond> bonds;
  int zfixfactor = 0;  // camera distance that fits the whole molecule however it is turned
};

// Converts positions to scene units centred on the middle of the molecule's bounding box, with z
// turned over (the file's right-handed axes to the scene's z away from the viewer), keeps
// bond orders as link types, adds element rows for elements the catalogue lacks, and fits the
// camera. fallbackname names a molecule without a title.
scenerecord convertmolecule(const chemicalmolecule& molecule, const std::string& fallbackname);

// The bytes the record holds, its vectors and strings with their spare room.
size_t measurerecord(const scenerecord& record);

// Builds the record into an empty molecule and sets ZFIXFACTOR.
void buildscene(const scenerecord& record, molecule3D& molecule);

// The same about another centre (scene units of the record), leaving the camera alone.
void buildsceneabout(const scenerecord& record, int cx, int cy, int cz, molecule3D& molecule);

// An atom's centre about the centre the scene turns about, and how far its atom reaches.
struct fitpoint {
  float x, y, z, reach;
};

// The camera distance, through the lens in use, at which the atoms' wider drawn extent, across or
// down, fills four fifths of the base frame's shorter side in the first view, unturned; never
// nearer than where their bounding sphere about the origin fills that side, so that whichever way
// they turn they stay inside.
int fitcamera(const std::vector<fitpoint>& points);

// How far an atom drawn at these sizes reaches from its centre, as a sphere or, after Tab, a cube.
float atomreach(int spherescale, int cubesize);

#endif
