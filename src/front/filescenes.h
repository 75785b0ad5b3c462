// The scene source of molspin-open: molecules from the inputs, read as the loop goes.
#ifndef MOLSPIN_FRONT_FILESCENES_H
#define MOLSPIN_FRONT_FILESCENES_H

#include <functional>
#include <string>
#include <vector>

#include "app/scenesource.h"
#include "front/moleculefeed.h"
#include "front/scenerecord.h"
#include "front/sceneview.h"

// How long the frame loop's pause between frames may spend taking molecules in the background.
constexpr int BACKGROUNDBUDGETMS = 4;

// The window keeps at most this many scenes, of at most this many bytes of records all told:
// 10,000 ligands, or a few large proteins. Reading stops at the first record past either.
constexpr size_t SCENEBUDGETCOUNT = 10000;
constexpr size_t SCENEBUDGETBYTES = size_t(256) << 20;

// Scenes are the records read so far. Between frames the feed is read without waiting; the space
// bar on the last record waits for the next one, or for the end, before it wraps to the first,
// with the title saying what is being read while the loop runs on.
class filescenes {
 public:
  moleculefeed feed;
  std::vector<scenerecord> records;
  std::vector<size_t> recordinput;  // the input of each record, by index in feed.inputs
  bool finished = false;            // every input is over: records holds them all
  scenesource source;
  sceneview view;                   // how the scenes are shown: each is built through it
  const int* shownscene = nullptr;  // the loop's current scene, for the title once N is known
  std::function<void(const std::string&)> retitle;  // shows a new title for the shown scene
  std::string readingshown;  // the input the title says is being read, for a space bar waiting
  size_t budgetcount = SCENEBUDGETCOUNT;
  size_t budgetbytes = SCENEBUDGETBYTES;
  size_t nbrecordbytes = 0;  // what the records hold, as measurerecord counts it

  explicit filescenes(const openoptions& options, FILE* errors = stderr);
  filescenes(const filescenes&) = delete;
  filescenes& operator=(const filescenes&) = delete;

  // Takes one more record (waiting at most waitms, -1 for the time limit); false when none came.
  bool readrecord(int waitms);
  void readbackground();  // records for at most BACKGROUNDBUDGETMS, never waiting
  // Whether scene n + 1 is known to exist or not, taking a record if one is there but never
  // waiting; while it is not, the title says what is being read.
  bool readbeyond(int n);
  std::string title(int n) const;
  // The input being read, as a record from it is named without a title: a SMILES as it is, a
  // file without its folders.
  std::string inputname() const;

  const openinput& inputof(int n) const;  // the input scene n came from
  bool isread(size_t input) const;        // every molecule of the input is in records

  // Reads the input again as at start (in a child reader of its own, the feed's format and time
  // limit, reasons said as the feed says them); true with its records replaced by the new ones in
  // place, false with the old ones kept when it gave none.
  bool rereadinput(size_t input);
  // The first record of the input and how many it has.
  int firstrecordof(size_t input) const;
  int nbrecordsof(size_t input) const;

 private:
  bool keeprecord(scenerecord& record);
  void finish();
};

#endif
