// Records are kept in scene units; a scene is built from its record each time it is shown.
#include "open/filescenes.h"

#include <chrono>

#include "chemistry/moleculereader.h"
#include "open/scenetitle.h"

filescenes::filescenes(const openoptions& options, FILE* errors) : feed(options, errors) {
  source.nbscenes = 0;
  view.choices.style = options.style;
  view.choices.colours = options.colours;
  source.buildsceneandcamera = [this](molecule3D& molecule, int n) {
    view.show(records[n], molecule);
  };
  source.scenetitle = [this](int n) { return title(n); };
  // Waits only on the last record: with 3 records, n = 1 returns at once, while n = 2 reads until
  // a fourth comes or the inputs end.
  source.readbeyond = [this](int n) {
    while (!finished && static_cast<size_t>(n) + 1 >= records.size()) readrecord(-1);
  };
  source.betweenframes = [this] { readbackground(); };
}

bool filescenes::readrecord(int waitms) {
  if (finished) return false;
  chemicalmolecule molecule;
  const feedstatus status = feed.take(molecule, waitms);
  if (status == FEED_MOLECULE) {
    // The feed has already moved nextinput past the input it took from, hence the - 1. A SMILES
    // keeps its whole text as its name, since a slash in it marks a bond, not a folder.
    const bool smiles = feed.inputs[feed.nextinput - 1].smiles;
    records.push_back(convertmolecule(molecule, smiles ? feed.name : findbasename(feed.name)));
    source.nbscenes = static_cast<int>(records.size());
    return true;
  }
  if (status == FEED_END) {
    finished = true;
    // The total is final only now, so a title already on show is renewed.
    if (shownscene != nullptr && retitle) retitle(title(*shownscene));
  }
  return false;
}

void filescenes::readbackground() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(BACKGROUNDBUDGETMS);
  // False while not finished means nothing is ready yet, so the pause ends early.
  while (!finished && std::chrono::steady_clock::now() < end)
    if (!readrecord(0) && !finished) return;
}

std::string filescenes::title(int n) const {
  return formatscenetitle(records[n].name, n + 1, static_cast<int>(records.size()), finished);
}
