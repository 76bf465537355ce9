// What the menus ask of the program's window and sound: fullscreen, vertical
// sync, the overall volume, the window's size and keeping the screen awake.
// The program installs its window here; until then (headless runs, tests) the
// null one does nothing, and the settings are only stored.
#pragma once

namespace game {

class DesktopDisplay {
  public:
    virtual ~DesktopDisplay() = default;
    virtual void set_fullscreen(bool) {}
    virtual void set_vsync(bool) {}
    /// 0 to 1.
    virtual void set_master_volume(float) {}
    /// The window's size in pixels (a fullscreen window keeps the desktop's until it leaves it).
    virtual void set_window_size(int, int) {}
    virtual void keep_screen_awake(bool) {}
};

/// The installed display, or the null one.
DesktopDisplay& desktop_display();
/// Installs `display` (not owned); nullptr puts the null one back. Returns the one it replaces.
DesktopDisplay* install_desktop_display(DesktopDisplay* display);

}  // namespace game
