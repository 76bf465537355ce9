// The announcer's lines and its one-place queue of generic lines.
#include "game/audio/interactive_sound_player.h"

#include "game/audio/voice_captions.h"
#include "game/core/play_state.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace game {

// Turns messages into announcer lines along two paths. Direct lines go through play_direct(),
// which checks the sound switch and plays at once, over whatever is sounding. Generic lines go
// through generic_player(), which may hold one line back in queued_clip while a routine waits.
// current_clip links the paths: it records the line whose length sets that wait, and
// play_kill_them_all() is the direct line that writes it. Both paths end in voice_captions, which
// current_caption() reads back.
void interactive_sound_player::awake() { game_object().set_tag("interactive_sound"); }

void interactive_sound_player::start() {
    // The source on this object; a scene that gives none may name one elsewhere.
    if (auto* own = game_object().get_component<engine::audio::AudioSource>()) audio_player = own;
}

interactive_sound_player::ClipPtr interactive_sound_player::pick(const ClipList& list) {
    // An empty list gives a null clip, which voice_captions refuses, so a line with no recordings
    // simply stays silent.
    if (list.empty()) return nullptr;
    return list[size_t(engine().random().range(0, int(list.size())))];
}

// Returns true only when the clip was really handed to the source, which lets play_kill_them_all()
// record just the lines that were started.
bool interactive_sound_player::play_direct(const ClipPtr& clip, float volume_scale) {
    if (play_state.sound_mute) return false;
    return voice_captions::play_one_shot(audio_player.get(), clip, volume_scale);
}

void interactive_sound_player::generic_player(const ClipPtr& clip) {
    if (play_state.sound_mute) return;
    engine::audio::AudioSource* source = audio_player.get();
    if (!source || !clip) return;
    // Waiting needs a sounding source, a free place and a recorded line to measure; if one of them
    // is lacking, the clip plays now and becomes the recorded line.
    if (source->is_playing() && !is_queued && current_clip) {
        // Wait the whole recorded line, not what is left of it: the line may have
        // been started by this queue or be a longer one still sounding.
        is_queued = true;
        queued_clip = clip;
        // With a recorded line of 3 seconds that has already run for 2, the new one still starts 3
        // seconds from now.
        start_routine(play_queued_after(float(current_clip->length())));
        return;
    }
    current_clip = clip;
    voice_captions::play_one_shot(source, clip, generic_vol);
}

engine::Routine interactive_sound_player::play_queued_after(float seconds) {
    co_await engine::wait_seconds(seconds);
    // The place is freed and the line recorded before it plays, so the next generic line can queue
    // behind this one and wait for its length.
    is_queued = false;
    current_clip = queued_clip;
    // The source is fetched again after the wait rather than carried across it, because it may
    // have gone in the meantime.
    voice_captions::play_one_shot(audio_player.get(), queued_clip, generic_vol);
}

std::string interactive_sound_player::current_caption() { return voice_captions::current(); }

// ---- Direct lines ----------------------------------------------------------

void interactive_sound_player::enemy_die_play() {
    // Checking the switch before pick() avoids drawing a random number for a line that would not
    // play.
    if (!play_state.sound_mute) play_direct(pick(enemy_die_sound), 1.0f);
}

void interactive_sound_player::play_reload() { play_direct(reload_sound, 1.0f); }

void interactive_sound_player::play_mans_left(int n) {
    if (play_state.sound_mute) return;
    // The bounds are tested before the element is read. With four clips, 0 to 3 can play, while
    // -1, 4 or an unset element is logged.
    if (n < 0 || size_t(n) >= mans_left.size() || !mans_left[size_t(n)]) {
        engine::log::info("check mans left array! there is a problem");
        return;
    }
    play_direct(mans_left[size_t(n)], generic_vol);
}

void interactive_sound_player::play_looser() { play_direct(looser, 1.0f); }

void interactive_sound_player::play_mission_accomplished() {
    if (!play_state.sound_mute) play_direct(pick(mission_accom), generic_vol);
}

void interactive_sound_player::play_generic_mission_fail() {
    if (!play_state.sound_mute) play_direct(pick(generic_mission_fail), generic_vol);
}

void interactive_sound_player::play_random_military_sound() { play_direct(random_military_sound, 1.0f); }

void interactive_sound_player::play_request_air_support() { play_direct(request_air_support, 1.0f); }

void interactive_sound_player::barrel_shot_sound() {}

void interactive_sound_player::play_you_spotted() {
    if (!play_state.sound_mute) play_direct(pick(you_are_spotted), generic_vol);
}

void interactive_sound_player::play_dont_waste_bulet() {
    if (!play_state.sound_mute) play_direct(pick(dont_waste_bullet), generic_vol);
}

void interactive_sound_player::play_golden_shot() {
    if (play_state.sound_mute) return;
    engine::audio::AudioSource* source = audio_player.get();
    // This call gives way to anything already sounding and is dropped, not queued.
    if (!source || source->is_playing()) return;
    play_direct(pick(golden_bullet), generic_vol);
}

void interactive_sound_player::play_kill_em_all() {
    if (!play_state.sound_mute) play_direct(pick(kill_them_all), generic_vol);
}

void interactive_sound_player::play_kill_them_all() {
    if (play_state.sound_mute) return;
    ClipPtr clip = pick(kill_them_all);
    // Recording the order makes a generic line that arrives while it sounds wait for its length;
    // play_kill_em_all() draws from the same list without recording.
    if (play_direct(clip, generic_vol)) current_clip = clip;
}

// ---- Queued lines ----------------------------------------------------------

void interactive_sound_player::play_open_fire() { generic_player(open_fire); }

void interactive_sound_player::play_under_heavyfire() {
    generic_player(you_not_forjob);
    play_direct(under_heavy_fire, 1.0f);
}

void interactive_sound_player::play_spotted_sound() {
    generic_player(spotted_sound);
    play_direct(spotted_sound, 1.0f);
}

void interactive_sound_player::play_wave_sound() {
    if (!play_state.sound_mute) generic_player(pick(wave_sounds));
}

void interactive_sound_player::play_youare_notforjob() { generic_player(you_not_forjob); }
void interactive_sound_player::play_youare_notgood() { generic_player(you_are_notgood); }
void interactive_sound_player::play_head_shot() { generic_player(head_shot); }
void interactive_sound_player::play_shoot_for_head() { generic_player(shoot_for_head); }
void interactive_sound_player::play_try_again() { generic_player(try_again); }
void interactive_sound_player::try_some_othertime() { generic_player(try_some_time); }

}  // namespace game
