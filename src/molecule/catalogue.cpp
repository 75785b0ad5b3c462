// The ten built-in scenes: constant tables of atoms and bonds, and the routine that builds one.
#include "molecule/catalogue.h"

#include "geometry/camera.h"
#include "geometry/shape3D.h"
#include "molecule/elements.h"
#include "molecule/molecule3D.h"
#include "shapes/letters.h"
#include "shapes/profchimie.h"
#include "shapes/pseudosphere.h"

namespace {

// Short element names so each row below reads Atom | Kind | x | y | z.
const int H = ELEMENT_H;
// These values end up in the kind column, which setas uses directly as an index into Elements, so
// a new name here needs a row of its own in that table.
const int C = ELEMENT_C;
const int N = ELEMENT_N;
const int O = ELEMENT_O;
const int S = ELEMENT_S;
// LP rows are handled like any other kind: they take an index, count in nbatoms, get a sphere and
// are joined by a link. Removing one shifts the indices of the rows after it.
const int LP = ELEMENT_LP;

// setas compares a figure's shape only with SHAPE_PROFCHIMIE and builds a letter for anything
// else, so a third shape in the figure table needs its own branch there.
const int PROF = SHAPE_PROFCHIMIE;
const int LETTER = SHAPE_LETTER;

// The array is taken by reference so that its length is deduced from its type: nb(MethaneAtoms) is
// 5 and nb(MethaneLinks) is 4. A pointer or nullptr does not compile here, which is why the title
// scene, having no links, writes a plain 0. Adding a row to a table updates its count in Catalogue
// without further edits.
template <typename T, int count>
constexpr int nb(const T (&)[count]) {
  return count;
}

// Atom tables are rows of index | kind | x | y | z, in index order; link tables are rows of
// (atom1, atom2, linktype) in the order setas stores them.

// Entry 0: methane.
// clang-format off
const catalogueatom MethaneAtoms[] = {
    /*  0 */ {C,     0,    0,    0},
    /*  1 */ {H,     0,  301,    0},
    /*  2 */ {H,  -245,  -98, -145},
    /*  3 */ {H,   245,  -98, -145},
    /*  4 */ {H,     0,  -98,  285},
};
// Atom 0 is the carbon and appears in all four links. The hydrogens lie about 301 units from it:
// atom 2, for example, is at sqrt(245² + 98² + 145²), about 301.
const cataloguelink MethaneLinks[] = {
    {0, 1, 1}, {0, 2, 1}, {0, 3, 1}, {0, 4, 1},
};

// Entry 1: ethylene.
const catalogueatom EthyleneAtoms[] = {
    /*  0 */ {C,  -173,    0,    0},
    /*  1 */ {C,   173,    0,    0},
    /*  2 */ {H,   324,  261,    0},
    /*  3 */ {H,   324, -261,    0},
    /*  4 */ {H,  -324, -261,    0},
    /*  5 */ {H,  -324,  261,    0},
};
// clang-format on
const cataloguelink EthyleneLinks[] = {
    {0, 5, 1}, {0, 4, 1}, {0, 1, 2}, {1, 2, 1}, {1, 3, 1},
};

// Entry 2: acetylene.
// clang-format off
const catalogueatom AcetyleneAtoms[] = {
    /*  0 */ {C,  -166,    0,    0},
    /*  1 */ {C,   166,    0,    0},
    /*  2 */ {H,   468,    0,    0},
    /*  3 */ {H,  -468,    0,    0},
};
// Linktype 3 is the triple bond between the carbons. The second row names the hydrogen first, {3,
// 0, 1}, and setas passes the two ends to setlink in that order, so code reading links can't
// assume that atom1 is the carbon or the lower index.
const cataloguelink AcetyleneLinks[] = {
    {0, 1, 3}, {3, 0, 1}, {1, 2, 1},
};

// Entry 3: benzene.
const catalogueatom BenzeneAtoms[] = {
    /*  0 */ {C,  -183,  317,    0},
    /*  1 */ {C,   183,  317,    0},
    /*  2 */ {C,   366,    0,    0},
    /*  3 */ {C,   183, -317,    0},
    /*  4 */ {C,  -183, -317,    0},
    /*  5 */ {C,  -366,    0,    0},
    /*  6 */ {H,  -334,  578,    0},
    /*  7 */ {H,   334,  578,    0},
    /*  8 */ {H,   668,    0,    0},
    /*  9 */ {H,   334, -578,    0},
    /* 10 */ {H,  -334, -578,    0},
    /* 11 */ {H,  -668,    0,    0},
};
// Ring links alternate 2 and 1, and {5, 0, 1} closes the ring. With its hydrogen, each carbon then
// totals four: carbon 0 has 2 to atom 1, 1 to atom 5 and 1 to atom 6. Hydrogen i + 6 belongs to
// carbon i. A connected molecule with one ring has as many links as atoms, here 12 and 12, a quick
// check after editing a table.
const cataloguelink BenzeneLinks[] = {
    {0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1},
    {0, 6, 1}, {1, 7, 1}, {2, 8, 1}, {3, 9, 1}, {4, 10, 1}, {5, 11, 1},
};

// Entry 4: cyclohexane, boat form.
const catalogueatom CyclohexaneBoatAtoms[] = {
    /*  0 */ {C,   183,    0,  298},
    /*  1 */ {C,   355,  212,    0},
    /*  2 */ {C,   183,    0, -298},
    /*  3 */ {C,  -183,    0, -298},
    /*  4 */ {C,  -355,  212,    0},
    /*  5 */ {C,  -183,    0,  298},
    /*  6 */ {H,   281,  155,  537},
    /*  7 */ {H,   281, -285,  298},
    /*  8 */ {H,   257,  497,    0},
    /*  9 */ {H,   657,  212,    0},
    /* 10 */ {H,   281,  155, -537},
    /* 11 */ {H,   281, -285, -298},
    /* 12 */ {H,  -281,  155,  537},
    /* 13 */ {H,  -281, -285,  298},
    /* 14 */ {H,  -257,  497,    0},
    /* 15 */ {H,  -657,  212,    0},
    /* 16 */ {H,  -281,  155, -537},
    /* 17 */ {H,  -281, -285, -298},
};
// The hydrogen pairs don't follow the carbon numbers all the way: carbons 0, 1 and 2 own 6-7, 8-9
// and 10-11, but carbon 5 owns 12-13, carbon 4 owns 14-15 and carbon 3 owns 16-17. The pairing
// therefore has to be read from these rows, not computed from an index.
const cataloguelink CyclohexaneBoatLinks[] = {
    {0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1},
    {0, 6, 1}, {0, 7, 1}, {1, 8, 1}, {1, 9, 1}, {2, 10, 1}, {2, 11, 1},
    {5, 12, 1}, {5, 13, 1}, {4, 14, 1}, {4, 15, 1}, {3, 16, 1}, {3, 17, 1},
};

// Entry 5: cyclohexane, chair form.
const catalogueatom CyclohexaneChairAtoms[] = {
    /*  0 */ {C,   173,  -59,  298},
    /*  1 */ {C,   405,   86,    0},
    /*  2 */ {C,   173,  -59, -298},
    /*  3 */ {C,  -173,   59, -298},
    /*  4 */ {C,  -405,  -86,    0},
    /*  5 */ {C,  -173,   59,  298},
    /*  6 */ {H,   316,   56,  537},
    /*  7 */ {H,   173, -360,  298},
    /*  8 */ {H,   404,  387,    0},
    /*  9 */ {H,   690,  -11,    0},
    /* 10 */ {H,   319,   56, -537},
    /* 11 */ {H,   173, -360, -298},
    /* 12 */ {H,  -316,  -56,  537},
    /* 13 */ {H,  -173,  360,  298},
    /* 14 */ {H,  -404, -387,    0},
    /* 15 */ {H,  -690,   11,    0},
    /* 16 */ {H,  -316,  -56, -537},
    /* 17 */ {H,  -173,  360, -298},
};
// Same rows as the boat form, since only the shape of the ring differs: carbons 1 and 4 are both
// at y = 212 in the boat, but at 86 and -86 here. Keeping the atom order of the two tables alike
// is what lets the links match.
const cataloguelink CyclohexaneChairLinks[] = {
    {0, 1, 1}, {1, 2, 1}, {2, 3, 1}, {3, 4, 1}, {4, 5, 1}, {5, 0, 1},
    {0, 6, 1}, {0, 7, 1}, {1, 8, 1}, {1, 9, 1}, {2, 10, 1}, {2, 11, 1},
    {5, 12, 1}, {5, 13, 1}, {4, 14, 1}, {4, 15, 1}, {3, 16, 1}, {3, 17, 1},
};

// Entry 6: sulfanilamide.
const catalogueatom SulfanilamideAtoms[] = {
    /*  0 */ {C,  -183,  317,    0},
    /*  1 */ {C,   183,  317,    0},
    /*  2 */ {C,   366,    0,    0},
    /*  3 */ {C,   183, -317,    0},
    /*  4 */ {C,  -183, -317,    0},
    /*  5 */ {C,  -366,    0,    0},
    /*  6 */ {H,  -334,  578,    0},
    /*  7 */ {H,   334,  578,    0},
    /*  8 */ {S,   738,    0,    0},
    /*  9 */ {H,   334, -578,    0},
    /* 10 */ {H,  -334, -578,    0},
    /* 11 */ {N,  -690,    0,    0},
    /* 12 */ {O,   909,  296,  135},
    /* 13 */ {O,   909, -296,  135},
    /* 14 */ {H,  1002,  235, -479},
    /* 15 */ {H,  1002, -235, -479},
    /* 16 */ {LP,  782,    0, -438},
    /* 17 */ {H,  -826,  235,  106},
    /* 18 */ {H,  -826, -235,  106},
    /* 19 */ {LP, -725,    0, -100},
    /* 20 */ {N,   866,    0, -372},
};
// The first twelve rows equal benzene's, with the sulfur at index 8 and a nitrogen at index 11 in
// place of two hydrogens. The second nitrogen is the last atom, 20, although its neighbours 14, 15
// and 16 come earlier. The sulfur's links add up to six: 1 to the ring, 2 to each oxygen and 1 to
// atom 20.
const cataloguelink SulfanilamideLinks[] = {
    {0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1},
    {0, 6, 1}, {1, 7, 1}, {2, 8, 1}, {3, 9, 1}, {4, 10, 1}, {5, 11, 1},
    {8, 12, 2}, {8, 13, 2}, {8, 20, 1}, {20, 15, 1}, {20, 14, 1}, {20, 16, 1},
    {11, 18, 1}, {11, 17, 1}, {11, 19, 1},
};

// Entry 7: 4-aminopropiophenone.
const catalogueatom AminopropiophenoneAtoms[] = {
    /*  0 */ {C,  -183,  317,    0},
    /*  1 */ {C,   183,  317,    0},
    /*  2 */ {C,   366,    0,    0},
    /*  3 */ {C,   183, -317,    0},
    /*  4 */ {C,  -183, -317,    0},
    /*  5 */ {C,  -366,    0,    0},
    /*  6 */ {H,  -334,  578,    0},
    /*  7 */ {H,   334,  578,    0},
    /*  8 */ {C,   732,    0,    0},
    /*  9 */ {H,   334, -578,    0},
    /* 10 */ {H,  -334, -578,    0},
    /* 11 */ {N,  -690,    0,    0},
    /* 12 */ {O,   898,    0, -286},
    /* 13 */ {C,  1081,    0,  317},
    /* 14 */ {H,   983,  274,  396},
    /* 15 */ {H,   983, -274,  396},
    /* 16 */ {C,  1448,    0,  317},
    /* 17 */ {H,  1546,    0,   32},
    /* 18 */ {H,  1546,  274,  396},
    /* 19 */ {H,  1546, -274,  396},
    /* 20 */ {H,  -826,  235,  106},
    /* 21 */ {H,  -826, -235,  106},
    /* 22 */ {LP, -725,    0, -100},
};
// After the twelve benzene rows, the side chain runs 2, 8, 13, 16, with the oxygen on atom 8 by a
// double link. The last three rows complete the nitrogen, atom 11, whose fourth link is the ring's
// {5, 11, 1}.
const cataloguelink AminopropiophenoneLinks[] = {
    {0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1},
    {0, 6, 1}, {1, 7, 1}, {2, 8, 1}, {3, 9, 1}, {4, 10, 1}, {5, 11, 1},
    {8, 12, 2}, {8, 13, 1}, {13, 14, 1}, {13, 15, 1}, {13, 16, 1}, {16, 17, 1},
    {16, 18, 1}, {16, 19, 1}, {11, 20, 1}, {11, 21, 1}, {11, 22, 1},
};

// Entry 8: benzocaine.
const catalogueatom BenzocaineAtoms[] = {
    /*  0 */ {C,  -183,  317,    0},
    /*  1 */ {C,   183,  317,    0},
    /*  2 */ {C,   366,    0,    0},
    /*  3 */ {C,   183, -317,    0},
    /*  4 */ {C,  -183, -317,    0},
    /*  5 */ {C,  -366,    0,    0},
    /*  6 */ {H,  -334,  578,    0},
    /*  7 */ {H,   334,  578,    0},
    /*  8 */ {C,   732,    0,    0},
    /*  9 */ {H,   334, -578,    0},
    /* 10 */ {H,  -334, -578,    0},
    /* 11 */ {N,  -690,    0,    0},
    /* 12 */ {O,   898,    0,  286},
    /* 13 */ {O,  1012,    0, -332},
    /* 14 */ {C,  1362,    0, -304},
    /* 15 */ {H,  1416,  274, -188},
    /* 16 */ {H,  1416, -274, -188},
    /* 17 */ {C,  1482,    0, -650},
    /* 18 */ {H,  1244,    0, -836},
    /* 19 */ {H,  1608,  274, -650},
    /* 20 */ {H,  -826,  235,  106},
    /* 21 */ {H,  -826, -235,  106},
    /* 22 */ {H,  1608, -274, -650},
    /* 23 */ {LP, -725,    0, -100},
};
// Here the chain passes through an oxygen: 2, 8, 13, 14, 17. The hydrogens of carbon 17 are 18, 19
// and 22, not consecutive, because 20 and 21 belong to the nitrogen. The LP atom is 23, where the
// previous molecule has it at 22, so rows can't be copied between the two without renumbering.
const cataloguelink BenzocaineLinks[] = {
    {0, 1, 2}, {1, 2, 1}, {2, 3, 2}, {3, 4, 1}, {4, 5, 2}, {5, 0, 1},
    {0, 6, 1}, {1, 7, 1}, {2, 8, 1}, {3, 9, 1}, {4, 10, 1}, {5, 11, 1},
    {8, 12, 2}, {8, 13, 1}, {13, 14, 1}, {14, 15, 1}, {14, 16, 1}, {14, 17, 1},
    {17, 18, 1}, {17, 19, 1}, {17, 22, 1}, {11, 20, 1}, {11, 21, 1}, {11, 23, 1},
};

// Entry 9: title scene, three professors around the words CALIME / AIME / LA / CHIMIE.
// Letter codes are alphabet positions: 1 A, 3 C, 5 E, 8 H, 9 I, 12 L, 13 M.
const cataloguefigure TitleFigures[] = {
    //       shape   letter scale colorcode   x     y     z
    /*  0 */ {PROF,    0,    5,    1,       0,    0,  500},
    /*  1 */ {LETTER,  3,   18,    6,    -500,  450, -200},  // C
    /*  2 */ {LETTER,  1,   16,    6,    -300,  450, -100},  // A
    /*  3 */ {LETTER, 12,   16,    6,    -100,  450,    0},  // L
    /*  4 */ {LETTER,  9,   16,    6,     100,  450,  100},  // I
    /*  5 */ {LETTER, 13,   16,    6,     300,  450,  200},  // M
    /*  6 */ {LETTER,  5,   16,    6,     500,  450,  300},  // E
    /*  7 */ {LETTER,  1,   10,    8,    -300,  150,    0},  // A
    /*  8 */ {LETTER,  9,   10,    8,    -100,  150,    0},  // I
    /*  9 */ {LETTER, 13,   10,    8,     100,  150,    0},  // M
    /* 10 */ {LETTER,  5,   10,    8,     300,  150,    0},  // E
    /* 11 */ {LETTER, 12,   10,    7,    -100, -150,    0},  // L
    /* 12 */ {LETTER,  1,   10,    7,     100, -150,    0},  // A
    /* 13 */ {LETTER,  3,   16,   16,    -500, -450,  300},  // C
    /* 14 */ {LETTER,  8,   16,   16,    -300, -450,  200},  // H
    /* 15 */ {LETTER,  9,   16,   16,    -100, -450,  100},  // I
    /* 16 */ {LETTER, 13,   16,   16,     100, -450,    0},  // M
    /* 17 */ {LETTER,  9,   16,   16,     300, -450, -100},  // I
    /* 18 */ {LETTER,  5,   16,   16,     500, -450, -200},  // E
    /* 19 */ {PROF,    0,    5,    1,    -700,    0,    0},
    /* 20 */ {PROF,    0,    5,    1,     700,    0,    0},
};
// clang-format on

}  // namespace

