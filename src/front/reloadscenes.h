// Scenes read again when their file is saved, the one on show keeping its view.
#ifndef MOLSPIN_FRONT_RELOADSCENES_H
#define MOLSPIN_FRONT_RELOADSCENES_H

#include "front/openview.h"

// Watches every file among the inputs.
void watchinputs(openview& view);

// Between frames: each watched file saved since the last call and read to its end is read again
// in a child reader, as at start. Its new scenes replace the old ones and standard error says
// "molspin-open: FILE: reloaded"; the scene on show, when it was one of them, is built again with
// its camera, turns and highlight kept. A file that gives no molecule keeps its scenes, the
// reader's reason said once for the save.
void reloadchanged(openview& view);

#endif
