// OpenAL output: a fixed pool of OpenAL sources shared by every voice, and one
// buffer per clip, uploaded the first time the clip sounds. Sources are
// listener-relative with no roll-off: the mixer has already applied distance,
// and each source sits one unit away in its voice's direction so the card pans
// it (mono clips; stereo clips play as they are).
#include "platform/audio/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <glm/vec3.hpp>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace engine::audio {
namespace {

// Voices beyond this count go unheard in list order, so those collected first have priority.
constexpr int kPoolSize = 48;
// A card that keeps failing every frame for about a second is treated as gone.
constexpr int kErrorFramesBeforeLoss = 60;

// Keeps one slot per OpenAL source and a map from voice id to slot. A voice holds its slot from
// the first render that lists it until one that doesn't, and the card runs the playback in
// between.
class OpenALOutput final : public Output {
public:
    // Takes over the device and context; the context must already be current, because the al calls
    // below act on the current one.
    OpenALOutput(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        const ALCchar* name = nullptr;
        if (alcIsExtensionPresent(device_, "ALC_ENUMERATE_ALL_EXT"))
            name = alcGetString(device_, ALC_ALL_DEVICES_SPECIFIER);
        // Falls back to the plain device name when the fuller one is not offered or is empty.
        if (!name || !*name) name = alcGetString(device_, ALC_DEVICE_SPECIFIER);
        name_ = name && *name ? name : "OpenAL (unnamed device)";
        const ALchar* renderer = alGetString(AL_RENDERER);
        if (renderer && *renderer) name_ += std::string(" (") + renderer + ")";
        has_disconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;

        // Clears any older error so that the check in the loop sees only what alGenSources did.
        alGetError();
        for (int i = 0; i < kPoolSize; ++i) {
            ALuint id = 0;
            alGenSources(1, &id);
            // A card with fewer sources gives a smaller pool: if the 33rd request fails, 32 slots
            // are used.
            if (alGetError() != AL_NO_ERROR) break;
            alSourcei(id, AL_SOURCE_RELATIVE, AL_TRUE);
            alSource3f(id, AL_POSITION, 0, 0, 0);
            alSourcef(id, AL_ROLLOFF_FACTOR, 0);
            slots_.push_back(Slot{id});
        }
        // Drops the error of the request that ended the loop, so it does not linger into later
        // calls.
        alGetError();
    }

    ~OpenALOutput() override {
        make_current();
        // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
        // source.
        for (auto& s : slots_) {
            alSourceStop(s.al);
            alSourcei(s.al, AL_BUFFER, 0);
            alDeleteSources(1, &s.al);
        }
        for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.al);
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    // Checked once after construction: an output without a single source is of no use.
    bool ok() const { return !slots_.empty(); }

    std::string device_name() const override { return name_; }

    bool healthy() override {
        if (has_disconnect_) {
            // Starts as connected, so a query that fails to write a value does not count as a
            // loss.
            ALCint connected = 1;
            alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
            if (!connected) return false;
        }
        return error_frames_ < kErrorFramesBeforeLoss;
    }

    // Works in three passes: mark the slots whose voices are still listed, free the others, then
    // update known voices and start new ones. Freeing comes first so that a full pool has room for
    // a new voice replacing one that just ended.
    void render(const std::vector<Voice>& voices) override {
        make_current();
        alGetError();
        // Voices past the pool are not heard; their timing goes on in the mixer.
        size_t heard = std::min(voices.size(), slots_.size());
        for (auto& s : slots_) s.wanted = false;
        for (size_t i = 0; i < heard; ++i)
            if (auto it = by_id_.find(voices[i].id); it != by_id_.end()) slots_[size_t(it->second)].wanted = true;
        for (auto& s : slots_) {
            if (s.in_use && !s.wanted) {
                alSourceStop(s.al);
                alSourcei(s.al, AL_BUFFER, 0);
                // The map entry goes together with the slot; left behind, it would send a later
                // update to a slot playing another voice.
                by_id_.erase(s.voice);
                s.in_use = false;
            }
        }
        for (size_t i = 0; i < heard; ++i) {
            const Voice& v = voices[i];
            if (auto it = by_id_.find(v.id); it != by_id_.end()) {
                update(slots_[size_t(it->second)], v);
                continue;
            }
            int free = free_slot();
            if (free < 0) break;
            start(slots_[size_t(free)], v);
            by_id_[v.id] = free;
        }
        // Counts frames in a row with an error, not single errors; one clean frame sets the count
        // back to zero.
        error_frames_ = alGetError() == AL_NO_ERROR ? 0 : error_frames_ + 1;
    }

private:
    // Remembers the values last sent to the source, so update can skip calls that would change
    // nothing.
    struct Slot {
        ALuint al = 0;
        bool in_use = false;
        bool wanted = false;
        uint64_t voice = 0;
        float gain = -1, pitch = -1;
        bool looping = false, paused = false;
        glm::vec3 direction{0, 0, 0};
    };
    struct Buffer {
        ALuint al = 0;
        ClipPtr keep;  // the buffer's clip stays alive while the buffer exists
    };

