// The page has no screen mode to set: what fails is the library's start.
#include "platform/screenmode.h"

#include <allegro.h>

const char* screenmodeerror() { return allegro_error; }
