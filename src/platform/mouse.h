// The mouse as the frame loop reads it: the pointer's place, the wheel and three buttons.
#ifndef MOLSPIN_PLATFORM_MOUSE_H
#define MOLSPIN_PLATFORM_MOUSE_H

// What one read showed; tests fill it with scripted readings.
class mousereading {
 public:
  int x = 0, y = 0;  // the pointer in frame pixels, y downwards
  int wheel = 0;     // notches turned since the mouse was installed, up positive
  bool left = false, right = false, middle = false;
  int pressx = 0, pressy = 0;  // where a button last went down, which may be before this read
};

// Installs the library's mouse and shows the desktop's own pointer over the window (drawn by the
// display, so never part of a frame or of a screen copy); false when there is no mouse.
bool setupmouse();

// The mouse now. A button pressed and released again since the last read reads as held down
// once, so that a click quicker than a frame is not lost; it reads as released the next time.
// The place of a press is noted as it happens: a drag begun between two reads starts there.
void readmouse(mousereading& reading);

#endif
