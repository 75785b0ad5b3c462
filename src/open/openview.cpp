// The hooks are set once, before the loop runs; each does one of the view's jobs.
#include "open/openview.h"

#include <functional>

#include "app/commands.h"
#include "open/openkeys.h"
#include "open/statusline.h"
#include "platform/mouse.h"
#include "render/measureline.h"
#include "render/statusband.h"

namespace {

// Connects the viewer's loop to molspin-open's own work through hooks that hold the view by
// reference, so the view must outlive their use. On each drawn frame the highlight track is
// updated first, because the measure line and the status band both read its atoms.
void drawover(openview& view, BITMAP* frame) {
  view.measured.follow(view.state.currentmolecule, view.state.selectedatom);
  drawmeasureline(frame, view.state.molecule, view.measured.atoms);
  const scenerecord& record = view.scenes.records[view.state.currentmolecule];
  drawstatusband(frame, formatstatus(record, view.measured.atoms));
}

void readpointer(openview& view) {
  mousereading reading;
  readmouse(reading);
  pointerstep(view.pointer, view.state, reading);
  // A turning drag that has not moved yet leaves the spin running.
  if (view.pointer.drag == DRAGTURN && view.pointer.moved) view.spin.stop();
}

void stepspin(openview& view) {
  if (joystickturns(view.state)) view.spin.stop();
  spinstep(view.spin, view.state, readspinclock());
}

}  // namespace

void connectview(openview& view, bool withmouse) {
  scenesource& source = view.scenes.source;
  source.takekey = [&view](int keycode) { return runopenkey(view, keycode); };
  source.drawover = [&view](BITMAP* frame) { drawover(view, frame); };
  if (withmouse) source.readpointer = [&view] { readpointer(view); };
  // The hook already set is copied before it is replaced and runs first in the new one; connecting
  // twice would step the spin twice.
  const std::function<void()> readfiles = source.betweenframes;
  source.betweenframes = [&view, readfiles] {
    if (readfiles) readfiles();
    stepspin(view);
  };
}
