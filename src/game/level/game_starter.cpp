// game_starter: level set-up and the start of play.
#include "game/level/game_starter.h"

#include "game/audio/audio_messages.h"
#include "game/core/ad_gates.h"
#include "game/core/keys.h"
#include "game/enemies/enemy_messages.h"
#include "game/level/GameManager.h"
#include "game/level/array_start_pos.h"
#include "game/level/level_messages.h"
#include "game/level/play_mode.h"
#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/ui/ui_components.h"

namespace game {

// The first call settles the shared number and sets level_corrected_; later calls return the
// shared number unchanged, so the log line appears at most once. With six entries in env_array the
// playable levels are 1 to 5: 0 becomes 1 silently, while 6 is logged and becomes 1.
int game_starter::correct_level_no() {
    if (play_it_is) return GameManager::level_no;
    if (!level_corrected_) {
        level_corrected_ = true;
        int level = GameManager::level_no;
        if (level == 0) level = 1;
        // A negative number (console, a bad scene value) would index before the
        // first environment: it gets the same fallback as one beyond the last.
        if (level < 0 || level >= int(env_array.size())) {
            engine::log::info("level number is greater than what we have made");
            level = 1;
        }
        // Written back to the shared number, so components that read GameManager::level_no
        // directly also see the corrected level.
        GameManager::level_no = level;
    }
    return GameManager::level_no;
}

// Finds the set-up in the scene and runs its correction early if awake has not done so yet; awake
// then gets the same number. Without an engine or a game_starter the shared number comes back
// uncorrected.
int game_starter::corrected_level_no() {
    if (engine::Engine::exists())
        if (auto* gs = engine::Engine::current().find_object_of_type<game_starter>()) return gs->correct_level_no();
    return GameManager::level_no;
}

void game_starter::awake() {
    if (play_it_is) return;
    level_no = correct_level_no();
    // Still needed after the correction: the fallback level 1 lies outside a table of fewer than
    // two entries, and an entry can be empty. Then no environment and no first soldiers are made.
    if (level_no < 0 || level_no >= int(env_array.size()) || !env_array[size_t(level_no)]) return;
    // Origin and no rotation are used when this level's entry in env_array_pos is absent or empty.
    glm::vec3 pos(0.0f);
    glm::quat rot(1, 0, 0, 0);
    if (level_no < int(env_array_pos.size()))
        if (engine::GameObject* at = env_array_pos[size_t(level_no)].get()) {
            pos = at->transform().position();
            rot = at->transform().rotation();
        }
    engine::GameObject* env = engine().instantiate(env_array[size_t(level_no)], pos, rot);
    if (!env) return;
    auto* rec = env->get_component_in_children<array_start_pos>();
    if (!rec) {
        engine::log::warning("game_starter: the environment of level " + std::to_string(level_no) +
                             " has no array_start_pos");
        return;
    }
    place_first_soldiers(rec->level_elements, rec->array_enemy_pos);
}

// Deals the soldiers over the points in a ring from a random start. With 3 points and a start of 2
// they go to points 2, 0 and 1, and a fourth shares point 2. Each element is an index into
// prefabs_enemy_objs.
void game_starter::place_first_soldiers(const std::vector<int>& elements,
                                        const std::vector<engine::ObjectRef>& points) {
    const int n = int(points.size());
    int a = engine().random().range(0, n);
    for (int t : elements) {
        if (t < 0 || t >= int(prefabs_enemy_objs.size())) {
            engine::log::info("see your input regarding generation of the enemies");
            // An unknown template number uses up no spawn point; the next soldier gets the one it
            // would have had.
            continue;
        }
        // With an empty point list n is 0, so this gives null and the soldier is only logged, not
        // made.
        engine::GameObject* at = a < n ? points[size_t(a)].get() : nullptr;
        if (!at) {
            engine::log::warning("game_starter: no soldier spawn point " + std::to_string(a) + " in this environment");
        } else if (engine::GameObject* s = engine().instantiate(prefabs_enemy_objs[size_t(t)],
                                                                 at->transform().position(), glm::quat(1, 0, 0, 0))) {
            // Only soldiers of template 0 are told the index of their spawn point.
            if (t == 0) s->send(msg::my_spawn_id, a);
        }
        a = (a + 1 >= n) ? 0 : a + 1;
    }
}

void game_starter::on_enable() {
    gui_script = engine().find_with_tag("ingamegui");
    play_mode::set_mode(play_mode::waiting);
    // The flag limits the freeze to the first enable; a later one leaves the time scale alone.
    if (!is_game_started) {
        is_game_started = true;
        engine().time().time_scale = 0.0f;
    }
}

void game_starter::start() {
    play_mode::set_mode(play_mode::waiting);
    if (engine::GameObject* ads = engine().find_with_tag("ads_obj")) ads_obj = ads;
    // start_the_game shows this same list again.
    for (auto& o : start_objs)
        if (o) o->set_active(false);
    if (engine::GameObject* label = level_show_text.get())
        if (auto* text = label->get_component<engine::ui::Text>()) text->set_text(std::to_string(level_no));
    engine::store::SettingsStore* st = engine().store();
    // Without a store the value counts as 0, which does not hold back the advertisement.
    int playing_first_time = st ? keys::get(*st, keys::Playing_first_time) : 0;
    if (country_gate_open(st) && !once_called && level_start_ad_gate_open() && ads_obj && playing_first_time == 0)
        ads_obj->send(msg::show_vantro_ad_dev);
    Show_Banner();
}

void game_starter::start_the_game() {
    // A second press must not restart the tutorial or reset the play mode.
    if (once_called) return;
    Hide_Banner();
    once_called = true;
    engine::Engine& eng = engine();
    eng.time().time_scale = 1.0f;
    play_mode::set_mode(play_mode::running);
    if (engine::GameObject* tut = eng.find_with_tag("tut_manager"))
        tut->send(msg::custom_start);
    else
        engine::log::info("tut_manager not found");
    play_mode::start_permit_to_fire(*this);
    if (engine::GameObject* voice = eng.find_with_tag("interactive_sound"))
        if (eng.random().range(0, 2) == 0 || level_no == 1) voice->send(msg::play_kill_them_all);
    for (auto& o : start_objs)
        if (o) o->set_active(true);
    if (engine::GameObject* panel = start_panel.get()) panel->set_active(false);
    set_enabled(false);
    if (engine::GameObject* cam = eng.main_camera()) cam->send(msg::play_click_sound);
}

void game_starter::Show_Banner() {
    if (ads_obj && banner_gate_open()) ads_obj->send(msg::show_banner);
}

void game_starter::Hide_Banner() {
    if (ads_obj) ads_obj->send(msg::hide_banner);
}

}  // namespace game
