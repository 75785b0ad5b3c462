// What molspin-open's own keys act on: the loop's state, the scenes, the screen, and the
// program's settings beside the viewer's.
#ifndef MOLSPIN_FRONT_OPENVIEW_H
#define MOLSPIN_FRONT_OPENVIEW_H

#include "app/loopstate.h"
#include "app/measurement.h"
#include "app/pointer.h"
#include "app/spin.h"
#include "front/filescenes.h"
#include "front/filewatch.h"
#include "front/labeltexts.h"
#include "platform/screencopy.h"

struct BITMAP;

class openview {
 public:
  loopstate& state;
  filescenes& scenes;
  screencopy& copy;
  BITMAP* buffer;          // the frame the loop draws into
  BITMAP* card = nullptr;  // the key card, loaded the first time it is asked for
  spinstate spin;
  measuretrack measured;  // the atoms the status line measures, as the last frame showed them
  pointerstate pointer;
  labelmode labels = LABELNONE;
  std::vector<std::string> labeltexts;  // of scene labelscene in mode labeltextsmode
  int labelscene = -1;
  labelmode labeltextsmode = LABELNONE;
  int settingsscene = -1;     // the scene built with its lesson settings, -1 for none
  viewchoices choicesbefore;  // the choices before them, back for the scenes after it
  filewatch watch;            // the files on show, read again when saved

  openview(loopstate& loop, filescenes& files, screencopy& screen, BITMAP* frame)
      : state(loop), scenes(files), copy(screen), buffer(frame) {}
};

// Hooks the view into the loop's scene source: each scene built with its lesson's settings, its
// keys before the viewer's commands, the highlight's marks, the measuring line, the labels, the
// caption and the status band over every frame, the mouse when there is one (a
// turning drag stops the spin), and between frames a new size of the window, the files' next
// molecules, the files saved since, and the spin's steps (a pushed joystick stops it).
void connectview(openview& view, bool withmouse);

#endif
