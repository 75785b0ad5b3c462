// How molspin-open draws the scene on show: as a cartoon, or in ball-and-stick as the viewer does.
#ifndef MOLSPIN_OPEN_CARTOONVIEW_H
#define MOLSPIN_OPEN_CARTOONVIEW_H

#include <string>

#include "molecule/molecule3D.h"
#include "open/scenerecord.h"
#include "render/cartoonmodel.h"

struct BITMAP;

// A scene with a polymer chain of at least this many residues is a cartoon unless told otherwise.
const int CARTOONMINRESIDUES = 20;

// The style names --style takes, in the order a cycle would show them.
extern const char* const Stylenames[2];
const char* const CARTOONSTYLE = "cartoon";
bool isstylename(const std::string& name);

class cartoonview {
 public:
  std::string style;     // as asked for every scene; empty: each scene's by its content
  bool cartoon = false;  // the scene on show is drawn as a cartoon
  cartoonmodel model;    // the scene on show's, built when it is shown

  // Builds the scene's cartoon and chooses its style.
  void show(const scenerecord& record);
  // A whole frame: the cartoon, or drawframe's ball-and-stick.
  void draw(molecule3D& molecule, BITMAP* frame) const;
  // The atom under the pixel of the last frame drawn, -1 for none: in a cartoon a residue's Cα or
  // P.
  int findatom(const molecule3D& molecule, int x, int y) const;
};

#endif
