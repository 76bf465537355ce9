// The level and mission buttons' looks; see level_locking.h.
#include "game/menus/level_locking.h"

#include "game/audio/audio_messages.h"
#include "game/core/keys.h"
#include "game/menus/main_menu_1.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Switches each level and mission button between its open and locked look, worked out again from
// the stored level count whenever a list is enabled. Both on_enable methods turn that count into a
// limit and set paired lists to opposite states. A list that is too short or an empty reference is
// passed over.
void show(const std::vector<engine::ObjectRef>& list, size_t i, bool on) {
    if (i < list.size())
        if (engine::GameObject* g = list[i].get()) g->set_active(on);
}

int stored_levels(const engine::Engine& e) {
    const engine::store::SettingsStore* st = e.store();
    return st ? st->get_int(keys::levels_unlocked.name) : 0;
}

void click(engine::Engine& e) {
    if (engine::GameObject* cam = e.main_camera()) cam->send(msg::Click);
}

}  // namespace

// With 45 levels and 30 per mission, reached is 1: mission 0 gives 45, which opens all 30 buttons
// since the caller only compares, mission 1 gives 15 and mission 2 gives 0.
int level_selection_locking::open_in_mission(int unlocked, int per_mission, int mission) {
    if (per_mission <= 0) return 0;
    const int reached = unlocked / per_mission;
    if (reached == mission) return unlocked % per_mission;
    return reached < mission ? 0 : unlocked;
}

void level_selection_locking::on_enable() {
    levels_unlocked = stored_levels(engine());
    const int n = mission_sel_locking::levels_in_mission;
    const int c = open_in_mission(levels_unlocked, n, main_menu_1::mission_no);
    for (int i = 1; i <= n; ++i) {
        show(unlocked_levels, size_t(i), i <= c);
        show(locked_levels, size_t(i), i > c);
    }
    click(engine());
}

void mission_sel_locking::on_enable() {
    levels_unlocked = stored_levels(engine());
    // 45 / 30 gives 1, so missions 0 and 1 are open; mission 0 is open even at a count of 0.
    const int k = levels_in_mission > 0 ? levels_unlocked / levels_in_mission : 0;
    for (int i = 0; i <= 2; ++i) {
        show(mission_unlocked, size_t(i), i <= k);
        show(mission_locked, size_t(i), i > k);
        click(engine());
    }
}

}  // namespace game
