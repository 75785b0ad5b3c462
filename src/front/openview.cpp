// The hooks are set once, before the loop runs; each does one of the view's jobs.
#include "front/openview.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "app/commands.h"
#include "front/captionlines.h"
#include "front/framelayout.h"
#include "front/lessonfile.h"
#include "front/openkeys.h"
#include "front/reloadscenes.h"
#include "front/statusline.h"
#include "geometry/frame.h"
#include "molecule/colourschemes.h"
#include "platform/inputwait.h"
#include "platform/mouse.h"
#include "platform/retrace.h"
#include "render/atomlabels.h"
#include "render/captionband.h"
#include "render/drawstyles.h"
#include "render/highlightmark.h"
#include "render/measureline.h"
#include "render/statusband.h"

namespace {

// The labels' texts, made again only when the scene or the mode changes; atoms the look hides
// get none drawn, as the last frame passed over them. Texts all empty are kept as none, which
// the labeller passes over at once instead of reading through every frame.
const std::vector<std::string>& labeltexts(openview& view) {
  const int scene = view.state.currentmolecule;
  if (scene != view.labelscene || view.labels != view.labeltextsmode) {
    view.labeltexts = formatlabels(view.scenes.records[scene], view.labels);
    if (!haslabels(view.labeltexts)) view.labeltexts.clear();
    view.labelscene = scene;
    view.labeltextsmode = view.labels;
  }
  return view.labeltexts;
}

void drawlabels(openview& view, BITMAP* frame, const scenerecord& record) {
  const int highlighted = view.state.selectedatom - 1;
  drawatomlabels(frame, view.state.molecule, labeltexts(view), highlighted,
                 formathighlightlabel(record, highlighted, view.labels));
}

// A lesson's settings for scene n (style=, colour=) through the styles' and colour schemes'
// tables, before it is built: they hold for that scene alone, so the choices of before come back
// for the next one. A scene built again (a reload) keeps the choices it has.
void applyscenesettings(openview& view, int n) {
  viewchoices& choices = view.scenes.view.choices;
  if (n == view.settingsscene) return;
  if (view.settingsscene >= 0) choices = view.choicesbefore;
  view.settingsscene = -1;
  const openinput& input = view.scenes.inputof(n);
  if (input.settings.empty()) return;
  view.choicesbefore = choices;
  view.settingsscene = n;
  applysettings(input, choices);
}

void connectsettings(openview& view) {
  scenesource& source = view.scenes.source;
  const auto buildscene = source.buildsceneandcamera;
  source.buildsceneandcamera = [&view, buildscene](molecule3D& molecule, int n) {
    applyscenesettings(view, n);
    buildscene(molecule, n);
  };
}

// The highlighted atom ringed, the others measured with it crossed.
void drawmarks(openview& view, BITMAP* frame) {
  const std::vector<int>& atoms = view.measured.atoms;
  for (size_t k = 0; k < atoms.size(); k++)
    drawhighlightmark(view.state.molecule, atoms[k] - 1,
                      k + 1 == atoms.size() ? MARKRING : MARKCROSS, frame);
}

statusview describeview(const sceneview& view) {
  return {view.nbshown, Styles[view.look.style].name, Colourschemenames[view.look.colours]};
}

void drawcaption(openview& view, BITMAP* frame) {
  const openinput& input = view.scenes.inputof(view.state.currentmolecule);
  drawcaptionband(frame, wrapcaption(input.caption, captioncharacters(FRAMEWIDTH)));
}

void drawover(openview& view, BITMAP* frame) {
  view.measured.follow(view.state.currentmolecule, view.state.selectedatom);
  drawmeasureline(frame, view.state.molecule, view.measured.atoms);
  drawmarks(view, frame);
  const scenerecord& record = view.scenes.records[view.state.currentmolecule];
  drawlabels(view, frame, record);
  drawcaption(view, frame);
  drawstatusband(frame, formatstatus(record, view.measured.atoms, describeview(view.scenes.view),
                                     statuscharacters(FRAMEWIDTH)));
}

void readpointer(openview& view) {
  mousereading reading;
  readmouse(reading);
  pointerstep(view.pointer, view.state, reading);
  if (view.pointer.drag == DRAGTURN && view.pointer.moved) view.spin.stop();
}

void stepspin(openview& view) {
  if (joystickturns(view.state)) view.spin.stop();
  spinstep(view.spin, view.state, readspinclock());
}

// Nothing moves: sleep until the window's input, a save of a watched file, or the reader's next
// molecule (or its time limit). A spin, a button held (the pointer's next reading ends a click
// or a drag), or inputs still to start keep the retrace's pace.
void waitidle(openview& view) {
  const moleculefeed& feed = view.scenes.feed;
  const bool readerwaits = feed.reading && feed.reader.fd >= 0 && feed.reader.pending.empty();
  if (view.spin.on || view.pointer.drag != DRAGNONE || (!view.scenes.finished && !readerwaits)) {
    waittick();
    return;
  }
  std::vector<int> descriptors;
  if (view.watch.fd >= 0) descriptors.push_back(view.watch.fd);
  int timeoutms = -1;
  if (readerwaits) {
    descriptors.push_back(feed.reader.fd);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        feed.deadline - std::chrono::steady_clock::now());
    timeoutms = static_cast<int>(std::max<long long>(0, left.count() + 1));
  }
  waitforinput(descriptors, timeoutms);
}

}  // namespace

void connectview(openview& view, bool withmouse) {
  connectsettings(view);
  scenesource& source = view.scenes.source;
  source.takekey = [&view](int keycode) { return runopenkey(view, keycode); };
  source.drawover = [&view](BITMAP* frame) { drawover(view, frame); };
  if (withmouse) source.readpointer = [&view] { readpointer(view); };
  source.waitidle = [&view] { waitidle(view); };
  watchinputs(view);
  const std::function<void()> readfiles = source.betweenframes;
  source.betweenframes = [&view, readfiles] {
    followwindowsize(view);
    if (readfiles) readfiles();
    reloadchanged(view);
    stepspin(view);
  };
}
