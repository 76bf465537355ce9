// The state of the level being played that several of the game's modules read
// or write: the level number, the play mode and the permission to fire, the
// level's counters, the scope, the golden-bullet sequence and the mute
// switches. It lives here, below every module, so that none of them has to
// reach another for it by name; the classes that scenes and the console know
// (GameManager, InGameGUI, Gun, ...) name these values under their registered
// names.
//
// It survives scene loads, as process-wide state does. reset_play_state() puts
// every process-wide value of the game back to its start: tests call it once
// per fixture instead of resetting each class by hand.
#pragma once

namespace game {

/// The play mode: waiting for the start button, running, paused, over.
enum PlayMode : int { mode_waiting = -1, mode_running = 0, mode_paused = 1, mode_over = 2 };

struct PlayState {
    // ---- The level ----
    int level_no = 0;              ///< level being played (1-based); 0 until one is chosen
    int mode = mode_running;       ///< a PlayMode
    bool can_fire = false;         ///< the weapons may fire (0.3 s of game time after the start)
    int total_level_rockets = 0;   ///< the level's rocket allowance before saved rockets are added
    int max_rockets = 0;           ///< rockets the wave spawner's vehicles are worth

    // ---- The level's counters ----
    int soldier_killed = 0;
    int humvee_destroyed = 0;
    int heli_destroyed = 0;
    int drone_destroyed = 0;
    bool waves_completed = false;  ///< the wave spawner has sent its last wave

    // ---- The player's weapon ----
    bool zooming = false;          ///< the scope is up (any weapon)
    int zoom_index = 0;            ///< the zoom step
    float look_sensitivity = 1.0f; ///< the aiming sensitivity ("sen_value")
    bool golden_bullet = false;    ///< a golden-bullet sequence runs

    // ---- Sound and the run ----
    bool music_mute = false;
    bool sound_mute = false;
    bool make_weapon_selection = false;  ///< the interface asks the main menu to open the weapon selection
    int rate_us_iterator = 1;            ///< level ends in this run of the application
    bool ignore_country = false;         ///< the country gate is switched off (the start-up scene's debug mode)
};

/// The one play state of the process.
inline PlayState play_state;

/// A module's own process-wide state that cannot live in PlayState (a queue of
/// its own types, say): the module registers how to reset it, once.
using StateReset = void (*)();
void on_play_state_reset(StateReset reset);

/// Every process-wide value of the game back to its start, registered resets included.
void reset_play_state();

}  // namespace game
