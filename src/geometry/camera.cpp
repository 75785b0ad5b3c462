// Program-wide camera state, shared by every shape.
#include "geometry/camera.h"

int XFIXFACTOR = 0;
int YFIXFACTOR = 0;
int ZFIXFACTOR = 600;
