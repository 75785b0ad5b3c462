// Polymer chains to ribbon meshes, in the record's scene units, anchored on the first trace atom.
#include "front/cartoonbuild.h"

#include <vector>

#include "front/polymerchains.h"
#include "molecule/colourschemes.h"
#include "shapes/backbonespline.h"

namespace {

meshpoint placeof(const sceneatom& atom) {
  return {static_cast<float>(atom.x), static_cast<float>(atom.y), static_cast<float>(atom.z)};
}

// Gives one point per residue in chain order, so entry k of the trace belongs to residue k and to
// entry k of the structure list in buildcartoon. The guide is an offset from the trace atom, not a
// place, and stays zero for a residue without a guide atom (a negative index).
std::vector<tracepoint> tracechain(const scenerecord& record, const polymerchain& chain) {
  std::vector<tracepoint> trace;
  trace.reserve(chain.residues.size());
  for (const polymerresidue& residue : chain.residues) {
    const meshpoint at = placeof(record.atoms[residue.trace]);
    meshpoint guide = {0, 0, 0};
    if (residue.guide >= 0) {
      const meshpoint to = placeof(record.atoms[residue.guide]);
      guide = {to.x - at.x, to.y - at.y, to.z - at.z};
    }
    trace.push_back({at, guide});
  }
  return trace;
}

// Atoms of no chain residue are shown, and bonds whose two ends are.
void keepatoms(const scenerecord& record, const std::vector<polymerchain>& chains,
               cartoonmodel& model) {
  // Residue ranges are half-open: firstatom 10 and endatom 14 mark atoms 10 to 13.
  std::vector<char> inchain(record.atoms.size(), 0);
  for (const polymerchain& chain : chains)
    for (const polymerresidue& residue : chain.residues)
      for (int i = residue.firstatom; i < residue.endatom; i++) inchain[i] = 1;
  for (int i = 0; i < static_cast<int>(record.atoms.size()); i++)
    if (!inchain[i]) model.shownatoms.push_back(i);
  // A bond with just one end in a chain is left out although its other atom is shown, since its
  // chain end is no longer drawn as an atom.
  for (int i = 0; i < static_cast<int>(record.bonds.size()); i++)
    if (!inchain[record.bonds[i].atom1] && !inchain[record.bonds[i].atom2])
      model.shownbonds.push_back(i);
}

}  // namespace

cartoonmodel buildcartoon(const scenerecord& record) {
  cartoonmodel model;
  model.angstrom = UNITSPERANGSTROM;
  model.palette.assign(Structurecolours, Structurecolours + 3);
  const std::vector<polymerchain> chains = findpolymerchains(record);
  keepatoms(record, chains, model);
  model.longestchain = longestchain(chains);
  // The anchor below needs a first chain with at least one residue, so a record without chains
  // leaves here, its palette and shown atoms already set.
  if (chains.empty()) return model;
  model.anchor = chains[0].residues[0].trace;
  ribbonmesh meshes[NBCARTOONLEVELS];
  for (const polymerchain& chain : chains) {
    const std::vector<tracepoint> trace = tracechain(record, chain);
    std::vector<char> structure;
    // Taken before this chain's residues are added, so it is where they start in the model's
    // lists: after a first chain of 100 residues the second starts at 100. The lists filled below
    // grow together and share that index.
    const int first = static_cast<int>(model.traceatoms.size());
    for (const polymerresidue& residue : chain.residues) {
      structure.push_back(residue.structure);
      model.traceatoms.push_back(residue.trace);
      model.tracecodes.push_back(record.atoms[residue.trace].colorcode);
      model.residuecolor.push_back(structurecolourindex(residue.structure));
    }
    // Each level samples the same trace and differs only in its samples and sides. All chains go
    // into the level's one mesh, so the levels can be set only after the last chain.
    for (int l = 0; l < NBCARTOONLEVELS; l++)
      appendribbon(meshes[l], samplebackbone(trace, CartoonDetails[l].samples), structure,
                   CartoonDetails[l].sides, UNITSPERANGSTROM, first);
  }
  point_3D anchorplace;
  const meshpoint a = placeof(record.atoms[model.anchor]);
  anchorplace.setcoords(a.x, a.y, a.z);
  for (int l = 0; l < NBCARTOONLEVELS; l++) model.setlevel(model.levels[l], meshes[l], anchorplace);
  return model;
}
