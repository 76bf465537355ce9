// What the game's code asks of the program it runs in: the platform it plays
// on (desktop unless --platform says otherwise, so that the phone-only paths
// can be run on Linux) and whether it is a debug build (--debug: test
// placements, the release-date gates opened, debug coins). Set once by the
// program before the first scene; read by the parts that behave differently.
#pragma once

namespace game {

enum class AppPlatform { desktop, android, ios };

struct AppInfo {
    AppPlatform platform = AppPlatform::desktop;
    bool debug_build = false;
};

/// The running program's platform and build.
inline AppInfo app_info;

/// On a phone (Android or iOS).
inline bool on_phone() {
    return app_info.platform != AppPlatform::desktop;
}

}  // namespace game