// clang-format off
const catalogueentry Catalogue[NBCATALOGUE] = {
    // name, ZFIXFACTOR, atoms, figures, nbatoms, links, nblinks
    {"methane", 500, MethaneAtoms, nullptr, nb(MethaneAtoms), MethaneLinks, nb(MethaneLinks)},
    {"ethylene", 600, EthyleneAtoms, nullptr, nb(EthyleneAtoms), EthyleneLinks, nb(EthyleneLinks)},
    {"acetylene", 800, AcetyleneAtoms, nullptr, nb(AcetyleneAtoms), AcetyleneLinks,
     nb(AcetyleneLinks)},
    {"benzene", 1000, BenzeneAtoms, nullptr, nb(BenzeneAtoms), BenzeneLinks, nb(BenzeneLinks)},
    {"cyclohexane (boat)", 1000, CyclohexaneBoatAtoms, nullptr, nb(CyclohexaneBoatAtoms),
     CyclohexaneBoatLinks, nb(CyclohexaneBoatLinks)},
    {"cyclohexane (chair)", 1000, CyclohexaneChairAtoms, nullptr, nb(CyclohexaneChairAtoms),
     CyclohexaneChairLinks, nb(CyclohexaneChairLinks)},
    {"sulfanilamide", 1500, SulfanilamideAtoms, nullptr, nb(SulfanilamideAtoms),
     SulfanilamideLinks, nb(SulfanilamideLinks)},
    {"4-aminopropiophenone", 1500, AminopropiophenoneAtoms, nullptr,
     nb(AminopropiophenoneAtoms), AminopropiophenoneLinks, nb(AminopropiophenoneLinks)},
    {"benzocaine", 2000, BenzocaineAtoms, nullptr, nb(BenzocaineAtoms), BenzocaineLinks,
     nb(BenzocaineLinks)},
    {"title scene", 700, nullptr, TitleFigures, nb(TitleFigures), nullptr, 0},
};
// clang-format on

