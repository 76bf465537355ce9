/*
 * Ties the fields of a scene component to a source made by the device. awake() finds the audio
 * system, makes the source and joins the system's list; from then on sync() copies the fields
 * across, both when the system calls it and before a sound is started here. Leaving goes through
 * detach(). The listener pushes its volume and axes to the device on each update.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace engine::audio {

AudioSource::~AudioSource() { detach(); }

void AudioSource::awake() {
    system_ = engine().system<AudioSystem>();
    if (!system_) {
        // One warning for the whole process, not one per source.
        static bool warned = false;
        if (!warned)
            engine::log::warning("AudioSource on " + game_object().path() +
                                 ": the audio system is not installed; sources stay silent");
        warned = true;
        return;
    }
    source_ = system_->device().create_source();
    system_->add(this);
    sync();
}

void AudioSource::on_enable() {
    if (play_on_awake) play();
}

void AudioSource::on_disable() { source_.stop(); }

void AudioSource::on_destroy() { detach(); }

// Reached from on_destroy() and again from the destructor. Clearing system_ leaves the second pass
// nothing to remove, and leaving the list keeps the system from syncing a dead pointer.
void AudioSource::detach() {
    if (system_) system_->remove(this);
    system_ = nullptr;
    source_ = Source();
}

void AudioSource::sync() {
    if (!source_.valid()) return;
    if (source_.clip() != clip) source_.set_clip(clip);
    source_.set_volume(volume);
    source_.set_pitch(pitch);
    source_.set_looping(loop);
    source_.set_mute(mute);
    source_.set_pitch_follows_time_scale(pitch_follows_time_scale, min_time_scale_pitch);
    source_.set_spatial(spatial);
    if (spatial) {
        source_.set_distance_range(min_distance, max_distance);
        source_.set_position(transform().position());
    }
}

// Syncing first lets fields written just before the call count at once, instead of at the end of
// the frame.
void AudioSource::play() {
    sync();
    source_.play();
}

void AudioSource::stop() { source_.stop(); }
void AudioSource::pause() { source_.pause(); }
void AudioSource::unpause() { source_.unpause(); }

void AudioSource::play_one_shot(const ClipPtr& one_shot, float volume_scale) {
    sync();
    source_.play_one_shot(one_shot, volume_scale);
}

bool AudioSource::is_playing() const { return source_.is_playing(); }

float AudioSource::time() const { return float(source_.time()); }

void AudioSource::set_time(float seconds) {
    sync();
    source_.set_time(seconds);
}

float AudioSource::clip_length() const { return clip ? float(clip->length()) : 0.0f; }

void AudioListener::awake() { system_ = engine().system<AudioSystem>(); }

void AudioListener::update() {
    if (!system_) return;
    system_->device().set_master_volume(volume);
    const auto& t = transform();
    system_->device().set_listener(t.position(), t.forward(), t.up());
}

}  // namespace engine::audio
