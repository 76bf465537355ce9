// The audio service: makes sources, finds clips, and once a frame moves every
// sound on and hands it to the sound card. Without a card (headless runs, no
// device, or a device lost mid-game) everything times exactly the same and is
// simply not heard, so the game never behaves differently for lack of sound.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/background_decoder.h"
#include "platform/audio/clip.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/output.h"
#include "platform/audio/source.h"

namespace engine::audio {

class Mixer;

enum class OutputKind {
    Auto,    ///< OpenAL, unless the environment says LONGSHOT_AUDIO=silent.
    Silent,  ///< No card: headless runs.
    OpenAL,  ///< The card through OpenAL; silent if it cannot be opened.
};

struct AudioOptions {
    OutputKind output = OutputKind::Auto;
    /// OpenAL device name; empty means the default device (or LONGSHOT_AUDIO_DEVICE if set).
    std::string device;
    /// Folder of the sound files.
    std::string sounds_dir = std::string(LONGSHOT_ASSETS_DIR) + "/sounds";
};

class AudioDevice {
public:
    /// Opens the output the options ask for. Logs one info line naming the device;
    /// a device that cannot be opened gives one warning and the silent output.
    explicit AudioDevice(AudioOptions options = {});
    /// Uses `output` as the card (nullptr: silent). For tests and other outputs.
    AudioDevice(AudioOptions options, std::unique_ptr<Output> output);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// A new source of this device. Sources may outlive the device (they go quiet).
    Source create_source();

    /// The clip `name` from the sounds folder (see ClipCache::get). With a card,
    /// its samples are decoded on a worker thread from now on; silent, never.
    ClipPtr clip(std::string_view name);
    /// Waits until the worker has decoded every clip handed to it.
    void wait_for_decoding();
    ClipCache& clips() { return clips_; }

    /// advance(dt_real), then flush(): once a frame.
    void update(double dt_real);
    /// Moves every sound on by `dt_real` seconds of real time (sound does not slow
    /// with the time scale unless its pitch follows it).
    void advance(double dt_real);
    /// Hands what should sound now to the card. A card that has gone gives one
    /// warning and the device goes on silent.
    void flush();

    /// Game time scale, followed by the pitch of sources that ask for it (0 and up).
    void set_time_scale(float scale);
    float time_scale() const;
    /// Overall volume 0 to 1.
    void set_master_volume(float volume);
    float master_volume() const;

    /// Where the game is heard from (the main camera): position and axes.
    void set_listener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);
    /// Sounds of the last flush, as the card was asked to play them (also when silent).
    const std::vector<Voice>& voices() const { return voices_; }

    /// True when nothing is heard (no card, or the card was lost).
    bool is_silent() const { return output_ == nullptr; }
    /// The device named in the start-up line ("none (silent)" when silent from the start).
    const std::string& device_name() const { return device_name_; }
    /// Sounds handed to the card in the last flush (when silent: what would have been heard).
    size_t voice_count() const { return voices_.size(); }

private:
    void lose_output(const std::string& reason);

    std::shared_ptr<Mixer> mixer_;
    std::unique_ptr<Output> output_;
    ClipCache clips_;
    std::unique_ptr<BackgroundDecoder> decoder_;  // made with the first clip a card will play
    std::vector<Voice> voices_;
    std::string device_name_;
};

}  // namespace engine::audio
