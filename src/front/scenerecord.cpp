// Records to scenes: ångström to scene units, a centre, link types and a camera that fits.
#include "front/scenerecord.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "chemistry/coordinatelimit.h"
#include "front/sceneelements.h"
#include "geometry/camera.h"
#include "geometry/frame.h"
#include "molecule/elements.h"
#include "molecule/sharedscene.h"
#include "render/statusband.h"

namespace {

// Shares of the base frame's shorter side, its height; a frame of another size scales its focal
// factor with it, so one camera distance fits every size.
const float FILLSHARE = 0.8f;  // the first view's wider extent
// The bounding sphere's silhouette: no turn reaches past the frame's edge or under the status
// band.
const float SPHERESHARE = 1 - 2.0f * STATUSBANDHEIGHT / BASEFRAMEHEIGHT;
const float CUBEHALFDIAGONAL = 0.8660254f;  // a cube of size s reaches s * sqrt(3) / 2 out,
                                            // beyond the sphere of the same element (0.9 scale)

// The reader refuses positions beyond COORDINATELIMIT; held to it here too (NaN to the centre),
// every unit, centre and difference stays well inside an int whatever a record holds.
int tounits(double angstrom) {
  const double held =
      std::isnan(angstrom) ? 0 : std::clamp(angstrom, -COORDINATELIMIT, COORDINATELIMIT);
  return static_cast<int>(std::lround(held * UNITSPERANGSTROM));
}

// Files are right-handed with z toward the viewer; the scene's z points away from the viewer, so
// z alone turns over and the picture keeps the file's hand.
double scenez(const chemicalatom& atom) { return -atom.z; }

// The atoms' file facts, with residue, chain and atom names kept once in the record's labels.
void keepfacts(const chemicalmolecule& molecule, scenerecord& record) {
  std::unordered_map<std::string, int> known;
  auto label = [&](const std::string& text) {
    if (text.empty()) return -1;
    const auto found = known.emplace(text, static_cast<int>(record.labels.size()));
    if (found.second) record.labels.push_back(text);
    return found.first->second;
  };
  record.facts.reserve(molecule.atoms.size());
  for (const chemicalatom& atom : molecule.atoms)
    record.facts.push_back({atom.x, atom.y, atom.z, atom.serial, atom.residuenumber,
                            label(atom.residuename), label(atom.chainid), label(atom.name),
                            atom.structure != 0 ? atom.structure : 'L'});
}

}  // namespace

float atomreach(int spherescale, int cubesize) {
  return std::max(0.9f * spherescale, CUBEHALFDIAGONAL * cubesize);
}

namespace {

// A sphere of radius r at distance z looks as wide as r / sqrt(z² - r²) on the projection plane;
// through the lens in use, of focal factor f, that fills the share s of the height h when
// z = r * sqrt(1 + (f / (s * h / 2))²).
double spheredistance(float radius, float share) {
  const double ratio = LENSFOCALFACTOR / (share * BASEFRAMEHEIGHT / 2.0);
  return double(radius) * std::sqrt(1 + ratio * ratio);
}

// The wider of the points' extents across and down on the base frame, in its pixels, with the
// camera at this distance (beyond every point's reach).
double drawnextent(const std::vector<fitpoint>& points, double distance) {
  double left = HUGE_VAL, right = -HUGE_VAL, bottom = HUGE_VAL, top = -HUGE_VAL;
  for (const fitpoint& p : points) {
    const double scale = LENSFOCALFACTOR / (distance + p.z);
    left = std::min(left, (p.x - p.reach) * scale);
    right = std::max(right, (p.x + p.reach) * scale);
    bottom = std::min(bottom, (p.y - p.reach) * scale);
    top = std::max(top, (p.y + p.reach) * scale);
  }
  return std::max(right - left, top - bottom);
}

}  // namespace

