// The windowed main loop (SDL2 window, OpenGL renderer, real input and audio).
#pragma once

namespace engine {
class Engine;
namespace store {
class SettingsStore;
}
}  // namespace engine

namespace app {
struct Options;

/// Opens the window and runs until the player quits; returns the exit status
/// (1, with one clear line, when no window or OpenGL 3.3 can be had).
int run_windowed(engine::Engine& engine, engine::store::SettingsStore& store, const Options& options);
}  // namespace app
