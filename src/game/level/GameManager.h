// The level-end arbiter (on the "ingamegui" object, next to the interface). It
// names the level number (kept in game/core) and holds the level's shared
// counters, decides victory (all waves sent, no soldier left, every vehicle of
// the level destroyed; checked on every sixth frame) or failure (the player
// died), and 0.4 s later tells the interface how the level ended with
// "game_is_ended".
#pragma once

#include "game/core/play_state.h"
#include "platform/core/component.h"

namespace game {

class GameManager : public engine::Component {
public:
    // The level number and the level's counters, under the names scenes and
    // the console know (kept in the play state; level_no survives scene loads).
    static inline int& level_no = play_state.level_no;  ///< level being played, 1-based
    static inline int& humvee_destroyed = play_state.humvee_destroyed;  ///< armoured cars destroyed in this level
    static inline int& heli_destroyed = play_state.heli_destroyed;      ///< helicopters destroyed in this level
    static inline int& drone_destroyed = play_state.drone_destroyed;    ///< drones destroyed in this level
    static inline int& soldier_killed = play_state.soldier_killed;      ///< soldiers killed in this level
    static inline bool& waves_completed = play_state.waves_completed;   ///< the wave spawner has sent its last wave

    int counter = 0;             ///< frame counter of the victory check, 0..5
    bool is_game_end = false;    ///< victory decided; the check stops
    int max_humvee = 0;          ///< vehicles this level sends, from the wave spawner's tables
    int max_heli = 0;
    int max_drone = 0;
    bool game_end_called = false;  ///< the end sequence has begun (runs once)
    bool is_game_status = false;   ///< result to report: true = victory

    /// Copies the level's vehicle quotas from the wave spawner.
    void awake() override;
    /// Resets the level's shared counters.
    void start() override;
    /// The victory check.
    void update() override;

    /// The player died: report failure.
    void player_dead();
    /// Whether the end sequence has begun.
    bool is_game_ended() { return game_end_called; }
    /// Starts the end sequence once: the voice line now, "game_is_ended" 0.4 s later.
    void call_game_end();
    /// Sends "game_is_ended" with is_game_status to this object.
    void send_msg_for_game_end();
};

}  // namespace game
