// The screen orientation. A phone turns its screen; the desktop window stays as
// it is, so the default only remembers the last request (which tests read).
#pragma once

namespace engine::app {

enum class Orientation { landscape_left, portrait };

class OrientationControl {
public:
    virtual ~OrientationControl() = default;
    virtual void set(Orientation o) { last = o; ++changes; }
    Orientation last = Orientation::landscape_left;
    int changes = 0;
};

/// The installed control (the remembering one until another is installed).
OrientationControl& orientation();
/// Installs a control, not owned; nullptr puts the default back. Returns the previous one.
OrientationControl* install_orientation(OrientationControl* control);

}  // namespace engine::app
