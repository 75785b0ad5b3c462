// The molecule on show is only rebuilt when its own file changed; others shift its index at most.
#include "front/reloadscenes.h"

#include <algorithm>
#include <cstdio>

#include "app/selection.h"
#include "front/openreport.h"
#include "geometry/camera.h"

namespace {

// Scene n built again in place of the one on show, as it was seen.
void rebuildkeepingview(openview& view, int n) {
  molecule3D& molecule = view.state.molecule;
  // One atom's angles stand for the whole molecule, since the loop below gives all atoms the same
  // ones; an empty molecule counts as unturned.
  const bool turned = molecule.nbatoms > 0;
  const float ax = turned ? molecule.atoms[0].anglex : 0;
  const float ay = turned ? molecule.atoms[0].angley : 0;
  const float az = turned ? molecule.atoms[0].anglez : 0;
  // Saved before the build, which fits the camera anew and would lose the user's zoom.
  const int x = XFIXFACTOR, y = YFIXFACTOR, z = ZFIXFACTOR;
  const int selected = view.state.selectedatom;
  molecule.destroyatoms();
  molecule.destroymolecule();
  // Cleared before the build so that no highlight points at an atom just destroyed.
  view.state.selectedatom = 0;
  view.state.currentmolecule = n;
  view.scenes.source.buildsceneandcamera(molecule, n);
  XFIXFACTOR = x;
  YFIXFACTOR = y;
  ZFIXFACTOR = z;
  for (int i = 0; i < molecule.nbatoms; i++) {
    molecule.atoms[i].anglex = ax;
    molecule.atoms[i].angley = ay;
    molecule.atoms[i].anglez = az;
  }
  // The highlight is kept by its number, counted from 1, and dropped when the new scene has fewer
  // atoms.
  if (selected <= molecule.nbatoms) selectatom(view.state, selected);
  // Scene number and label mode may both be unchanged, so only this makes the label texts be
  // formatted again.
  view.labelscene = -1;
}

void reloadinput(openview& view, size_t input) {
  filescenes& scenes = view.scenes;
  const int shown = view.state.currentmolecule;
  // Taken before the reread, which changes the counts; the tests below need the old range.
  const int first = scenes.firstrecordof(input), nb = scenes.nbrecordsof(input);
  if (!scenes.rereadinput(input)) return;
  const openinput& source = scenes.feed.inputs[input];
  std::fprintf(
      scenes.feed.errors, "%s\n",
      formatreportline(source.reportname.empty() ? source.text : source.reportname, "reloaded")
          .c_str());
  std::fflush(scenes.feed.errors);
  const int nbnow = scenes.nbrecordsof(input);
  // With first 4 and nb 3, a file now giving 2 scenes moves shown 6 to 4 + min(2, 1) = 5. A scene
  // after the range, shown 8, becomes 7 and is not rebuilt.
  if (shown >= first && shown < first + nb)
    rebuildkeepingview(view, first + std::min(shown - first, nbnow - 1));
  else if (shown >= first + nb)
    view.state.currentmolecule += nbnow - nb;
  view.state.framestale = true;
  if (scenes.retitle) scenes.retitle(scenes.title(view.state.currentmolecule));
}

}  // namespace

// A SMILES input holds its molecule in the text itself, so there is no file to watch.
void watchinputs(openview& view) {
  for (const openinput& input : view.scenes.feed.inputs)
    if (!input.smiles) view.watch.watch(input.text);
}

void reloadchanged(openview& view) {
  for (const std::string& path : view.watch.takechanged()) {
    const std::vector<openinput>& inputs = view.scenes.feed.inputs;
    // No stop at the first match: a file given twice is reread for both inputs.
    for (size_t k = 0; k < inputs.size(); k++)
      if (!inputs[k].smiles && filewatch::watchname(inputs[k].text) == path &&
          view.scenes.isread(k))
        reloadinput(view, k);
  }
}
