// A drawn frame shown on the screen after the retrace.
#ifndef MOLSPIN_PLATFORM_SCREENCOPY_H
#define MOLSPIN_PLATFORM_SCREENCOPY_H

struct BITMAP;

// The frame last copied to the screen. Copying a frame to the screen converts every pixel to
// the display's format, the dearest part of a frame; a copy that skips the rows and columns the
// screen already shows leaves the same picture.
class screencopy {
 public:
  BITMAP* shown = nullptr;      // a memory copy of what the screen shows; null until the first copy
  BITMAP* converted = nullptr;  // the copied rows at the target's depth, when that differs

  // Copies into target the box of rows and columns where buffer differs from the frame last
  // copied (all of it the first time), and nothing when no pixel changed. A target of another
  // depth gets the box converted in memory first, then copied at its own depth.
  void copychanged(BITMAP* buffer, BITMAP* target);
  void release();  // frees shown and converted; before the library shuts down
};

// Waits for the retrace, then copies the buffer to the screen.
void showframe(BITMAP* buffer, screencopy& copy);

#endif
