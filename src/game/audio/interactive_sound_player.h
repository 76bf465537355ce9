// The voice of the level: the commander's lines (orders, praise, rebukes, the
// end of the mission, a new wave) and the soldiers' death cries, all played as
// one-shots on the audio source of the announcer's own object. Senders find it
// by the tag "interactive_sound". Direct lines sound at once; generic lines go
// through a one-place queue so that a new line waits for the last recorded one
// instead of talking over it. Every line is silent while sound is switched off.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class interactive_sound_player : public engine::Component {
public:
    using ClipPtr = engine::audio::ClipPtr;
    using ClipList = std::vector<ClipPtr>;

    engine::Ref<engine::audio::AudioSource> audio_player;  ///< the source on this object, fetched on the first frame
    ClipList enemy_die_sound;       ///< death cries of soldiers
    ClipPtr reload_sound;           ///< reload call
    ClipList mans_left;             ///< how many enemies are left, indexed by that number
    ClipList dont_waste_bullet;     ///< rebukes after a miss
    ClipList golden_bullet;         ///< calls for the golden-bullet camera
    ClipPtr head_shot;              ///< praise for a head shot
    ClipList kill_them_all;         ///< orders at the start of a level
    ClipPtr looser;                 ///< defeat call
    ClipList mission_accom;         ///< victory calls
    ClipPtr open_fire;              ///< order to open fire
    ClipPtr random_military_sound;  ///< a military background sound
    ClipPtr request_air_support;    ///< air-support request
    ClipPtr shoot_for_head;         ///< advice to aim for the head
    ClipPtr try_again;              ///< encouragement to retry
    ClipPtr try_some_time;          ///< suggestion to try another time
    ClipPtr under_heavy_fire;       ///< the post is under heavy fire
    ClipPtr you_are_notgood;        ///< rebuke
    ClipPtr you_not_forjob;         ///< rebuke: not fit for the job
    ClipList you_are_spotted;       ///< warnings that the player has been seen
    ClipList generic_mission_fail;  ///< failure calls
    ClipPtr spotted_sound;          ///< the player has been spotted
    ClipList wave_sounds;           ///< a new wave is coming
    float generic_vol = 0.3f;       ///< volume scale (0 to 1) of generic lines
    bool is_queued = false;         ///< a line is waiting in the queue
    ClipPtr queued_clip;            ///< the waiting line
    ClipPtr current_clip;           ///< the generic line started last; empty until the first

    /// Tags this object "interactive_sound" so that senders find it.
    void awake() override;
    /// Fetches the audio source of this object.
    void start() override;

    // Lines; each does nothing while sound is switched off.
    void enemy_die_play();
    void play_reload();
    /// Element `n` of mans_left; logs a problem when there is no such clip.
    void play_mans_left(int n);
    void play_looser();
    void play_mission_accomplished();
    void play_generic_mission_fail();
    void play_open_fire();
    void play_random_military_sound();
    void play_request_air_support();
    void play_under_heavyfire();
    void play_spotted_sound();
    /// Answers the barrel explosion; plays nothing.
    void barrel_shot_sound();
    void play_wave_sound();
    void play_youare_notforjob();
    void play_you_spotted();
    void play_youare_notgood();
    void play_dont_waste_bulet();
    /// A golden-bullet call, only while nothing sounds on this object.
    void play_golden_shot();
    void play_head_shot();
    void play_kill_em_all();
    /// An order to kill them all, which also becomes the recorded line.
    void play_kill_them_all();
    void play_shoot_for_head();
    void play_try_again();
    void try_some_othertime();

    /// The generic (queued) player for `clip`.
    void generic_player(const ClipPtr& clip);

    /// The caption of the voice line now sounding ("" for none, or when captions are off).
    static std::string current_caption();

private:
    /// Waits `seconds` of game time, then plays the waiting line.
    engine::Routine play_queued_after(float seconds);
    /// Plays `clip` at once at `volume_scale`, unless sound is off.
    bool play_direct(const ClipPtr& clip, float volume_scale);
    /// A uniformly chosen element of `list` (null for an empty list).
    ClipPtr pick(const ClipList& list);
};

}  // namespace game
