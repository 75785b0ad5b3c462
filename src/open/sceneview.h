// How file scenes are shown: the user's choice of style, colours, waters and hydrogens, each
// scene's look from those choices and its content, and the first view of the scene on show.
#ifndef MOLSPIN_OPEN_SCENEVIEW_H
#define MOLSPIN_OPEN_SCENEVIEW_H

#include <vector>

#include "molecule/colourschemes.h"
#include "molecule/molecule3D.h"
#include "open/scenerecord.h"

// Files of more than this many atoms hide their hydrogens until y shows them.
const int HYDROGENSHOWNATOMS = 1000;

// What the user picked; -1 leaves it to each scene's content.
class viewchoices {
 public:
  int style = -1;  // a row of the renderer's Styles
  int colours = COLOURSELEMENT;
  int waters = -1;  // 1 shown, 0 hidden
  int hydrogens = -1;
};

// One scene's look: the choices, with each scene's defaults put in.
struct scenelook {
  int style;
  int colours;
  bool waters;
  bool hydrogens;
};

// Where a scene turns about (record units) and how far the camera stands from it.
struct sceneframe {
  int cx = 0, cy = 0, cz = 0;
  int zfixfactor = 0;
};

// Whether the record holds a polymer chain of 20 or more residues.
// STUB: false until polymer detection comes with the cartoon.
bool haspolymerchain(const scenerecord& record);

// Cartoon for a polymer, else ball-and-stick; waters hidden in a polymer file; hydrogens hidden in
// a file of more than HYDROGENSHOWNATOMS atoms.
scenelook resolvelook(const viewchoices& choices, const scenerecord& record);

// A water: an atom of a residue HOH, WAT or DOD, or in a polymer file an oxygen without bonds.
std::vector<unsigned char> findwaters(const scenerecord& record, bool polymer);

// Per atom, 1 when the look shows it: waters and hydrogens (deuterium included) as it says.
std::vector<unsigned char> findshownatoms(const scenerecord& record, const scenelook& look);

// The shown atoms' bounding box's centre (the record's own centre when every atom shows), and
// the camera that fits a sphere about it holding every shown atom at the style's sizes.
sceneframe fitshownatoms(const scenerecord& record, const std::vector<unsigned char>& shown,
                         int style);

// Gives the built scene the look: each atom's colour code (highlight kept for selectedatom,
// 1-based), its sphere and cube at the style's sizes, the hidden atoms and the style. Returns
// how many atoms it shows.
int applylook(const scenerecord& record, const scenelook& look, molecule3D& molecule,
              int selectedatom);

// The scene on show and how it was first shown, so that a changed look keeps the view and the
// first view can come back.
class sceneview {
 public:
  viewchoices choices;
  scenelook look = {0, COLOURSELEMENT, true, true};
  sceneframe first;
  int nbshown = 0;

  // Builds the record into an empty molecule, unturned, with a camera fitted to what it shows.
  void show(const scenerecord& record, molecule3D& molecule);
  // The choices made again into the built scene, in place: turns, moves and camera stay.
  void restyle(const scenerecord& record, molecule3D& molecule, int selectedatom);
  // Rebuilds the scene as show first built it (camera, turns and moves), in the look of now.
  void restorefirst(const scenerecord& record, molecule3D& molecule, int selectedatom);
};

#endif
