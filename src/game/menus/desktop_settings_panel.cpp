// The desktop settings; see desktop_settings_panel.h.
#include "game/menus/desktop_settings_panel.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "game/audio/audio_messages.h"
#include "game/core/keys.h"
#include "game/localisation/shown_text.h"
#include "game/menus/menu_services.h"
#include "game/ui/widget_of.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Each button handler reads the stored value, works out the next one, writes it back, clicks
// through the main camera and calls refresh(), which rebuilds the labels and slider from the
// store. Fullscreen, window size, vertical sync and volume also go straight to desktop_display(),
// while the field-of-view offset, inverted look and captions are only stored here. The store may
// be null: writes are then skipped and reads fall back to defaults. The volume slider needs
// neither click nor refresh.
bool yes(const engine::store::SettingsStore* st, const keys::StringKey& k) {
    return st && keys::get(*st, k) == keys::yes;
}

void put(engine::store::SettingsStore* st, const keys::StringKey& k, bool on) {
    if (st) st->set_string(k.name, on ? keys::yes : keys::no);
}

// Captions are on unless the stored word is exactly keys::no, so a missing store counts as on.
// yes() works the other way round and needs an exact keys::yes.
bool captions_on(const engine::store::SettingsStore* st) {
    return !st || st->get_string(keys::Captions.name, "") != keys::no;
}

void set_label(const engine::ObjectRef& o, std::string text) {
    if (auto* t = widget_of<engine::ui::Text>(o)) t->set_text(std::move(text));
}

std::string on_off(const engine::Engine& e, bool on) {
    return on ? shown_word(e, Word_is::ON, "ON") : shown_word(e, Word_is::OFF, "OFF");
}

// Splits at the first x, so 1280x720 gives 1280 and 720. The second number must run to the end of
// the text, and sizes outside 320x240 to 7680x4320 are refused. w and h may already be overwritten
// when this returns false, so use them only on true.
bool parse_size(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    auto a = std::from_chars(s.data(), s.data() + x, w);
    auto b = std::from_chars(s.data() + x + 1, s.data() + s.size(), h);
    return a.ec == std::errc() && b.ec == std::errc() && b.ptr == s.data() + s.size() && w >= 320 &&
           h >= 240 && w <= 7680 && h <= 4320;
}

void click(engine::Engine& e) {
    if (engine::GameObject* cam = e.main_camera()) cam->send(msg::Click);
}

}  // namespace

const std::vector<std::string>& desktop_settings_panel::window_sizes() {
    static const std::vector<std::string> sizes = {"1280x720", "1600x900", "1920x1080", "2560x1440",
                                                   "1024x768"};
    return sizes;
}

void desktop_settings_panel::on_enable() {
    refresh();
}

void desktop_settings_panel::refresh() {
    const engine::store::SettingsStore* st = engine().store();
    set_label(fullscreen_label, on_off(engine(), yes(st, keys::desktop_fullscreen)));
    set_label(window_label, st ? keys::get(*st, keys::desktop_window_size)
                               : std::string(keys::desktop_window_size.fallback));
    set_label(vsync_label, on_off(engine(), !st || keys::get(*st, keys::desktop_vsync) != keys::no));
    char fov[16];
    // The format prints a sign and no decimals: 5 shows as +5 and 0 as +0.
    std::snprintf(fov, sizeof fov, "%+.0f", st ? keys::get(*st, keys::desktop_fov_offset) : 0.0f);
    set_label(fov_label, fov);
    set_label(invert_label, on_off(engine(), yes(st, keys::desktop_invert_look)));
    set_label(captions_label, on_off(engine(), captions_on(st)));
    if (auto* s = widget_of<engine::ui::Slider>(volume_slider)) {
        // set_master_volume() returns at once while this flag is set, so a change callback from
        // set_value() cannot write the shown value back to the store.
        refreshing_ = true;
        s->set_value(st ? std::clamp(keys::get(*st, keys::desktop_master_volume), 0.0f, 1.0f)
                        : 1.0f);
        refreshing_ = false;
    }
}

void desktop_settings_panel::toggle_fullscreen() {
    engine::store::SettingsStore* st = engine().store();
    const bool on = !yes(st, keys::desktop_fullscreen);
    put(st, keys::desktop_fullscreen, on);
    desktop_display().set_fullscreen(on);
    click(engine());
    refresh();
}

void desktop_settings_panel::next_window_size() {
    engine::store::SettingsStore* st = engine().store();
    const auto& sizes = window_sizes();
    const std::string now = st ? keys::get(*st, keys::desktop_window_size) : sizes.front();
    // After the last entry, and for a stored size that is not in the list, the step goes to the
    // first: 1024x768 is followed by 1280x720.
    auto it = std::find(sizes.begin(), sizes.end(), now);
    const std::string next =
        (it == sizes.end() || it + 1 == sizes.end()) ? sizes.front() : *(it + 1);
    if (st) st->set_string(keys::desktop_window_size.name, next);
    int w = 0, h = 0;
    if (parse_size(next, w, h)) desktop_display().set_window_size(w, h);
    click(engine());
    refresh();
}

void desktop_settings_panel::toggle_vsync() {
    engine::store::SettingsStore* st = engine().store();
    // Sync counts as on unless keys::no is stored, so only that word turns it on here and any
    // other value turns it off.
    const bool on = st && keys::get(*st, keys::desktop_vsync) == keys::no;
    put(st, keys::desktop_vsync, on);
    desktop_display().set_vsync(on);
    click(engine());
    refresh();
}

void desktop_settings_panel::step_fov(float by) {
    engine::store::SettingsStore* st = engine().store();
    const float now = st ? keys::get(*st, keys::desktop_fov_offset) : 0.0f;
    // Stops at the ends instead of wrapping: 10 plus a step of 5 stays 10.
    if (st) st->set_float(keys::desktop_fov_offset.name, std::clamp(now + by, -10.0f, 10.0f));
    click(engine());
    refresh();
}

void desktop_settings_panel::fov_up() {
    step_fov(5.0f);
}

void desktop_settings_panel::fov_down() {
    step_fov(-5.0f);
}

void desktop_settings_panel::toggle_invert_look() {
    engine::store::SettingsStore* st = engine().store();
    put(st, keys::desktop_invert_look, !yes(st, keys::desktop_invert_look));
    click(engine());
    refresh();
}

void desktop_settings_panel::toggle_captions() {
    engine::store::SettingsStore* st = engine().store();
    if (st) st->set_string(keys::Captions.name, captions_on(st) ? keys::no : keys::yes);
    click(engine());
    refresh();
}

void desktop_settings_panel::set_master_volume(float volume) {
    if (refreshing_) return;
    const float v = std::clamp(volume, 0.0f, 1.0f);
    if (engine::store::SettingsStore* st = engine().store())
        st->set_float(keys::desktop_master_volume.name, v);
    desktop_display().set_master_volume(v);
}

// Reads by the same rules as refresh(): sync is on unless keys::no is stored, and the volume is
// clamped to 0 to 1.
void desktop_settings_panel::apply_stored(engine::Engine& e) {
    const engine::store::SettingsStore* st = e.store();
    if (!st) return;
    desktop_display().set_vsync(keys::get(*st, keys::desktop_vsync) != keys::no);
    desktop_display().set_master_volume(
        std::clamp(keys::get(*st, keys::desktop_master_volume), 0.0f, 1.0f));
}

}  // namespace game
