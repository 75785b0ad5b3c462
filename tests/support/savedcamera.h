// Tests change the program-wide camera; this puts it back as it was when the test began.
#ifndef MOLSPIN_TESTS_SAVEDCAMERA_H
#define MOLSPIN_TESTS_SAVEDCAMERA_H

#include "geometry/camera.h"

class savedcamera {
 public:
  int x = XFIXFACTOR, y = YFIXFACTOR, z = ZFIXFACTOR;
  ~savedcamera() {
    XFIXFACTOR = x;
    YFIXFACTOR = y;
    ZFIXFACTOR = z;
  }
};

#endif
