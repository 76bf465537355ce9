// Registration of the in-level interface types; see ui_module.h.
#include "game/ui/ui_module.h"

#include "game/player/store_item_controller.h"
#include "game/ui/InGameGUI.h"
#include "game/ui/ammo_readout.h"
#include "game/ui/damage_direction.h"
#include "game/ui/enemies_left_readout.h"
#include "game/ui/scope_lens.h"
#include "game/ui/curveMove.h"
#include "game/ui/curve_fadeout.h"
#include "game/ui/curve_move_disable.h"
#include "game/ui/destroy_after.h"
#include "game/ui/hide_after_delay.h"
#include "game/ui/on_enable_anim.h"
#include "game/ui/on_enable_text.h"
#include "game/ui/popup_scaling.h"
#include "game/ui/rate_us_panel.h"
#include "game/ui/scratch_effect.h"
#include "game/ui/share_panel.h"
#include "game/ui/show_values.h"
#include "game/ui/slow_popup_scaling.h"
#include "game/ui/ui_messages.h"
#include "platform/anim/animation_component.h"
#include "platform/audio/audio_source.h"
#include "platform/core/registry.h"

namespace game {

namespace {

// Describes the interface's components to the registry, so that they can be found by name, have
// their fields reached by string key and answer messages. register_ui_types() is the way in and
// passes one registry through the helpers of the unnamed namespace. Each chain names a component,
// ties string keys to members and ties message declarations to methods. Curve-driven types take
// their common fields from two templates, so a shared field is listed once.
void register_in_game_gui(engine::Registry& r) {
    using G = InGameGUI;
    // The strings are the keys that outside data uses, independent of the C++ names. Spellings
    // such as "ingame_penel", "scrath_panel" and "game_end_enimies_killed_count" are therefore
    // part of the contract: altering one here alone would leave data with the old key unmatched.
    // Messages are bound through their declarations in ui_messages.h, so sender and receiver share
    // one name and argument type.
    r.component<G>("InGameGUI")
        .field("is_game_ended", &G::is_game_ended)
        .field("game_status", &G::game_status)
        .field("soldier_killed", &G::soldier_killed)
        .field("infantry_units_killed", &G::infantry_units_killed)
        .field("heli_destroyed", &G::heli_destroyed)
        .field("total_coins", &G::total_coins)
        .field("player_health", &G::player_health)
        .field("level_no", &G::level_no)
        .field("player", &G::player)
        .field("total_air_strikes", &G::total_air_strikes)
        .field("total_shields", &G::total_shields)
        .field("total_medic_packs", &G::total_medic_packs)
        .field("store_controller", &G::store_controller)
        .field("ads_obj", &G::ads_obj)
        .field("adv_obj", &G::adv_obj)
        .field("total_level_rockets", &G::total_level_rockets)
        .field("rocket_remaining", &G::rocket_remaining)
        .field("weapon_number_is", &G::weapon_number_is)
        .field("loading_obj", &G::loading_obj)
        .field("store_panel", &G::store_panel)
        .field("ingame_penel", &G::ingame_penel)
        .field("pause_panel", &G::pause_panel)
        .field("level_success_panel", &G::level_success_panel)
        .field("level_fail_panel", &G::level_fail_panel)
        .field("rate_us_panel", &G::rate_us_panel)
        .field("scrath_panel", &G::scrath_panel)
        .field("share_us_panel", &G::share_us_panel)
        .field("doubled_panel", &G::doubled_panel)
        .field("share_added_coins", &G::share_added_coins)
        .field("double_coins_text", &G::double_coins_text)
        .field("air_strike_count", &G::air_strike_count)
        .field("medi_kit_count", &G::medi_kit_count)
        .field("health_value_count", &G::health_value_count)
        .field("enemies_killed_count", &G::enemies_killed_count)
        .field("game_end_total_coins", &G::game_end_total_coins)
        .field("game_end_enimies_killed_count", &G::game_end_enimies_killed_count)
        .field("out_of_rockets", &G::out_of_rockets)
        .field("rocket_count_left", &G::rocket_count_left)
        .field("gunner_sprite", &G::gunner_sprite)
        .field("but", &G::but)
        .field("rocket_sprite", &G::rocket_sprite)
        .op(msg::game_is_ended, &G::game_is_ended)
        .op(msg::health_changes, &G::health_changes)
        .op(msg::update_rocket_count_left, &G::update_rocket_count_left)
        .op(msg::set_weapon_number, &G::set_weapon_number)
        .op(msg::share_add_coins, &G::share_add_coins)
        .op(msg::refresh_values, &G::refresh_values)
        .op(msg::start_play, &G::start_play)
        .op(msg::update_soldier_killed, &G::update_soldier_killed)
        .op(msg::set_items_gui_values, &G::set_items_gui_values_msg)
        .op(msg::permit_to_fire, &G::permit_to_fire)
        .op(msg::reward_video_add_coins, &G::reward_video_add_coins)
        .op(msg::calculate_scores, &G::calculate_scores)
        .op(msg::make_game_end_mode, &G::make_game_end_mode)
        .op(msg::check_is_heyzap_avail, &G::check_is_heyzap_avail)
        .op(msg::paused_btn_pressed, &G::paused_btn_pressed)
        .op(msg::resume_pressed, &G::resume_pressed)
        .op(msg::restart_btn_pressed, &G::restart_btn_pressed)
        .op(msg::home_btn_pressed, &G::home_btn_pressed)
        .op(msg::next_button_pressed, &G::next_button_pressed)
        .op(msg::buy_button_pressed, &G::buy_button_pressed)
        .op(msg::air_strike_pressed, &G::air_strike_pressed)
        .op(msg::medi_kit_pressed, &G::medi_kit_pressed)
        .op(msg::switch_gun, &G::switch_gun)
        .op(msg::rate_us_pressed, &G::rate_us_pressed)
        .op(msg::share_game, &G::share_game)
        .op(msg::simple_share, &G::simple_share)
        .op(msg::share_close_btn, &G::share_close_btn)
        .op(msg::ok_pressed_doubled, &G::ok_pressed_doubled)
        .op(msg::ok_pressed_share_added_coins, &G::ok_pressed_share_added_coins)
        .op(msg::open_more_games, &G::open_more_games)
        .op(msg::fb_link, &G::fb_link)
        .op(msg::check_for_rockets, &G::check_for_rockets);
    // These three belong to the class, not to an instance, so they are registered under the
    // owner's name instead of in the component chain. They are looked up by the pair of type and
    // field name, the way link() reads from "links", and keep one value for the whole process.
    r.static_field("InGameGUI", "rate_us_iterator", &G::rate_us_iterator);
    r.static_field("InGameGUI", "Mode", &G::Mode);
    r.static_field("InGameGUI", "can_fire", &G::can_fire);
}

// The fields every curve animation shares, on the concrete type C.
template <class C>
engine::TypeBuilder<C> curve_fields(engine::TypeBuilder<C> b) {
    // A pointer to an inherited member has the base class in its type, so each cast turns it into
    // a pointer to a member of C, the type this builder describes. The casts also spell out the
    // member types: changing one in the base class stops this from compiling until the cast
    // follows.
    b.field("curve", static_cast<anim_curve C::*>(&C::curve))
        .field("speed", static_cast<float C::*>(&C::speed))
        .field("targetToReach", static_cast<glm::vec3 C::*>(&C::targetToReach))
        .field("incrementStep", static_cast<float C::*>(&C::incrementStep))
        .field("QuickSlideOnEnable", static_cast<bool C::*>(&C::QuickSlideOnEnable))
        .field("quickSlideDistance", static_cast<glm::vec3 C::*>(&C::quickSlideDistance))
        .field("first_time", static_cast<bool C::*>(&C::first_time))
        .field("once", static_cast<bool C::*>(&C::once));
    // Handing the builder back lets a caller go on with the fields of its own type, as curveMove
    // does with next_obj.
    return b;
}

// Adds the eight shared curve fields and then the nine of the pop-up itself, for popup_scaling or
// a type derived from it. Nothing is returned, so a caller with further fields has to keep its own
// builder. The builder is taken by value, which relies on its copies writing to the same
// registration.
template <class C>
void popup_fields(engine::TypeBuilder<C> b) {
    curve_fields(b)
        .field("next_obj", static_cast<std::vector<engine::ObjectRef> C::*>(&C::next_obj))
        .field("initial_scale_factor", static_cast<float C::*>(&C::initial_scale_factor))
        .field("final_scale_factor", static_cast<float C::*>(&C::final_scale_factor))
        .field("is_sound_depended", static_cast<bool C::*>(&C::is_sound_depended))
        .field("hit_sound", static_cast<engine::audio::ClipPtr C::*>(&C::hit_sound))
        .field("sound_player", static_cast<engine::Ref<engine::audio::AudioSource> C::*>(&C::sound_player))
        .field("sound_time", static_cast<float C::*>(&C::sound_time))
        .field("sound_end_effect", static_cast<engine::TemplateRef C::*>(&C::sound_end_effect))
        .field("instantiate_z_pos", static_cast<float C::*>(&C::instantiate_z_pos));
}

void register_animation_helpers(engine::Registry& r) {
    popup_fields(r.component<popup_scaling>("popup_scaling"));
    // The builder is kept in a variable because popup_fields() returns nothing to chain on. The
    // registered name differs from the class name, so a search for the class will not find the
    // scene key.
    auto psd = r.component<slow_popup_scaling>("popup_scaling_disable");
    popup_fields(psd);
    // Only x and y are added, since popup_fields() has already registered instantiate_z_pos;
    // update() uses the three together as the place of the end effect.
    psd.field("instantiate_x_pos", &slow_popup_scaling::instantiate_x_pos)
        .field("instantiate_y_pos", &slow_popup_scaling::instantiate_y_pos);
    // next_obj is not among the shared curve fields, so it is added here; the pop-up types get
    // theirs from popup_fields().
    curve_fields(r.component<curveMove>("curveMove")).field("next_obj", &curveMove::next_obj);
    curve_fields(r.component<curve_move_disable>("curve_move_disable"));
    curve_fields(r.component<curve_fadeout>("curve_fadeout"))
        .field("initial_color", &curve_fadeout::initial_color)
        .field("target_color", &curve_fadeout::target_color)
        .field("this_image", &curve_fadeout::this_image);

    r.component<on_enable_anim>("on_enable_anim")
        .field("anim", &on_enable_anim::anim)
        .field("anim_name", &on_enable_anim::anim_name)
        .field("text_mesh", &on_enable_anim::text_mesh)
        .op(msg::set_text, &on_enable_anim::set_text);
    // The method bound to a message has to accept the argument its declaration names:
    // set_added_text carries an int, the number that is shown after the "+".
    r.component<on_enable_text>("on_enable_text")
        .field("anim", &on_enable_text::anim)
        .field("anim_name", &on_enable_text::anim_name)
        .field("text_field", &on_enable_text::text_field)
        .op(msg::set_added_text, &on_enable_text::set_added_text);
    // This type is registered by a function of its own, so changes to its keys do not belong here.
    register_hide_after_delay(r);
    r.component<destroy_after>("destroy_after").field("destroy_time", &destroy_after::destroy_time);
    // Running state is registered beside the settings. start() does not reset the two lerpers, so
    // a value set beforehand counts as progress: scrath_lerper at 0.5 leaves half of the fill
    // time. final_scale, by contrast, is overwritten by the random draw in start().
    r.component<scratch_effect>("scratch_effect")
        .field("time_of_scrath", &scratch_effect::time_of_scrath)
        .field("time_of_scaling", &scratch_effect::time_of_scaling)
        .field("child_image", &scratch_effect::child_image)
        .field("my_image", &scratch_effect::my_image)
        .field("scrath_lerper", &scratch_effect::scrath_lerper)
        .field("scaling_lerper", &scratch_effect::scaling_lerper)
        .field("initial_scale", &scratch_effect::initial_scale)
        .field("final_scale", &scratch_effect::final_scale);
    // The four stored counts are registered too, but awake() overwrites them when there is a
    // settings store, so values given for them last only without one. The type member decides
    // which count show() reads, and the show message makes the label read it again after a change.
    r.component<show_values>("show_values")
        .field("type", &show_values::type)
        // Scene files spell it "value_type": their "type" key names the component.
        .field("value_type", &show_values::type)
        .field("coins_count", &show_values::coins_count)
        .field("medic", &show_values::medic)
        .field("airstrike", &show_values::airstrike)
        .field("rocket", &show_values::rocket)
        .field("levels_count", &show_values::levels_count)
        .field("text", &show_values::text)
        .field("total_str", &show_values::total_str)
        .op(msg::show, &show_values::show);
}

// The HUD's readouts and cues that no other part of the interface drives.
void register_hud_parts(engine::Registry& r) {
    // Neither this type nor the next has fields or messages to offer; registering them makes them
    // available by name.
    r.component<ammo_readout>("ammo_readout");
    r.component<enemies_left_readout>("enemies_left_readout");
    // The message carries a position as a vec3, so a sender needs only the declaration and not the
    // component's header.
    r.component<damage_direction>("damage_direction")
        .field("arrow", &damage_direction::arrow)
        .field("show_seconds", &damage_direction::show_seconds)
        .field("radius", &damage_direction::radius)
        .op(msg::show_hit_from, &damage_direction::show_hit_from);
    // References that are not set are skipped when sizes are applied, so a scope may go without
    // some of its bars. The sizes themselves are not registered, because they are worked out again
    // from the window on every update.
    r.component<scope_lens>("scope_lens")
        .field("lens", &scope_lens::lens)
        .field("left_bar", &scope_lens::left_bar)
        .field("right_bar", &scope_lens::right_bar)
        .field("bottom_bar", &scope_lens::bottom_bar)
        .field("top_bar", &scope_lens::top_bar);
}

}  // namespace

// Has to run before anything looks these types up by name. A new interface type needs its
// registration reached from here, either directly or through one of the helpers.
void register_ui_types(engine::Registry& r) {
    register_in_game_gui(r);
    // rate_us_pressed is bound on InGameGUI as well, under the same declaration, so the object a
    // sender addresses matters. The in-game variant is a separate message because it also stores
    // that the player has rated.
    r.component<rate_us_panel>("rate_us_panel")
        .op(msg::rate_us_ingame_pressed, &rate_us_panel::rate_us_ingame_pressed)
        .op(msg::close_ingame_pressed, &rate_us_panel::close_ingame_pressed)
        .op(msg::rate_us_pressed, &rate_us_panel::rate_us_pressed)
        .op(msg::close_main_menu_pressed, &rate_us_panel::close_main_menu_pressed);
    // A successful share goes on to send share_add_coins to the object tagged "ingamegui", so
    // paying the bonus also depends on the binding made in register_in_game_gui().
    r.component<share_panel>("share_panel")
        .field("added_coins_panel", &share_panel::added_coins_panel)
        .op(msg::share_us_ingame_pressed, &share_panel::share_us_ingame_pressed)
        .op(msg::share_close_ingame_pressed, &share_panel::share_close_ingame_pressed);
    register_animation_helpers(r);
    register_hud_parts(r);
}

}  // namespace game
