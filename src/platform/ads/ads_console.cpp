// The `ads` console command; see ads_console.h.
#include "platform/ads/ads_console.h"

#include "platform/ads/ad_simulator.h"
#include "platform/console/console.h"

namespace engine::ads {

namespace {

// The simulator's slot for a network's kind of advertisement, or "" when the network has no such kind.
std::string slot_for(Network n, const std::string& kind) {
    // Kinds are matched exactly, including case. An empty result is what the ready command reports
    // as an unknown kind.
    switch (n) {
        case Network::F:
            if (kind == "interstitial") return kFInterstitial;
            if (kind == "fill") return kFFill;
            if (kind == "banner") return kFRect;
            if (kind == "native") return kFNative;
            return "";
        case Network::V:
            // Both words lead to the same slot on this network, so making either ready makes the
            // other ready.
            if (kind == "video" || kind == "interstitial") return kVVideo;
            if (kind == "rewarded") return kVRewarded;
            if (kind == "banner") return kVBanner;
            return "";
        case Network::C:
            // These slots carry their kind in front of the location, which keeps an interstitial
            // and a rewarded video at Default apart. The short word means Default, and the full
            // key becomes C:interstitial:Default.
            if (kind == "interstitial" || kind == "interstitial:Default") return "interstitial:Default";
            if (kind == "interstitial:Startup") return "interstitial:Startup";
            if (kind == "rewarded" || kind == "rewarded:Default") return "rewarded:Default";
            return "";
    }
    return "";
}

// Serves both as the command's registered help and as the failure text below, so a new subcommand
// must be added here as well.
constexpr const char* kUsage =
    "ads clear | ads fill F|V|C 0|1 | ads ready F|V|C KIND | ads outcome finished|skipped|failed | ads close | "
    "ads showing";

}  // namespace

// Each subcommand is matched by its word and its exact argument count; whatever matches none
// reaches the usage failure at the end.
void add_ads_commands(Console& console) {
    console.add_command("ads", kUsage, [](Console& c, const std::vector<std::string>& a, std::string_view) {
        AdSimulator& sim = AdSimulator::of(c.engine());
        const std::string what = a.empty() ? "" : a[0];
        // Holds a placeholder until parse_network() succeeds, and is read only in branches that
        // tested that.
        Network n{};
        if (what == "clear" && a.size() == 1) {
            sim.clear();
            c.result_text("nothing ready");
            return true;
        }
        // The size is tested before a[1] and a[2] are read, so this order matters. After a clear,
        // ads fill V 1 is what lets ordinary loads on V succeed again.
        if (what == "fill" && a.size() == 3 && parse_network(a[1], n) && (a[2] == "0" || a[2] == "1")) {
            sim.set_fill_rate(n, a[2] == "1" ? 1.0f : 0.0f);
            c.result_text(std::string(network_name(n)) + " fill " + a[2]);
            return true;
        }
        if (what == "ready" && a.size() == 3 && parse_network(a[1], n)) {
            const std::string slot = slot_for(n, a[2]);
            // A wrong network letter falls through to the usage text, while a known network with a
            // wrong kind gets this more precise message.
            if (slot.empty()) return c.fail("ads: network " + a[1] + " has no kind '" + a[2] + "'");
            sim.set_ready(n, slot);
            c.result_text(std::string(network_name(n)) + " " + a[2] + " ready");
            return true;
        }
        // The choice stays set until a rewarded video closes; giving the command again before that
        // overwrites it.
        if (what == "outcome" && a.size() == 2) {
            if (a[1] == "finished") sim.next_outcome = Outcome::finished;
            else if (a[1] == "skipped") sim.next_outcome = Outcome::skipped;
            else if (a[1] == "failed") sim.next_outcome = Outcome::failed;
            else return c.fail("ads outcome needs finished, skipped or failed, got '" + a[1] + "'");
            c.result_text("next rewarded video: " + a[1]);
            return true;
        }
        if (what == "close" && a.size() == 1) {
            // Takes the same path as the panel's button, so the outcome callback runs in a later
            // frame, after this command has answered.
            if (!sim.close()) return c.fail("ads close: no advertisement is showing");
            c.result_text("closed");
            return true;
        }
        if (what == "showing" && a.size() == 1) {
            c.result_text(sim.describe());
            return true;
        }
        return c.fail(std::string("usage: ") + kUsage);
    });
}

}  // namespace engine::ads
