// The simulated advertising backend; see ad_simulator.h.
#include "platform/ads/ad_simulator.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/ad_panels.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_components.h"

namespace engine::ads {

// These names also begin the keys of ready_, so two networks sharing a name would share their
// inventory.
const char* network_name(Network n) {
    switch (n) {
        case Network::F: return "F";
        case Network::V: return "V";
        case Network::C: return "C";
    }
    return "?";
}

// On false, out keeps its former value, so callers must test the result before using it.
bool parse_network(const std::string& t, Network& out) {
    if (t == "F" || t == "f") out = Network::F;
    else if (t == "V" || t == "v") out = Network::V;
    else if (t == "C" || t == "c") out = Network::C;
    else return false;
    return true;
}

const char* outcome_name(Outcome o) {
    switch (o) {
        case Outcome::finished: return "finished";
        case Outcome::skipped: return "skipped";
        case Outcome::failed: return "failed";
    }
    return "?";
}

// The engine takes ownership of the simulator it adds here, and later calls find that same one.
AdSimulator& AdSimulator::of(Engine& engine) {
    if (auto* s = engine.system<AdSimulator>()) return *s;
    return engine.add_system(std::make_unique<AdSimulator>(engine));
}

AdSimulator& AdSimulator::current() { return of(Engine::current()); }

AdSimulator::AdSimulator(Engine& engine) : engine_(engine) {}

AdSimulator::~AdSimulator() = default;

// The enum value is the index into fill_, which has three entries; a new network needs a longer
// array too.
void AdSimulator::set_fill_rate(Network n, float rate) { fill_[static_cast<int>(n)] = std::clamp(rate, 0.0f, 1.0f); }

float AdSimulator::fill_rate(Network n) const { return fill_[static_cast<int>(n)]; }

// The current frame number is stored beside the due time, so even a zero or negative delay waits:
// posted in frame 10, fn runs in frame 11 at the earliest.
void AdSimulator::post(std::function<void()> fn, float delay) {
    pending_.push_back({engine_.time().real_time + std::max(0.0f, delay), engine_.time().frame_count, std::move(fn)});
}

void AdSimulator::begin_frame() {
    const double now = engine_.time().real_time;
    const long frame = engine_.time().frame_count;
    // Callbacks may post more; those wait for a later frame.
    std::vector<Pending> due;
    // Due entries leave pending_ before any of them runs, because a callback that calls post()
    // would grow the vector during this walk. Entries due together run in the order they were
    // posted.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->after_frame < frame && it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.fn();
    // Runs after the callbacks, so a panel they have just opened is counted in the same frame.
    update_panel();
}

std::string AdSimulator::key(Network n, const std::string& slot) { return std::string(network_name(n)) + ":" + slot; }

// Uses find() so that asking about an unknown slot adds no entry; an absent slot and a taken one
// both answer false.
bool AdSimulator::ready(Network n, const std::string& slot) const {
    auto it = ready_.find(key(n, slot));
    return it != ready_.end() && it->second;
}

void AdSimulator::set_ready(Network n, const std::string& slot) {
    ready_[key(n, slot)] = true;
    // Listeners may add or remove listeners while being called, so the loop walks a copy. One
    // removed during the loop is still called this time.
    auto copy = listeners_;
    for (auto& [id, l] : copy) l(n, slot);
}

void AdSimulator::take(Network n, const std::string& slot) { ready_[key(n, slot)] = false; }

void AdSimulator::load(Network n, const std::string& slot, std::function<void(bool)> done) {
    // The epoch at the time of the request travels with the load. If clear() runs during the wait
    // the numbers differ, and done gets false even if the slot has been made ready since.
    const int epoch = epoch_;
    post(
        [this, n, slot, epoch, done = std::move(done)] {
            bool ok = false;
            if (epoch == epoch_) {
                std::uniform_real_distribution<float> u(0.0f, 1.0f);
                const float rate = fill_rate(n);
                // A slot made ready during the wait wins even at rate 0. Rates 0 and 1 are settled
                // without a random draw; at 0.25 about one load in four fills. The generator has a
                // fixed seed, so the same sequence of draws repeats in every run.
                ok = ready(n, slot) || (rate >= 1.0f) || (rate > 0.0f && u(roll_) < rate);
                if (ok) ready_[key(n, slot)] = true;
            }
            if (done) done(ok);
        },
        load_seconds);
}

// Queued loads are not removed; they still report, with false. A showing advertisement, the
// banners and next_outcome stay as they are.
void AdSimulator::clear() {
    ++epoch_;
    ready_.clear();
    for (float& f : fill_) f = 0.0f;
}

int AdSimulator::add_ready_listener(ReadyListener l) {
    listeners_[next_listener_] = std::move(l);
    return next_listener_++;
}

void AdSimulator::remove_ready_listener(int id) { listeners_.erase(id); }

// Neither checks nor uses up the inventory, so callers pair it with ready() and take(). When it
// returns false, closed is dropped without being called.
bool AdSimulator::show(Network n, Kind kind, const std::string& slot, std::function<void(Outcome)> closed) {
    if (showing_) return false;
    Showing s{n, kind, slot, std::move(closed), engine_.time().real_time, {}, {}};
    FullWindowPanel p = make_full_window_panel(engine_, n, kind, slot, [this] { close(); });
    s.panel = p.root;
    s.countdown = p.countdown;
    showing_ = std::move(s);
    update_panel();
    return true;
}

bool AdSimulator::close() {
    if (!showing_) return false;
    Showing s = std::move(*showing_);
    // The state is emptied before the outcome is delivered, so the closed callback can show the
    // next advertisement.
    showing_.reset();
    // With video_seconds at 5, closing after 3 seconds gives skipped and after 5 gives finished;
    // the small tolerance absorbs rounding.
    const bool watched = engine_.time().real_time - s.started >= video_seconds - 1e-6;
    Outcome o = (s.kind == Kind::interstitial || watched) ? Outcome::finished : Outcome::skipped;
    // Only a rewarded video uses up the forced outcome; other kinds leave it waiting. This is also
    // the only way failed can come out of here.
    if (s.kind == Kind::rewarded && next_outcome) {
        o = *next_outcome;
        next_outcome.reset();
    }
    if (GameObject* p = s.panel.get()) engine_.destroy(p);
    if (s.closed) post([cb = std::move(s.closed), o] { cb(o); });
    return true;
}

void AdSimulator::update_panel() {
    if (!showing_) return;
    auto* label = showing_->countdown.get();
    auto* t = label ? label->get_component<ui::Text>() : nullptr;
    if (!t) return;
    const double left = video_seconds - (engine_.time().real_time - showing_->started);
    // Rounds up, so 4.2 seconds left reads as 5 and the count does not show 0 while the video
    // still runs.
    t->text = left > 0 ? "video ends in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                       : std::string("video finished: close to go on");
    if (left <= 0)
        if (GameObject* root = showing_->panel.get())
            for (auto* b : root->get_components_in_children<ui::Button>(true)) b->label = "CLOSE";
}

// The full-window advertisement comes first, then the banners in order of id, skipping those whose
// object reference is empty.
std::string AdSimulator::describe() const {
    std::vector<std::string> parts;
    if (showing_) {
        const char* k = showing_->kind == Kind::interstitial ? "interstitial"
                        : showing_->kind == Kind::video      ? "video"
                                                             : "rewarded";
        parts.push_back(std::string(network_name(showing_->network)) + " " + k);
    }
    for (auto& [id, b] : banners_)
        if (b.second) parts.push_back(b.first);
    if (parts.empty()) return "none";
    std::string out;
    for (auto& p : parts) out += (out.empty() ? "" : ", ") + p;
    return out;
}

void AdSimulator::show_banner(const std::string& id, Network n, bool bottom_centre, float x, float y, float w,
                              float h) {
    // Showing an id again replaces its banner; without this the old object would stay on screen
    // with no entry left to hide it by.
    hide_banner(id);
    GameObject* b = make_banner(engine_, id, n, bottom_centre, x, y, w, h);
    banners_[id] = {std::string(network_name(n)) + " " + id, ObjectRef(b)};
}

void AdSimulator::hide_banner(const std::string& id) {
    auto it = banners_.find(id);
    if (it == banners_.end()) return;
    if (GameObject* o = it->second.second.get()) engine_.destroy(o);
    // The entry goes even when its object has already gone.
    banners_.erase(it);
}

bool AdSimulator::banner_showing(const std::string& id) const {
    auto it = banners_.find(id);
    return it != banners_.end() && it->second.second;
}

}  // namespace engine::ads
