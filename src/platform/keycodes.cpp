// Holds the named key numbers to the library's own.
#include "platform/keycodes.h"

#include <allegro.h>

static_assert(KEYNUMBERLEFT == KEY_LEFT && KEYNUMBERRIGHT == KEY_RIGHT, "arrow key numbers");
static_assert(KEYNUMBERUP == KEY_UP && KEYNUMBERDOWN == KEY_DOWN, "arrow key numbers");
