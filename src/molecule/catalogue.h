// The ten built-in scenes as constant tables, walked by molecule3D::setas.
#ifndef MOLSPIN_MOLECULE_CATALOGUE_H
#define MOLSPIN_MOLECULE_CATALOGUE_H

constexpr int NBCATALOGUE = 10;

// One sphere atom of a molecule scene, at integer world coordinates.
struct catalogueatom {
  int kind;  // a row of Elements: it fixes the sphere's size and the colour code
  int x, y, z;
};

// One figure of the title scene: a letter or the professor, with its own colour code.
struct cataloguefigure {
  int shapetype;  // SHAPE_LETTER or SHAPE_PROFCHIMIE, naming the builder
  int letter;     // letter code for setasletter, unused by the professor
  int scale;
  int colorcode;
  int x, y, z;
};

struct cataloguelink {
  int atom1, atom2, linktype;
};

// A scene holds either sphere atoms or figures (the other pointer is null), nbatoms of them.
struct catalogueentry {
  const char* name;
  int zfixfactor;  // camera distance that fits the scene on the screen
  const catalogueatom* atoms;
  const cataloguefigure* figures;
  int nbatoms;
  const cataloguelink* links;
  int nblinks;
};

extern const catalogueentry Catalogue[NBCATALOGUE];

// The scene's name for display, or nullptr for a number outside the catalogue.
const char* cataloguename(int n);

#endif
