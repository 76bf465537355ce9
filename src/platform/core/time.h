// Game time and real time as components read them. Game time is real time
// scaled by time_scale; at time scale 0 game time stands still.
#pragma once

namespace engine {

struct Time {
    /// Game seconds of this frame (or of the physics step, inside fixed_update).
    float delta_time = 0.0f;
    /// Real seconds of this frame.
    float unscaled_delta_time = 0.0f;
    /// The physics step, in game seconds.
    float fixed_delta_time = 0.02f;
    /// The game clock: scaled seconds since start.
    double time = 0.0;
    /// Real seconds since start (simulated at the fixed step when headless).
    double real_time = 0.0;
    float time_scale = 1.0f;
    long frame_count = 0;
    bool in_fixed_step = false;
};

}  // namespace engine
