// Captions of the voice lines: the words of the line now sounding, for the
// interface to draw near the bottom of the screen, so that a player who plays
// with the sound down still hears the commander. A line's caption lasts as
// long as the line sounds on its source; when lines overlap, the one started
// last is shown. On by default; "Captions" = "no" in the settings turns them off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"

namespace game {

class voice_captions {
public:
    /// Settings key: "no" hides captions; any other value, or none, shows them.

    /// Plays `clip` once on `source` at `volume_scale` (0 to 1) and shows its
    /// caption while it sounds. Returns false, playing nothing, without a source or clip.
    static bool play_one_shot(engine::audio::AudioSource* source, const engine::audio::ClipPtr& clip,
                              float volume_scale);
    /// Shows the caption of `clip` (if it has one) for as long as it sounds on `source`.
    static void show(engine::audio::AudioSource& source, const engine::audio::ClipPtr& clip);

    /// The caption of the voice line now sounding ("" when none sounds or captions are off).
    static std::string current();
    /// Whether the settings let captions show.
    static bool enabled();
    /// Forgets every caption (tests).
    static void reset_statics();

private:
    struct Line {
        std::string text;
        engine::Ref<engine::audio::AudioSource> source;
        double ends_at = 0.0;  ///< real seconds since start
    };
    static void forget_finished(double now);
    static inline std::vector<Line> lines_;
};

}  // namespace game
