// What molspin-open's own keys act on: the loop's state, the scenes, the screen, and the
// program's settings beside the viewer's.
#ifndef MOLSPIN_OPEN_OPENVIEW_H
#define MOLSPIN_OPEN_OPENVIEW_H

#include "app/loopstate.h"
#include "open/filescenes.h"
#include "platform/screencopy.h"

struct BITMAP;

class openview {
 public:
  loopstate& state;
  filescenes& scenes;
  screencopy& copy;
  BITMAP* buffer;          // the frame the loop draws into
  BITMAP* card = nullptr;  // the key card, loaded the first time it is asked for

  openview(loopstate& loop, filescenes& files, screencopy& screen, BITMAP* frame)
      : state(loop), scenes(files), copy(screen), buffer(frame) {}
};

#endif