const char* cataloguename(int n) {
  // One unsigned comparison rejects both ends of the range: a negative n turns into a huge value,
  // so -1 fails just as 10 does, while 0 to 9 pass. Callers have to be ready for the null result.
  if (static_cast<unsigned>(n) >= static_cast<unsigned>(NBCATALOGUE)) return nullptr;
  // The name is a string literal in the constant table: it lives as long as the program and must
  // not be freed.
  return Catalogue[n].name;
}

// Expects an empty molecule: init makes new arrays and nothing earlier is released.
void molecule3D::setas(int n) {
  // Stored before the range test, so number holds the requested value even when n matches no scene
  // and nothing is built.
  number = n;
  if (static_cast<unsigned>(n) >= static_cast<unsigned>(NBCATALOGUE)) return;
  const catalogueentry& entry = Catalogue[n];
  // This changes the camera for every shape in the program, not just this molecule, and takes
  // effect when aligned coordinates are next generated. XFIXFACTOR and YFIXFACTOR keep whatever
  // they had, so a scene that must be centred needs them at 0 beforehand.
  ZFIXFACTOR = entry.zfixfactor;
  // Has to precede both loops, which write into atoms and links. The loops run to the same two
  // counts, so they fill exactly the entries asked for here.
  init(entry.nbatoms, entry.nblinks);
  for (int i = 0; i < entry.nbatoms; i++) {
    shape3D& atom = atoms[i];
    // Each catalogue entry has either an atom table or a figure table and leaves the other null;
    // nbatoms is the row count of whichever is present. This test must therefore come before a row
    // is read.
    if (entry.atoms != nullptr) {
      const catalogueatom& row = entry.atoms[i];
      const elementrow& element = Elements[row.kind];
      // Size and colour come from the element, not from the row, so atoms of one kind are built
      // alike and a change in Elements affects all nine molecules.
      setaspseudosphere(atom, element.spherescale);
      // Only the world origin is stored; the aligned and screen positions follow when the
      // coordinate stages run. For methane's atom 1 at y = 301, unrotated, with the base lens and
      // no x or y offset, the depth is 500 and screen y is 301 * -200 / 500 + 300 = 179.6.
      atom.setoriginworldcoords(row.x, row.y, row.z);
      atom.colorcode = element.colorcode;
    } else {
      const cataloguefigure& row = entry.figures[i];
      // Figures carry their own scale and colour. The letter column is read only for letters, so
      // the 0 in the other rows is just a filler.
      if (row.shapetype == SHAPE_PROFCHIMIE)
        setasprofchimie(atom, row.scale);
      else
        setasletter(atom, row.letter, row.scale);
      // The z column slants the words. Unrotated, at camera distance 700 with the base lens, the
      // first C has depth 500 and its centre falls at x = -500 * 200 / 500 + 400 = 200; the E that
      // ends that word has depth 1000 and falls at x = 500.
      atom.setoriginworldcoords(row.x, row.y, row.z);
      atom.colorcode = row.colorcode;
    }
  }
  // Link ends are indices into the atoms filled above, so moving a row in an atom table means
  // renumbering its links. The title scene has a null link table, which is never read because its
  // count is 0.
  for (int i = 0; i < entry.nblinks; i++)
    links[i].setlink(entry.links[i].atom1, entry.links[i].atom2, entry.links[i].linktype);
}
