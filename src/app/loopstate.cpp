// The loop state starts with nothing pending, scene 0 and no selection.
#include "app/loopstate.h"

loopstate::loopstate(molecule3D& shown, const scenesource& source)
    : molecule(shown), scenes(source), readjoystick(::readjoystick) {}
