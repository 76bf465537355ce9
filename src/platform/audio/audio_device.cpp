/*
 * Turns the state of the sources into the sounds the card plays. The device shares its mixer with
 * the sources it makes; advance() moves the mixer on, then flush() collects the voices due now and
 * renders them if there is an output. A null output_ is the one mark of silence: it skips
 * rendering and decoding, while timing and voice collection go on. Volume, time scale and listener
 * go straight into the mixer, with non-finite numbers filtered first.
 */
#include "platform/audio/audio_device.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <glm/geometric.hpp>

#include "platform/audio/mixer.h"
#include "platform/audio/openal_output.h"
#include "platform/log/log.h"

namespace engine::audio {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// An explicit kind wins over the environment; only Auto reads LONGSHOT_AUDIO. Matching is exact,
// so "Silent" with a capital still picks OpenAL.
OutputKind resolve_kind(OutputKind kind) {
    if (kind != OutputKind::Auto) return kind;
    std::string forced = env("LONGSHOT_AUDIO");
    if (forced == "silent" || forced == "none" || forced == "off" || forced == "0") return OutputKind::Silent;
    return OutputKind::OpenAL;
}

}  // namespace

AudioDevice::AudioDevice(AudioOptions options)
    : mixer_(std::make_shared<Mixer>()), clips_(options.sounds_dir) {
    if (resolve_kind(options.output) == OutputKind::OpenAL) {
        std::string device = options.device.empty() ? env("LONGSHOT_AUDIO_DEVICE") : options.device;
        std::string error;
        output_ = open_openal_output(device, &error);
        if (!output_) engine::log::warning("no audio device could be opened (" + error + "); sound is silent");
    }
    device_name_ = output_ ? output_->device_name() : "none (silent)";
    engine::log::info("audio device: " + device_name_);
}

AudioDevice::AudioDevice(AudioOptions options, std::unique_ptr<Output> output)
    : mixer_(std::make_shared<Mixer>()), output_(std::move(output)), clips_(options.sounds_dir) {
    device_name_ = output_ ? output_->device_name() : "none (silent)";
    engine::log::info("audio device: " + device_name_);
}

// Sources that outlive the device keep the mixer, so they stay safe to call.
AudioDevice::~AudioDevice() = default;

Source AudioDevice::create_source() { return Source(mixer_, mixer_->add()); }

// Looking a clip up also queues it for decoding. The decoder, and with it the worker thread, is
// made only when a clip needs it, so a silent device starts none.
ClipPtr AudioDevice::clip(std::string_view name) {
    ClipPtr c = clips_.get(name);
    if (!is_silent() && !c->decoded()) {
        if (!decoder_) decoder_ = std::make_unique<BackgroundDecoder>();
        decoder_->add(c);
    }
    return c;
}

void AudioDevice::wait_for_decoding() {
    if (decoder_) decoder_->wait_idle();
}

void AudioDevice::update(double dt_real) {
    advance(dt_real);
    flush();
}

void AudioDevice::advance(double dt_real) { mixer_->advance(std::isfinite(dt_real) ? dt_real : 0.0); }

// Voices are collected before the output is looked at, so voices() and voice_count() are filled
// when silent too. The health check comes first so that a lost card is not rendered to.
void AudioDevice::flush() {
    voices_.clear();
    mixer_->collect(voices_);
    if (!output_) return;
    if (!output_->healthy()) {
        lose_output("the device stopped answering");
        return;
    }
    output_->render(voices_);
}

void AudioDevice::lose_output(const std::string& reason) {
    engine::log::warning("audio device \"" + device_name_ + "\" lost (" + reason + "); sound goes on silent");
    output_.reset();
}

void AudioDevice::set_listener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
    auto finite = [](const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    // A zero forward cannot be normalized; the previous listener is kept instead.
    if (!finite(position) || !finite(forward) || !finite(up) || glm::length(forward) < 1e-6f) return;
    Listener& l = mixer_->listener;
    l.position = position;
    l.forward = glm::normalize(forward);
    // Right-handed axes from the camera's forward and up (right = forward x up,
    // matching the transform's +X when forward is +Z and up is +Y).
    glm::vec3 right = glm::cross(up, l.forward);
    // Looking along up leaves no cross product to normalize, so +X stands in: forward and up both
    // (0,1,0) give right (1,0,0) and up (0,0,-1).
    if (glm::length(right) < 1e-6f) right = glm::vec3(1, 0, 0);
    l.right = glm::normalize(right);
    l.up = glm::cross(l.forward, l.right);
}

void AudioDevice::set_time_scale(float scale) {
    mixer_->time_scale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}
float AudioDevice::time_scale() const { return mixer_->time_scale; }

void AudioDevice::set_master_volume(float volume) {
    mixer_->master = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}
float AudioDevice::master_volume() const { return mixer_->master; }

}  // namespace engine::audio
