// The demo player's whole game; see demo_campaign.h.
#include "game/demo/demo_campaign.h"

#include <chrono>

#include "game/audio/audio_messages.h"
#include "game/core/level_entry.h"
#include "game/core/play_state.h"
#include "game/demo/demo_buttons.h"
#include "game/demo/demo_module.h"
#include "game/demo/demo_player.h"
#include "game/menus/main_menu_1.h"
#include "game/menus/menu_messages.h"
#include "game/menus/store_selection.h"
#include "game/menus/weapon_selection.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ui_messages.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input_system.h"
#include "platform/log/log.h"

namespace game {

namespace {

// Walks the game through start-up, menus and levels, one small step per after_frame call. The
// active scene's name picks the handler, and its presses are paced by one shared frame counter,
// which pressed() zeroes and which also reveals a stuck screen. In a level run_ carries the state:
// it is created when a new scene handle appears, observed until it finishes, then kept so that
// after_level can read the result. Once finished_ is set, after_frame does nothing but return
// true.
bool shown(const engine::ObjectRef& o) {
    const engine::GameObject* g = o.get();
    return g && g->active_in_hierarchy();
}

/// The item shop that shows, in the menu or in a level; null when none does.
store_selection* shown_item_shop(engine::Engine& e) { return e.find_object_of_type<store_selection>(); }

// A steady clock keeps level durations right when the system time is changed; only differences
// between two readings mean anything.
double wall_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

demo_campaign::demo_campaign(settings s, line_sink sink) : settings_(s), sink_(std::move(sink)) {}
demo_campaign::~demo_campaign() = default;

void demo_campaign::stop(const std::string& why) {
    // The first reason wins; a later call neither replaces it nor logs again.
    if (finished_) return;
    finished_ = true;
    stopped_ = why;
    engine::log::warning("demo campaign: " + why);
}

bool demo_campaign::may_press() { return frames_since_press_ >= settings_.press_interval_frames; }

void demo_campaign::pressed(bool done) {
    // A press that found no button leaves the counter running, so the search repeats on the next
    // frame and the stuck limit still comes nearer.
    if (done) frames_since_press_ = 0;
}

bool demo_campaign::after_frame(engine::Engine& e) {
    if (finished_) return true;
    ++frames_since_press_;
    const std::string& scene = e.active_scene();
    if (scene == "startup") in_startup(e);
    else if (scene == "main_menu") in_menu(e);
    else if (scene == level_scene) in_level(e);
    // A fight may go on for long without a campaign press, so the limit applies only while no run
    // is held. With the default 7200, the 7201st frame without a press stops the campaign.
    if (!finished_ && !run_ && frames_since_press_ > settings_.stuck_frames)
        stop("stuck in the scene \"" + scene + "\": nothing to press for " +
             std::to_string(settings_.stuck_frames) + " frames");
    return finished_;
}

void demo_campaign::in_startup(engine::Engine& e) {
    if (!may_press()) return;
    // The consent dialog of a first start; later the timed bar needs nothing.
    pressed(demo_buttons::press(demo_buttons::find(e, msg::yes_consent)));
}

void demo_campaign::in_menu(engine::Engine& e) {
    // Dropped even on frames too early for a press, because the stuck check is off while a run is
    // held.
    run_.reset();
    if (!may_press()) return;
    if (auto* shop = e.find_object_of_type<weapon_selection>()) {
        // One shopping step per press interval; the shop is left only when the shopper reports
        // nothing more to do.
        if (shopper_.weapon_shop_step(e, *shop)) return pressed(true);
        // Done shopping for upgrades: NEXT, to the item shop.
        return pressed(demo_buttons::press(demo_buttons::find(e, msg::next_pressed, &shop->game_object())));
    }
    if (store_selection* store = shown_item_shop(e)) {
        if (shopper_.item_shop_step(e, *store)) return pressed(true);
        return pressed(demo_buttons::press(demo_buttons::find(e, msg::play_btn_pressed, &store->game_object())));
    }
    auto* menu = e.find_object_of_type<main_menu_1>();
    if (!menu) return;
    if (shown(menu->languages_panel))
        return pressed(demo_buttons::press(demo_buttons::find(e, msg::language_selection_panel, nullptr, "1")));
    if (shown(menu->level_selection_panel))
        return pressed(demo_buttons::press(
            demo_buttons::find(e, msg::level_btn_pressed, menu->level_selection_panel.get(), std::to_string(level_))));
    if (shown(menu->main_menu_panel))
        pressed(demo_buttons::press(demo_buttons::find(e, msg::play_btn_presssed, menu->main_menu_panel.get())));
}

void demo_campaign::in_level(engine::Engine& e) {
    // The handle tells a reload of the same level from the level already being played; the scene
    // name would be equal for both.
    if (e.current_scene_handle() != scene_handle_) {
        // A level has just loaded (from the shop's PLAY, or again after a defeat).
        scene_handle_ = e.current_scene_handle();
        level_ = play_state.level_no;
        ++attempt_;
        if (auto* in = e.system<engine::input::InputSystem>()) install_demo(e, in->state());
        // Its own object, created with the level scene and gone with it.
        e.create_object("demo")->add_component<demo_player>();
        // A second limit, in frames, beside the game-time one: the default 900 seconds give 900 *
        // 60 * 20 + 3600 = 1083600.
        const long frame_bound = static_cast<long>(settings_.max_game_seconds * 60.0 * 20.0) + 3600;
        run_ = std::make_unique<demo_run>(level_, settings_.max_game_seconds, frame_bound, e.time().time);
        level_wall_start_ = wall_now();
        // Copy the shop totals before clear_counts, or the result line would lack what was spent
        // for this level.
        level_coins_spent_ = shopper_.coins_spent();
        level_upgrades_bought_ = shopper_.upgrades_bought();
        shopper_.clear_counts();
        frames_since_end_ = 0;
        return;
    }
    // No run is held between pressing NEXT and the arrival of the next level scene.
    if (!run_) return;
    if (!run_->finished()) {
        if (!run_->observe(e)) return;
        std::string line = run_->json_line(wall_now() - level_wall_start_);
        line.pop_back();  // the closing brace: three fields more
        line += ",\"attempt\":" + std::to_string(attempt_) + ",\"coins_spent\":" +
                std::to_string(level_coins_spent_) + ",\"upgrades_bought\":" +
                std::to_string(level_upgrades_bought_) + "}";
        if (run_->result().result == "victory") ++levels_won_;
        if (sink_) sink_(line);
        // The fight's frames must not count as waiting time, so the pace starts afresh at the
        // results.
        frames_since_press_ = 0;
        return;
    }
    after_level(e);
}

void demo_campaign::after_level(engine::Engine& e) {
    // The increment stands first so that it happens on every call, even when no press is due yet.
    if (++frames_since_end_ < settings_.results_frames || !may_press()) return;
    const std::string& result = run_->result().result;
    if (result == "timeout") return stop("level " + std::to_string(level_) + " ran out of time");
    if (result == "victory") {
        // Winning the last level ends the campaign without stop(), so stopped_because() stays
        // empty.
        if (level_ >= settings_.last_level) {
            finished_ = true;
            return;
        }
        // A prompt over the results is closed first, as a person would.
        if (auto* later = demo_buttons::find(e, msg::close_ingame_pressed)) return pressed(demo_buttons::press(later));
        if (auto* close = demo_buttons::find(e, msg::share_close_ingame_pressed))
            return pressed(demo_buttons::press(close));
        // State moves on only if the button was really pressed; otherwise the same result is
        // handled again next frame. The attempt count restarts at 0 and the level load makes it 1.
        if (demo_buttons::press(demo_buttons::find(e, msg::next_button_pressed))) {
            pressed(true);
            ++level_;
            attempt_ = 0;
            run_.reset();
        }
        return;
    }
    // A defeat: the item shop from the failure panel, then PLAY tries again.
    if (attempt_ >= settings_.attempts_per_level)
        return stop("level " + std::to_string(level_) + " lost " + std::to_string(attempt_) + " times");
    if (store_selection* store = shown_item_shop(e)) {
        if (shopper_.item_shop_step(e, *store)) return pressed(true);
        return pressed(demo_buttons::press(demo_buttons::find(e, msg::play_btn_pressed, &store->game_object())));
    }
    pressed(demo_buttons::press(demo_buttons::find(e, msg::buy_button_pressed)));
}

}  // namespace game
