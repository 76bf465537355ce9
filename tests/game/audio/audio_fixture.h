// The test bench of the game's sound: a headless engine whose audio system has
// a recording output (silent, same timing) that notes every sound as it starts,
// a sounds folder of generated clips with exact lengths and captions, and an
// in-memory settings store.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/play_state.h"
#include "game/audio/mute_switches.h"
#include "game/audio/audio_module.h"
#include "game/audio/interactive_sound_player.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/output.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace test {

/// A sound as it started: its clip, the real time it began and its gain.
struct Started {
    std::string clip;
    double at = 0.0;
    float gain = 0.0f;
};

/// Notes every new sound the mixer hands over; hears nothing.
class RecordingOutput : public engine::audio::Output {
public:
    RecordingOutput(engine::Engine& eng, std::vector<Started>& log) : eng_(eng), log_(log) {}
    std::string device_name() const override { return "recorder"; }
    bool healthy() override { return true; }
    void render(const std::vector<engine::audio::Voice>& voices) override {
        for (const auto& v : voices)
            if (seen_.insert(v.id).second)
                log_.push_back({v.clip ? v.clip->name() : "", eng_.time().real_time - (v.position - v.start_position) / v.pitch,
                                v.gain});
    }

private:
    engine::Engine& eng_;
    std::vector<Started>& log_;
    std::set<uint64_t> seen_;
};

struct ClipSpec {
    const char* name;
    double seconds;
    const char* caption;
};

// Lengths are whole numbers of samples at 8 kHz, so they are exact.
inline const std::vector<ClipSpec>& clip_specs() {
    static const std::vector<ClipSpec> specs = {
        {"cry", 0.8, ""},          {"cry_long", 3.0, ""},          {"reload", 0.5, "Reloading!"},
        {"left0", 0.5, "None left."}, {"left1", 0.5, "One left."}, {"rebuke", 0.5, "Don't waste bullets!"},
        {"golden", 1.0, "Golden shot!"}, {"head", 1.0, "Head shot!"}, {"kill_all", 1.5, "Kill them all!"},
        {"looser", 0.5, "You lose."}, {"win", 0.5, "Mission accomplished!"}, {"open_fire", 0.5, "Open fire!"},
        {"military", 0.5, ""},     {"air_support", 0.5, "Air support!"}, {"shoot_head", 0.5, "Aim for the head!"},
        {"try_again", 2.0, "Try again."}, {"try_later", 0.5, "Try later."}, {"heavy_fire", 0.5, "Heavy fire!"},
        {"not_good", 0.5, "Not good."}, {"not_for_job", 0.5, "Not for the job."}, {"spotted_1", 0.5, "Seen!"},
        {"fail", 0.5, "Mission failed."}, {"spotted", 0.5, "Spotted!"}, {"wave", 0.75, "New wave!"},
        {"click", 0.05, ""},       {"music_a", 4.0, ""},           {"music_b", 5.0, ""},
        {"strike", 0.5, ""},       {"call_strike", 0.5, "Air strike called."}, {"fx_win", 0.5, "Victory!"},
        {"fx_heavy", 0.5, "Under fire!"}, {"killed", 0.5, "Soldier down!"}, {"play", 0.05, ""},
    };
    return specs;
}

