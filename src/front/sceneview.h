// How file scenes are shown: the user's choice of style, colours, waters and hydrogens, each
// scene's look from those choices and its content, its cartoon, and the first view of the scene on
// show.
#ifndef MOLSPIN_FRONT_SCENEVIEW_H
#define MOLSPIN_FRONT_SCENEVIEW_H

#include <vector>

#include "front/scenerecord.h"
#include "lit/litscene.h"
#include "lit/littarget.h"
#include "molecule/colourschemes.h"
#include "molecule/molecule3D.h"
#include "render/cartoonmodel.h"

struct BITMAP;

// Files of more than this many atoms hide their hydrogens until y shows them.
const int HYDROGENSHOWNATOMS = 1000;

// A scene with a polymer chain of at least this many residues is a cartoon until a style is
// picked.
const int CARTOONMINRESIDUES = 20;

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
  bool polymer;  // the scene has a polymer chain of CARTOONMINRESIDUES or more
};

// Where a scene turns about (record units) and how far the camera stands from it.
struct sceneframe {
  int cx = 0, cy = 0, cz = 0;
  int zfixfactor = 0;
};

// Whether the record holds a polymer chain of CARTOONMINRESIDUES or more residues.
bool haspolymerchain(const scenerecord& record);

// Cartoon for a polymer (polymer: haspolymerchain's answer), else ball-and-stick; waters hidden in
// a polymer file; hydrogens hidden in a file of more than HYDROGENSHOWNATOMS atoms.
scenelook resolvelook(const viewchoices& choices, const scenerecord& record, bool polymer);

// A water: an atom of a residue HOH, WAT or DOD, or in a polymer file an oxygen without bonds.
std::vector<unsigned char> findwaters(const scenerecord& record, bool polymer);

// Per atom, 1 when the look shows it: waters (of a polymer file when the look's polymer says so)
// and hydrogens (deuterium included) as it says.
std::vector<unsigned char> findshownatoms(const scenerecord& record, const scenelook& look);

// The shown atoms' bounding box's centre (the record's own centre when every atom shows), and
// the camera that fits a sphere about it holding every shown atom at the style's sizes.
sceneframe fitshownatoms(const scenerecord& record, const std::vector<unsigned char>& shown,
                         int style);

// The ribbon in the look's colour scheme: by chain in chain, else by helix, strand and loop (in
// element and molspin too, so that the fold stays readable beside the atoms' element colours);
// each trace atom's code as applylook gives it, so that a highlight shows.
void colourribbon(const scenerecord& record, const scenelook& look, cartoonmodel& model);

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
  scenelook look = {0, COLOURSELEMENT, true, true, false};
  sceneframe first;
  int nbshown = 0;
  cartoonmodel cartoon;          // the scene on show's, built when it is shown
  litsettings light;             // the lit pictures' depth cue, on until d turns it off
  mutable littarget window;      // the last lit frame of the window's size, for picks
  mutable bool drewlit = false;  // whether the last frame drawn into the window was lit

  // The look is the cartoon and the scene has a chain to draw as a ribbon.
  bool drawsribbon() const;
  // Every scheme but molspin's is drawn with light, and atoms as spheres (Tab's cubes keep the
  // painter's look).
  bool drawslit(const molecule3D& molecule) const;
  // A whole frame: the cartoon's ribbon with the rest as ball-and-stick, or drawframe's styles;
  // lit (drawslit) at 16 bits dithered, or anti-aliased into a 24- or 32-bit picture.
  void draw(molecule3D& molecule, BITMAP* frame) const;
  // The atom under the pixel of the last frame drawn, -1 for none: on the ribbon a residue's Cα
  // or P.
  int findatom(const molecule3D& molecule, int x, int y) const;

  // Builds the record into an empty molecule, unturned, with a camera fitted to what it shows,
  // and its cartoon.
  void show(const scenerecord& record, molecule3D& molecule);
  // The choices made again into the built scene, in place: turns, moves and camera stay.
  void restyle(const scenerecord& record, molecule3D& molecule, int selectedatom);
  // Rebuilds the scene as show first built it (camera, turns and moves), in the look of now.
  void restorefirst(const scenerecord& record, molecule3D& molecule, int selectedatom);

 private:
  // The look given to the built scene: its atoms (nbshown counts those w and y leave), the
  // ribbon's colours and, under the ribbon, the polymers' atoms hidden.
  void applyall(const scenerecord& record, molecule3D& molecule, int selectedatom);
};

#endif
