// Test entry point: the library without a display, and the trigonometry tables, for every test.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "geometry/trigo.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  init_trigo();
  return RUN_ALL_TESTS();
}
