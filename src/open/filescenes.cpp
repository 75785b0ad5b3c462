// Records are kept in scene units; a scene is built from its record each time it is shown.
#include "open/filescenes.h"

#include <algorithm>
#include <chrono>

#include "chemistry/moleculereader.h"
#include "open/scenetitle.h"

namespace {

std::string scenenameof(const moleculefeed& feed, const openinput& input) {
  return input.smiles ? feed.name : findbasename(feed.name);
}

}  // namespace

filescenes::filescenes(const openoptions& options, FILE* errors) : feed(options, errors) {
  source.nbscenes = 0;
  source.buildsceneandcamera = [this](molecule3D& molecule, int n) {
    buildscene(records[n], molecule);
  };
  source.scenetitle = [this](int n) { return title(n); };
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
    records.push_back(
        convertmolecule(molecule, scenenameof(feed, feed.inputs[feed.nextinput - 1])));
    recordinput.push_back(feed.nextinput - 1);
    source.nbscenes = static_cast<int>(records.size());
    return true;
  }
  if (status == FEED_END) {
    finished = true;
    if (shownscene != nullptr && retitle) retitle(title(*shownscene));
  }
  return false;
}

void filescenes::readbackground() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(BACKGROUNDBUDGETMS);
  while (!finished && std::chrono::steady_clock::now() < end)
    if (!readrecord(0) && !finished) return;
}

std::string filescenes::title(int n) const {
  return formatscenetitle(records[n].name, n + 1, static_cast<int>(records.size()), finished);
}

const openinput& filescenes::inputof(int n) const { return feed.inputs[recordinput[n]]; }

bool filescenes::isread(size_t input) const {
  return finished || input + 1 < feed.nextinput || (input + 1 == feed.nextinput && !feed.reading);
}

int filescenes::firstrecordof(size_t input) const {
  return static_cast<int>(std::lower_bound(recordinput.begin(), recordinput.end(), input) -
                          recordinput.begin());
}

int filescenes::nbrecordsof(size_t input) const {
  return static_cast<int>(std::upper_bound(recordinput.begin(), recordinput.end(), input) -
                          recordinput.begin()) -
         firstrecordof(input);
}

bool filescenes::rereadinput(size_t input) {
  openoptions one;
  one.inputs = {feed.inputs[input]};
  one.format = feed.format;
  one.timeout = feed.timeout;
  moleculefeed again(one, feed.errors);
  std::vector<scenerecord> fresh;
  chemicalmolecule molecule;
  while (again.take(molecule) == FEED_MOLECULE)
    fresh.push_back(convertmolecule(molecule, scenenameof(again, one.inputs[0])));
  if (fresh.empty()) return false;
  const int first = firstrecordof(input);
  const int nb = nbrecordsof(input);
  records.erase(records.begin() + first, records.begin() + first + nb);
  records.insert(records.begin() + first, fresh.begin(), fresh.end());
  recordinput.erase(recordinput.begin() + first, recordinput.begin() + first + nb);
  recordinput.insert(recordinput.begin() + first, fresh.size(), input);
  source.nbscenes = static_cast<int>(records.size());
  return true;
}
