// Which voice line's words to show: the latest line still sounding on a live source.
#include "game/audio/voice_captions.h"

#include "game/core/keys.h"
#include "game/core/play_state.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {
double real_now() { return engine::Engine::exists() ? engine::Engine::current().time().real_time : 0.0; }
}  // namespace

bool voice_captions::play_one_shot(engine::audio::AudioSource* source, const engine::audio::ClipPtr& clip,
                                   float volume_scale) {
    if (!source || !clip) return false;
    source->play_one_shot(clip, volume_scale);
    show(*source, clip);
    return true;
}

void voice_captions::show(engine::audio::AudioSource& source, const engine::audio::ClipPtr& clip) {
    if (!clip || clip->caption().empty() || clip->length() <= 0.0) return;
    const double now = real_now();
    forget_finished(now);
    // Voice is heard at the source's pitch, so a slowed line keeps its words up longer.
    const double pitch = std::max(0.01, double(source.pitch));
    lines_.push_back({clip->caption(), engine::Ref<engine::audio::AudioSource>(&source), now + clip->length() / pitch});
}

void voice_captions::forget_finished(double now) {
    std::erase_if(lines_, [now](const Line& l) {
        engine::audio::AudioSource* s = l.source.get();
        return !s || !s->is_playing() || now >= l.ends_at;
    });
}

std::string voice_captions::current() {
    forget_finished(real_now());
    if (lines_.empty() || !enabled()) return {};
    return lines_.back().text;
}

bool voice_captions::enabled() {
    if (!engine::Engine::exists()) return true;
    const engine::store::SettingsStore* store = engine::Engine::current().store();
    return !store || store->get_string(keys::Captions.name, keys::Captions.fallback) != keys::no;
}

void voice_captions::reset_statics() { lines_.clear(); }

// The lines on screen are process-wide: they go with the rest of the play state.
[[maybe_unused]] static const bool captions_reset_registered =
    (on_play_state_reset(&voice_captions::reset_statics), true);

}  // namespace game
