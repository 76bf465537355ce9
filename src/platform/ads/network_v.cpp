// Network V's client over the simulator; see network_v.h.
#include "platform/ads/network_v.h"

namespace engine::ads::v {

namespace {

// Keeps network V's library state in one static record and leaves stock, playback and the banner's
// display to the simulator. The first initialize() loads the two video placements; a show uses one
// up and loads it again after its outcome, so callers need not load videos themselves. The banner
// is separate: banner_load() must have succeeded before banner_show() does anything.
struct State {
    bool initialized = false;
    bool test_mode = false;
    std::string game_id;
    bool banner_loaded = false;
    bool banner_loading = false;
    bool banner_bottom_centre = false;
    int generation = 0;  // reset() forgets callbacks under way
};
State state;

AdSimulator& sim() { return AdSimulator::current(); }

// The library keeps its video placements filled on its own.
void preload(const std::string& placement) {
    if (sim().ready(Network::V, placement)) return;
    sim().load(Network::V, placement, nullptr);
}

}  // namespace

void reset() {
    state = State{};
    ++state.generation;
}

bool test_mode() { return state.test_mode; }

void initialize(const std::string& game_id, bool test_mode) {
    // Later calls are ignored, even with another id or mode, until reset() clears the flag.
    if (state.initialized) return;
    state.initialized = true;
    state.game_id = game_id;
    state.test_mode = test_mode;
    preload(kVVideo);
    preload(kVRewarded);
}

bool is_supported() { return true; }

bool is_initialized() { return state.initialized; }

bool is_ready(const std::string& placement) { return sim().ready(Network::V, placement); }

bool is_showing() { return sim().is_showing(Network::V); }

void show() { show(kVVideo, nullptr); }

void show(const std::string& placement, std::function<void(Outcome)> result) {
    if (!is_ready(placement)) {
        // The failure is posted, not called here, so the caller gets its result after show() has
        // returned.
        if (result) sim().post([result] { result(Outcome::failed); });
        return;
    }
    // The condition is (placement is kVRewarded) or (a result is wanted), so kVVideo with a
    // callback plays as rewarded, while plain show() plays it as video.
    const auto kind = placement == kVRewarded || result ? AdSimulator::Kind::rewarded : AdSimulator::Kind::video;
    const int gen = state.generation;
    if (!sim().show(Network::V, kind, placement, [placement, result, gen](Outcome o) {
            if (gen != state.generation) return;
            if (result) result(o);
            // The refill comes after the caller's result, and only if the library was initialised.
            if (state.initialized) preload(placement);
        })) {
        if (result) sim().post([result] { result(Outcome::failed); });
        return;
    }
    // The shown advertisement must leave the stock, or preload() would find the placement still
    // ready and load nothing.
    sim().take(Network::V, placement);
}

void banner_load(const std::string& placement, std::function<void()> loaded,
                 std::function<void(const std::string&)> error) {
    state.banner_loading = true;
    const int gen = state.generation;
    sim().load(Network::V, placement, [loaded, error, gen](bool ok) {
        if (gen != state.generation) return;
        state.banner_loading = false;
        // A failed reload also clears this, which makes banner_show() do nothing.
        state.banner_loaded = ok;
        if (ok && loaded) loaded();
        if (!ok && error) error("No fill for the banner placement");
    });
}

bool banner_is_loaded() { return state.banner_loaded; }

void banner_show(const std::string& placement) {
    if (!state.banner_loaded) return;
    (void)placement;
    sim().show_banner("banner", Network::V, true, 0, 0, 468, 60);
}

void banner_position_bottom_centre() { state.banner_bottom_centre = true; }

void banner_hide() { sim().hide_banner("banner"); }

}  // namespace engine::ads::v
