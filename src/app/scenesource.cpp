// The catalogue as a scene source: setas builds an entry and sets its ZFIXFACTOR.
#include "app/scenesource.h"

#include "molecule/catalogue.h"

namespace {

scenesource makecataloguescenes() {
  scenesource source;
  source.nbscenes = NBCATALOGUE;
  source.buildsceneandcamera = [](molecule3D& molecule, int n) { molecule.setas(n); };
  source.scenetitle = [](int n) { return std::string("molspin - ") + cataloguename(n); };
  return source;
}

}  // namespace

const scenesource& cataloguescenes() {
  static const scenesource catalogue = makecataloguescenes();
  return catalogue;
}