/// A folder that is removed when the test program ends.
struct TempFolder {
    std::filesystem::path path;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

/// A folder of 8 kHz mono WAV files for clip_specs(), with their clips.json; made once per run.
inline std::string sounds_dir() {
    static const TempFolder folder = [] {
        namespace fs = std::filesystem;
        fs::path d = fs::temp_directory_path() / ("longshot_game_audio_" + std::to_string(::getpid()));
        fs::create_directories(d);
        std::ofstream index(d / "clips.json");
        index << "{\"clips\": [";
        bool first = true;
        for (const ClipSpec& c : clip_specs()) {
            const uint32_t frames = uint32_t(c.seconds * 8000.0 + 0.5), bytes = frames * 2;
            std::ofstream f(d / (std::string(c.name) + ".wav"), std::ios::binary);
            auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
            auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
            f.write("RIFF", 4), u32(36 + bytes), f.write("WAVEfmt ", 8), u32(16), u16(1), u16(1);
            u32(8000), u32(16000), u16(2), u16(16), f.write("data", 4), u32(bytes);
            for (uint32_t i = 0; i < frames; ++i) u16(uint16_t((i / 8) % 2 ? 2000 : -2000));
            index << (first ? "" : ",") << "{\"name\":\"" << c.name << "\",\"caption\":\"" << c.caption << "\"}";
            first = false;
        }
        index << "]}";
        return TempFolder{d};
    }();
    return folder.path.string();
}

/// The announcer with one distinct clip per field (lists of one, so picks are certain).
inline const char* kAnnouncer = R"({"name":"voice","components":[{"type":"AudioSource"},
 {"type":"interactive_sound_player","enemy_die_sound":["cry"],"reload_sound":"reload",
  "mans_left":["left0","left1",""],"dont_waste_bullet":["rebuke"],"golden_bullet":["golden"],
  "head_shot":"head","kill_them_all":["kill_all"],"looser":"looser","mission_accom":["win"],
  "open_fire":"open_fire","random_military_sound":"military","request_air_support":"air_support",
  "shoot_for_head":"shoot_head","try_again":"try_again","try_some_time":"try_later",
  "under_heavy_fire":"heavy_fire","you_are_notgood":"not_good","you_not_forjob":"not_for_job",
  "you_are_spotted":["spotted_1"],"generic_mission_fail":["fail"],"spotted_sound":"spotted",
  "wave_sounds":["wave"]}]})";

/// The main camera with the effect players.
inline const char* kCamera = R"({"name":"camera","tag":"MainCamera","components":[{"type":"AudioSource"},
 {"type":"PlayFX","click":"click","air_strike_sound":"strike","request_air_strike":"call_strike",
  "open_fire":"open_fire","mission_accomplish":"fx_win","under_heavy_fire":"fx_heavy",
  "player_killed":["killed"],"play_sound":"play"},
 {"type":"play_fx","click_sound":"click"}]})";

class GameAudioTest : public ::testing::Test {
protected:
    GameAudioTest() {
        engine::log::set_stderr_enabled(false);
        game::reset_play_state();
        game::register_game_audio_types(engine::Registry::instance());
        eng.set_store(&store);
        engine::audio::AudioOptions options;
        options.output = engine::audio::OutputKind::Silent;
        options.sounds_dir = sounds_dir();
        eng.add_system(std::make_unique<engine::audio::AudioSystem>(eng, options,
                                                                    std::make_unique<RecordingOutput>(eng, started)));
    }
    ~GameAudioTest() override { game::reset_play_state(); }

    /// A scene of the given objects (JSON object texts), after its first frame.
    bool load(std::initializer_list<const char*> objects) {
        std::string text = "{\"objects\":[";
        bool first = true;
        for (const char* o : objects) text += (first ? "" : ",") + std::string(o), first = false;
        if (!eng.load_scene_from_text("t", text + "]}")) return false;
        frames(1);
        return true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng.step_frame(1.0f / 60.0f);
    }
    /// Runs frames for at least `seconds` of real time.
    void run_for(double seconds) {
        const double until = eng.time().real_time + seconds - 1e-9;
        while (eng.time().real_time < until) frames(1);
    }
    double now() const { return eng.time().real_time; }
    engine::GameObject* obj(const char* name) { return eng.find(name); }
    template <class T>
    T* on(const char* name) {
        engine::GameObject* o = eng.find(name);
        return o ? o->get_component<T>() : nullptr;
    }
    game::interactive_sound_player* voice() { return on<game::interactive_sound_player>("voice"); }
    /// Sends `message` to the object `name` and runs one frame so the sound reaches the output.
    void say(const char* name, const char* message, engine::Value arg = {}) {
        obj(name)->send_message(message, arg);
        frames(1);
    }
    std::vector<std::string> started_names() const {
        std::vector<std::string> out;
        for (const Started& s : started) out.push_back(s.clip);
        return out;
    }
    const Started* first_start_of(const std::string& clip) const {
        for (const Started& s : started)
            if (s.clip == clip) return &s;
        return nullptr;
    }

    engine::log::Capture log;
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::vector<Started> started;
    engine::Engine eng;
};

/// One frame of slack: a line due mid-frame starts in the frame that reaches it.
inline constexpr double kFrame = 1.0 / 60.0 + 1e-6;

}  // namespace test
