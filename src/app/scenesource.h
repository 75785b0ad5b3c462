// Where the loop's scenes come from: the catalogue for the viewer, files for another program.
#ifndef MOLSPIN_APP_SCENESOURCE_H
#define MOLSPIN_APP_SCENESOURCE_H

#include <functional>
#include <string>

#include "molecule/molecule3D.h"

struct BITMAP;

class scenesource {
 public:
  int nbscenes = 0;  // scenes 0..nbscenes-1; the next after the last is scene 0
  // Builds scene n into an empty molecule and sets the camera distance that fits it.
  std::function<void(molecule3D& molecule, int n)> buildsceneandcamera;
  std::function<std::string(int n)> scenetitle;  // the window's title while scene n shows
  // The rest may stay empty, as they do for the catalogue. A source that reads its scenes while
  // the loop runs: readbeyond(n) before the space bar leaves scene n, true once nbscenes tells
  // whether scene n + 1 exists; false, without waiting, while that is still being read (the loop
  // then runs on and asks again after every frame until it is true, and only then steps);
  // betweenframes() after every frame and while the loop waits for a first key, for work that
  // must not wait.
  std::function<bool(int n)> readbeyond;
  std::function<void()> betweenframes;
  // A key the source answers itself before any command runs; true when it took the key.
  std::function<bool(int keycode)> takekey;
  // Input beside the keys, read once a tick after the frame (if any) is shown, so that it sees
  // the molecule as the screen does; it sets the loop state's framestale when the picture changes.
  std::function<void()> readpointer;
  // With no joystick to poll, waits in place of a retrace tick while nothing moves: until input,
  // or work of the source's own is due. Empty: the loop waits for the next retrace tick.
  std::function<void()> waitidle;
  // Drawn over every frame of the molecule before it is shown.
  std::function<void(BITMAP* buffer)> drawover;
  // Draws a whole frame of the molecule in place of drawframe, in a style of the source's own.
  std::function<void(molecule3D& molecule, BITMAP* buffer)> drawscene;
  // The atom (by index, -1 for none) under a pixel of the frame drawscene drew last, in place of
  // findatomat.
  std::function<int(const molecule3D& molecule, int x, int y)> findatom;
};

// The ten built-in scenes, titled "molspin - <name>".
const scenesource& cataloguescenes();

#endif
