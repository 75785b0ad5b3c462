// Measuring between highlighted atoms: the last MEASUREDATOMS highlights in order, and the
// distance, angle and dihedral between points.
#ifndef MOLSPIN_APP_MEASUREMENT_H
#define MOLSPIN_APP_MEASUREMENT_H

#include <vector>

const int MEASUREDATOMS = 4;  // a dihedral's atoms

// The atoms highlighted one after another, as frames show them: a highlight moved from one atom
// to another keeps the earlier ones, up to MEASUREDATOMS in all (the oldest dropped); an atom
// highlighted again moves to the end; a highlight taken off, or a new scene, forgets them all.
class measuretrack {
 public:
  int scene = -1;
  std::vector<int> atoms;  // 1-based, the oldest first and the one highlighted now last

  void follow(int shownscene, int selectedatom);
};

struct measurepoint {
  double x, y, z;
};

double measuredistance(const measurepoint& a, const measurepoint& b);
// The angle a-b-c at b, in degrees from 0 to 180.
double measureangle(const measurepoint& a, const measurepoint& b, const measurepoint& c);
// The dihedral a-b-c-d in degrees, -180 to 180: positive when, seen along b to c, the bond to a
// must turn clockwise to cover the bond to d.
double measuredihedral(const measurepoint& a, const measurepoint& b, const measurepoint& c,
                       const measurepoint& d);

#endif