int fitcamera(const std::vector<fitpoint>& points) {
  float radius = 0;
  for (const fitpoint& p : points)
    radius = std::max(radius, std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z) + p.reach);
  // Nearer than the sphere's distance some turn would pass the frame; at the distance where the
  // sphere fills FILLSHARE the extent, never wider than the sphere, fills no more.
  double nearest = spheredistance(radius, SPHERESHARE);
  double farthest = spheredistance(radius, FILLSHARE);
  const double target = FILLSHARE * BASEFRAMEHEIGHT;
  if (std::isfinite(farthest) && drawnextent(points, nearest) > target)
    for (int step = 0; step < 40; step++) {
      const double middle = (nearest + farthest) / 2;
      (drawnextent(points, middle) > target ? nearest : farthest) = middle;
    }
  else
    farthest = nearest;
  const double distance = std::ceil(farthest);
  return static_cast<int>(std::min(distance, double(std::numeric_limits<int>::max())));
}

scenerecord convertmolecule(const chemicalmolecule& molecule, const std::string& fallbackname) {
  scenerecord record;
  record.name = molecule.title.empty() ? fallbackname : molecule.title;
  record.formula = molecule.formula;
  keepfacts(molecule, record);
  if (molecule.atoms.empty()) return record;
  double low[3], high[3];
  for (int axis = 0; axis < 3; axis++) {
    low[axis] = HUGE_VAL;
    high[axis] = -HUGE_VAL;
  }
  for (const chemicalatom& atom : molecule.atoms) {
    const double p[3] = {atom.x, atom.y, scenez(atom)};
    for (int axis = 0; axis < 3; axis++) {
      low[axis] = std::min(low[axis], p[axis]);
      high[axis] = std::max(high[axis], p[axis]);
    }
  }
  const int cx = tounits((low[0] + high[0]) / 2);
  const int cy = tounits((low[1] + high[1]) / 2);
  const int cz = tounits((low[2] + high[2]) / 2);
  std::vector<fitpoint> points;
  points.reserve(molecule.atoms.size());
  record.atoms.reserve(molecule.atoms.size());
  for (const chemicalatom& atom : molecule.atoms) {
    const elementrow& element = findsceneelement(atom.atomicnumber);
    // Rounded before centring, so that coordinates written from the catalogue come back whole.
    const sceneatom placed = {element.colorcode, tounits(atom.x) - cx, tounits(atom.y) - cy,
                              tounits(scenez(atom)) - cz};
    record.atoms.push_back(placed);
    points.push_back({float(placed.x), float(placed.y), float(placed.z),
                      atomreach(element.spherescale, element.cubesize)});
  }
  record.bonds.reserve(molecule.bonds.size());
  for (const chemicalbond& bond : molecule.bonds)
    record.bonds.push_back({bond.atom1, bond.atom2, std::clamp(bond.order, 1, 3)});
  record.zfixfactor = fitcamera(points);
  return record;
}

size_t measurerecord(const scenerecord& record) {
  size_t bytes =
      sizeof record + record.name.capacity() + record.formula.capacity() +
      record.atoms.capacity() * sizeof(sceneatom) + record.facts.capacity() * sizeof(atomfacts) +
      record.labels.capacity() * sizeof(std::string) + record.bonds.capacity() * sizeof(scenebond);
  for (const std::string& label : record.labels) bytes += label.capacity();
  return bytes;
}

// Every file's scene draws from shared meshes: a protein's atoms would not fit in memory with a
// mesh each, and near atoms still draw exactly as a mesh of their own would.
void buildscene(const scenerecord& record, molecule3D& molecule) {
  ZFIXFACTOR = record.zfixfactor;
  buildsceneabout(record, 0, 0, 0, molecule);
}

void buildsceneabout(const scenerecord& record, int cx, int cy, int cz, molecule3D& molecule) {
  std::vector<sharedatom> atoms;
  atoms.reserve(record.atoms.size());
  for (const sceneatom& row : record.atoms) {
    const elementrow& element = *findelementrow(row.colorcode);
    atoms.push_back({static_cast<float>(row.x - cx), static_cast<float>(row.y - cy),
                     static_cast<float>(row.z - cz), row.colorcode, element.spherescale,
                     element.cubesize});
  }
  std::vector<sharedbond> bonds;
  bonds.reserve(record.bonds.size());
  for (const scenebond& bond : record.bonds)
    bonds.push_back({bond.atom1, bond.atom2, bond.linktype});
  buildsharedscene(molecule, atoms, bonds);
}
