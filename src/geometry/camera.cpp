// Program-wide camera state, shared by every shape.
#include "geometry/camera.h"

int XFIXFACTOR = 0;
int YFIXFACTOR = 0;
int ZFIXFACTOR = 600;

void resetcamera() {
  XFIXFACTOR = 0;
  YFIXFACTOR = 0;
  ZFIXFACTOR = 0;
}
