// The screen orientation; see orientation.h.
#include "platform/app/orientation.h"

namespace engine::app {

namespace {
// Shares one control across the program; install_orientation returns the previous pointer, null if
// the default was active, so passing it back restores that state.
OrientationControl default_control;
OrientationControl* installed = nullptr;
}  // namespace

OrientationControl& orientation() { return installed ? *installed : default_control; }

OrientationControl* install_orientation(OrientationControl* control) {
    OrientationControl* previous = installed;
    installed = control;
    return previous;
}

}  // namespace engine::app
