// The backend behind the three network clients: a simulator, since none of
// these networks has a client for Linux. It keeps what each network has ready
// (by placement or location), answers loads after a real-time delay with a fill
// rate, shows full-window advertisements and banners of our own drawing, and
// delivers every callback on the main thread at the start of a later frame,
// never inside the call that caused it. The `ads` console command drives it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/system.h"

namespace engine {
class Engine;
}

namespace engine::ads {

enum class Network { F, V, C };
const char* network_name(Network n);
/// "F", "V" or "C" (also lower case); false for anything else.
bool parse_network(const std::string& text, Network& out);

/// How a rewarded video ended.
enum class Outcome { finished, skipped, failed };
const char* outcome_name(Outcome o);

// The simulator's own placements, which the game's settings name by default.
inline constexpr const char* kFInterstitial = "f_interstitial";
inline constexpr const char* kFFill = "f_fill";
inline constexpr const char* kFRect = "f_rect";
inline constexpr const char* kFNative = "f_native";
inline constexpr const char* kVVideo = "video";            // network V's default placement
inline constexpr const char* kVRewarded = "rewardedVideo";
inline constexpr const char* kVBanner = "banner";
inline constexpr const char* kCDefault = "Default";        // network C's locations
inline constexpr const char* kCStartup = "Startup";

class AdSimulator : public System {
public:
    /// The engine's simulator, added on first use.
    static AdSimulator& of(Engine& engine);
    static AdSimulator& current();

    explicit AdSimulator(Engine& engine);
    ~AdSimulator() override;

    // ---- Settings ----------------------------------------------------------
    float load_seconds = 1.0f;     ///< real seconds a load takes
    float video_seconds = 5.0f;    ///< real seconds of a simulated video
    bool native_impressions = true;  ///< a shown native ad logs its impression
    bool configured = false;         ///< the game's settings were applied (once per run)
    void set_fill_rate(Network n, float rate);
    float fill_rate(Network n) const;

    // ---- Delivery on the main thread --------------------------------------
    /// Runs `fn` at the start of a frame after this one, once `delay` real seconds have passed.
    void post(std::function<void()> fn, float delay = 0.0f);

    // ---- Inventory ---------------------------------------------------------
    bool ready(Network n, const std::string& slot) const;
    /// Makes an advertisement ready (the console's `ads ready`); waiting loads of that slot succeed.
    void set_ready(Network n, const std::string& slot);
    void take(Network n, const std::string& slot);
    /// Loads `slot`: after load_seconds, `done(true)` with the slot ready when an
    /// advertisement filled it, `done(false)` otherwise.
    void load(Network n, const std::string& slot, std::function<void(bool)> done);
    /// Nothing ready anywhere, loads under way fail, later loads fail (fill 0).
    void clear();
    /// Bumped by clear(): what was loaded before it is gone.
    int epoch() const { return epoch_; }
    /// Called by set_ready for objects that wait on a slot (network F's loaded objects).
    using ReadyListener = std::function<void(Network, const std::string&)>;
    int add_ready_listener(ReadyListener l);
    void remove_ready_listener(int id);

    // ---- Showing -------------------------------------------------------------
    enum class Kind { interstitial, video, rewarded };
    /// Shows a full-window advertisement; `closed` gets the outcome when the user closes it.
    /// False when one shows already.
    bool show(Network n, Kind kind, const std::string& slot, std::function<void(Outcome)> closed);
    bool is_showing() const { return showing_.has_value(); }
    bool is_showing(Network n) const { return showing_ && showing_->network == n; }
    /// The user closes (or skips) what is showing; false when nothing shows.
    bool close();
    /// The outcome of the next rewarded video, whatever the user does.
    std::optional<Outcome> next_outcome;
    /// "none", or what shows ("V video", then banners: "V banner", "F rect").
    std::string describe() const;

    /// A banner of `n` in its slot, placed in reference pixels from the top left
    /// (or at the bottom centre when `bottom_centre`); `id` names it.
    void show_banner(const std::string& id, Network n, bool bottom_centre, float x, float y, float w, float h);
    void hide_banner(const std::string& id);
    bool banner_showing(const std::string& id) const;

    void begin_frame() override;

private:
    struct Pending {
        double due;
        long after_frame;
        std::function<void()> fn;
    };
    struct Showing {
        Network network;
        Kind kind;
        std::string slot;
        std::function<void(Outcome)> closed;
        double started;
        ObjectRef panel;
        ObjectRef countdown;
    };
    static std::string key(Network n, const std::string& slot);
    void update_panel();

    Engine& engine_;
    std::vector<Pending> pending_;
    std::map<std::string, bool> ready_;
    float fill_[3] = {1.0f, 1.0f, 1.0f};
    std::mt19937 roll_{7};
    int epoch_ = 0;
    std::optional<Showing> showing_;
    std::map<std::string, std::pair<std::string, ObjectRef>> banners_;  // id -> (label, object)
    std::map<int, ReadyListener> listeners_;
    int next_listener_ = 1;
};

}  // namespace engine::ads
