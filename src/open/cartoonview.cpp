// The style of the scene on show, its cartoon built once per scene, and drawing and picking by it.
#include "open/cartoonview.h"

#include "open/cartoonbuild.h"
#include "render/atompick.h"
#include "render/drawcartoon.h"
#include "render/drawframe.h"

const char* const Stylenames[2] = {"ball-and-stick", CARTOONSTYLE};

bool isstylename(const std::string& name) {
  for (const char* known : Stylenames)
    if (name == known) return true;
  return false;
}

void cartoonview::show(const scenerecord& record) {
  model = buildcartoon(record);
  const bool chained = model.anchor >= 0;
  cartoon =
      chained && (style.empty() ? model.longestchain >= CARTOONMINRESIDUES : style == CARTOONSTYLE);
}

void cartoonview::draw(molecule3D& molecule, BITMAP* frame) const {
  if (cartoon)
    drawcartoonframe(model, molecule, frame);
  else
    drawframe(molecule, frame);
}

int cartoonview::findatom(const molecule3D& molecule, int x, int y) const {
  return cartoon ? findcartoonat(model, molecule, x, y) : findatomat(molecule, x, y);
}
