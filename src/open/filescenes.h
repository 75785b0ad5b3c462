// The scene source of molspin-open: molecules from the inputs, read as the loop goes.
#ifndef MOLSPIN_OPEN_FILESCENES_H
#define MOLSPIN_OPEN_FILESCENES_H

#include <functional>
#include <vector>

#include "app/scenesource.h"
#include "open/moleculefeed.h"
#include "open/scenerecord.h"
#include "open/sceneview.h"

// How long the frame loop's pause between frames may spend taking molecules in the background.
constexpr int BACKGROUNDBUDGETMS = 4;

// Scenes are the records read so far. Between frames the feed is read without waiting; the space
// bar on the last record waits for the next one, or for the end, before it wraps to the first.
class filescenes {
 public:
  moleculefeed feed;
  std::vector<scenerecord> records;
  bool finished = false;  // every input is over: records holds them all
  scenesource source;
  sceneview view;                   // how the scenes are shown: each is built through it
  const int* shownscene = nullptr;  // the loop's current scene, for the title once N is known
  std::function<void(const std::string&)> retitle;  // shows a new title for the shown scene

  explicit filescenes(const openoptions& options, FILE* errors = stderr);
  filescenes(const filescenes&) = delete;
  filescenes& operator=(const filescenes&) = delete;

  // Takes one more record (waiting at most waitms, -1 for the time limit); false when none came.
  bool readrecord(int waitms);
  void readbackground();  // records for at most BACKGROUNDBUDGETMS, never waiting
  std::string title(int n) const;
};

#endif