    // The current context is shared by the whole process, so it is put back whenever other code
    // has switched it.
    void make_current() {
        if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
    }

    int free_slot() const {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].in_use) return int(i);
        return -1;
    }

    // The first use of a clip asks for its samples, which decodes a deferred clip here, within
    // render. Later voices of the same clip share the buffer.
    ALuint buffer_for(const ClipPtr& clip) {
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end()) return it->second.al;
        ALuint id = 0;
        alGenBuffers(1, &id);
        // Size is in bytes. The longest file the decoder accepts, 600 s of stereo at 384,000 Hz,
        // comes to 921,600,000, which fits ALsizei.
        alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip->samples().data(),
                     ALsizei(clip->samples().size() * sizeof(int16_t)), clip->sample_rate());
        buffers_.emplace(clip.get(), Buffer{id, clip});
        return id;
    }

    void start(Slot& s, const Voice& v) {
        s.in_use = true;
        s.voice = v.id;
        // OpenAL rejects a new buffer on a playing or paused source, so the source is stopped
        // first.
        alSourceStop(s.al);
        alSourcei(s.al, AL_BUFFER, ALint(buffer_for(v.clip)));
        alSourcef(s.al, AL_GAIN, v.gain);
        alSourcef(s.al, AL_PITCH, v.pitch);
        alSourcei(s.al, AL_LOOPING, v.looping ? AL_TRUE : AL_FALSE);
        // Set after the buffer, which it refers to, and before playing, so that the sound begins
        // there instead of at the clip's start.
        alSourcef(s.al, AL_SEC_OFFSET, float(v.start_position));
        place(s, v.direction);
        s.gain = v.gain;
        s.pitch = v.pitch;
        s.looping = v.looping;
        s.paused = v.paused;
        // A voice that starts paused is only loaded; update plays it once the pause is lifted.
        if (!v.paused) alSourcePlay(s.al);
    }

    // The voice's frame has z ahead; OpenAL's listener looks down -z.
    void place(Slot& s, const glm::vec3& direction) {
        s.direction = direction;
        // A voice straight ahead, (0, 0, 1), is placed at (0, 0, -1); right and up keep their
        // signs.
        alSource3f(s.al, AL_POSITION, direction.x, direction.y, -direction.z);
    }

    // The position is not sent: the card runs on its own clock, and a jump in time arrives as a
    // new id, which goes through start instead.
    void update(Slot& s, const Voice& v) {
        if (s.direction != v.direction) place(s, v.direction);
        if (s.gain != v.gain) alSourcef(s.al, AL_GAIN, s.gain = v.gain);
        if (s.pitch != v.pitch) alSourcef(s.al, AL_PITCH, s.pitch = v.pitch);
        if (s.looping != v.looping) {
            s.looping = v.looping;
            alSourcei(s.al, AL_LOOPING, v.looping ? AL_TRUE : AL_FALSE);
        }
        if (s.paused != v.paused) {
            s.paused = v.paused;
            if (v.paused) alSourcePause(s.al);
            else alSourcePlay(s.al);
        }
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::string name_;
    bool has_disconnect_ = false;
    int error_frames_ = 0;
    // Filled only in the constructor, so the indices in by_id_ stay valid for the output's life.
    std::vector<Slot> slots_;
    std::unordered_map<uint64_t, int> by_id_;
    // Keyed by address. Holding the clip in the entry keeps that address from being reused by a
    // different clip, which would then sound like the old one.
    std::unordered_map<const Clip*, Buffer> buffers_;
};

}  // namespace

// Each failure undoes what was opened before it, in reverse order.
std::unique_ptr<Output> open_openal_output(const std::string& device, std::string* error) {
    ALCdevice* dev = alcOpenDevice(device.empty() ? nullptr : device.c_str());
    if (!dev) {
        if (error) *error = device.empty() ? "no default OpenAL device" : "no OpenAL device \"" + device + "\"";
        return nullptr;
    }
    ALCcontext* ctx = alcCreateContext(dev, nullptr);
    // Made current here because the output's constructor creates its sources right away.
    if (!ctx || !alcMakeContextCurrent(ctx)) {
        if (ctx) alcDestroyContext(ctx);
        alcCloseDevice(dev);
        if (error) *error = "could not create an OpenAL context";
        return nullptr;
    }
    // From here the output owns device and context, so the early return below closes both through
    // its destructor.
    auto out = std::make_unique<OpenALOutput>(dev, ctx);
    if (!out->ok()) {
        if (error) *error = "OpenAL gave no sources";
        return nullptr;
    }
    return out;
}

}  // namespace engine::audio
