// Records are kept in scene units; a scene is built from its record each time it is shown.
#include "front/filescenes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "chemistry/moleculereader.h"
#include "front/openreport.h"
#include "front/scenetitle.h"

namespace {

// A record from the feed's current input is named without a title as the input is: a SMILES as
// it is, a file without its folders.
std::string scenenameof(const moleculefeed& feed) {
  // nextinput is the index after the input in hand, so it must be at least 1 here.
  return feed.inputs[feed.nextinput - 1].smiles ? feed.name : findbasename(feed.name);
}

}  // namespace

// The callbacks hold this, so the object must stay at the same address for as long as source is
// used. The scene number they get is an index into records.
filescenes::filescenes(const openoptions& options, FILE* errors) : feed(options, errors) {
  source.nbscenes = 0;
  view.choices.style = options.style;
  view.choices.colours = options.colours;
  source.buildsceneandcamera = [this](molecule3D& molecule, int n) {
    view.show(records[n], molecule);
  };
  source.drawscene = [this](molecule3D& molecule, BITMAP* frame) { view.draw(molecule, frame); };
  source.findatom = [this](const molecule3D& molecule, int x, int y) {
    return view.findatom(molecule, x, y);
  };
  source.scenetitle = [this](int n) { return title(n); };
  source.readbeyond = [this](int n) { return readbeyond(n); };
  source.betweenframes = [this] { readbackground(); };
}

// False alone does not mean the end: it also comes when no molecule arrived within the wait.
// Callers look at finished to tell the two apart.
bool filescenes::readrecord(int waitms) {
  if (finished) return false;
  chemicalmolecule molecule;
  const feedstatus status = feed.take(molecule, waitms);
  if (status == FEED_MOLECULE) {
    scenerecord record = convertmolecule(molecule, inputname());
    return keeprecord(record);
  }
  if (status == FEED_END) finish();
  return false;
}

namespace {

std::string describeshown(int nbshown) {
  // Earlier inputs can have filled the budget already, so that even the first molecule of this
  // input is refused.
  if (nbshown == 0) return "showing none of its molecules";
  if (nbshown == 1) return "showing the first molecule only";
  return "showing the first " + std::to_string(nbshown) + " molecules";
}

}  // namespace

// The first record is always kept, so a molecule too large for the budget still shows alone.
bool filescenes::keeprecord(scenerecord& record) {
  const size_t bytes = measurerecord(record);
  // Both limits may be reached exactly: with a budgetcount of 10000 the record refused is number
  // 10001.
  if (!records.empty() && (records.size() >= budgetcount || nbrecordbytes + bytes > budgetbytes)) {
    const int nbshown = feed.nbfromcurrent - 1;  // this one is not
    const std::string name = feed.name;
    feed.stop();
    std::fprintf(feed.errors, "%s\n", formatreportline(name, describeshown(nbshown)).c_str());
    std::fflush(feed.errors);
    finish();
    return false;
  }
  nbrecordbytes += bytes;
  records.push_back(std::move(record));
  // firstrecordof and nbrecordsof search recordinput by bisection, so it must never decrease;
  // appending the feed's current input keeps it so as long as the feed goes forward through its
  // inputs.
  recordinput.push_back(feed.nextinput - 1);
  source.nbscenes = static_cast<int>(records.size());
  return true;
}

void filescenes::finish() {
  // Set before the title is made, because title() passes it on to the formatting.
  finished = true;
  if (shownscene != nullptr && retitle) retitle(title(*shownscene));
}

void filescenes::readbackground() {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(BACKGROUNDBUDGETMS);
  // The clock is checked only between records, so one large molecule can overrun the budget. When
  // nothing is ready, readrecord gives false with finished still unset, and the loop leaves
  // instead of spinning until the time is up.
  while (!finished && std::chrono::steady_clock::now() < end)
    if (!readrecord(0) && !finished) return;
}

// True means the answer is known, not that scene n + 1 exists. With 3 records, n = 1 is answered
// at once, while n = 2 needs a fourth record or the end of the inputs.
bool filescenes::readbeyond(int n) {
  const auto known = [&] { return finished || static_cast<size_t>(n) + 1 < records.size(); };
  if (!known()) readrecord(0);
  // Asked again because readrecord may just have added the record or found the end.
  const bool waiting = !known();
  // The title follows the reading from one input to the next while the step waits.
  const std::string reading = waiting ? inputname() : "";
  // The title is set only when the input's name changes, not on each call of a long wait. Once the
  // wait is over readingshown becomes empty, so a later wait on the same input is announced again.
  if (waiting && reading != readingshown && retitle) retitle(formatreadingtitle(reading));
  readingshown = reading;
  return !waiting;
}

std::string filescenes::inputname() const { return scenenameof(feed); }

std::string filescenes::title(int n) const {
  return formatscenetitle(records[n].name, n + 1, static_cast<int>(records.size()), finished);
}

const openinput& filescenes::inputof(int n) const { return feed.inputs[recordinput[n]]; }

bool filescenes::isread(size_t input) const {
  // With nextinput at 3, inputs 0 and 1 are done, and input 2 is done only once the feed has
  // stopped reading it.
  return finished || input + 1 < feed.nextinput || (input + 1 == feed.nextinput && !feed.reading);
}

// For an input without records this is the place where they would go: with recordinput 0 0 2,
// input 1 gives first 2 and count 0.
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
  again.reader.memorylimit = feed.reader.memorylimit;
  std::vector<scenerecord> fresh;
  chemicalmolecule molecule;
  // The new records gather in a list of their own, so nothing on show changes until the whole
  // input has been read.
  while (again.take(molecule) == FEED_MOLECULE)
    fresh.push_back(convertmolecule(molecule, scenenameof(again)));
  if (fresh.empty()) return false;
  const int first = firstrecordof(input);
  const int nb = nbrecordsof(input);
  // The old records are measured before they are erased, or their bytes would stay in the count
  // that keeprecord holds against the budget.
  for (int n = first; n < first + nb; n++) nbrecordbytes -= measurerecord(records[n]);
  for (const scenerecord& record : fresh) nbrecordbytes += measurerecord(record);
  // records and recordinput get the same erase and insert, so that index n means the same scene in
  // both. Rereading input 1 in 0 1 1 2 with three new records gives 0 1 1 1 2, still in order for
  // the searches.
  records.erase(records.begin() + first, records.begin() + first + nb);
  records.insert(records.begin() + first, fresh.begin(), fresh.end());
  recordinput.erase(recordinput.begin() + first, recordinput.begin() + first + nb);
  recordinput.insert(recordinput.begin() + first, fresh.size(), input);
  source.nbscenes = static_cast<int>(records.size());
  return true;
}
