// Every object, component and template reference that the shipped scenes and
// templates are meant to set is set. The table below names, for every
// component type the content uses, its reference fields that the content must
// set; every other reference field of the type is listed as not required (the
// component finds it itself, or it is optional), so a new reference field, or
// a component type new to the content, fails here until someone decides.
// A field set on a template instance in a scene counts for that template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/modules.h"
#include "platform/core/registry.h"

namespace content_test {
namespace {

using json = nlohmann::json;

// One table entry splits a component type's reference fields into two lists that together must
// name each of them. The first test compares both lists with the registered fields; walk() reads
// only the required one. For Button, "target" is required and "badge" is not, so an unset badge
// goes unreported, while dropping "badge" from both lists fails the first test. An entry written
// as {} states that the type has no reference fields at all.
struct Refs {
    std::vector<std::string> required;
    std::vector<std::string> not_required;  ///< found at run time, or optional
};

// clang-format off
const std::map<std::string, Refs> kTable = {
    // Engine components with references.
    {"Button", {{"target"}, {"badge"}}},  // unless a driver below works the button (kButtonDrivers); a badge is optional
    {"Slider", {{}, {"target"}}},  // the owner reads the value
    // Engine components without references.
    {"Animation", {}}, {"Animator", {}}, {"AudioListener", {}}, {"AudioSource", {}}, {"Billboard", {}},
    {"BoxCollider", {}}, {"Camera", {}}, {"CapsuleCollider", {}}, {"Image", {}}, {"Light", {}},
    {"MeshRenderer", {}}, {"NavMeshAgent", {}}, {"NavMeshObstacle", {}}, {"NavWalkable", {}},
    {"ParticleEffect", {}}, {"RenderSettings", {}}, {"Rigidbody", {}}, {"ScreenTexture", {}},
    {"SphereCollider", {}}, {"Terrain", {}}, {"TerrainCollider", {}}, {"TerrainRenderer", {}}, {"Text", {}}, {"UIRect", {}},
    {"Tracer", {}},
    {"Language_Changer", {{}, {"my_text"}}},  // finds its label itself
    // Level flow.
    {"GameManager", {}}, {"GameManager1", {}}, {"AudioPause1", {}}, {"PlayFX", {}}, {"play_fx", {}},
    {"game_starter", {{"prefabs_enemy_objs", "env_array", "env_array_pos", "level_show_text", "start_panel", "start_objs"},
                      {"gui_script", "ads_obj"}}},
    {"array_start_pos", {{"array_enemy_pos", "player_start_pos"}, {}}},
    {"class_of_trans", {{"trasn"}, {}}},
    {"dest_positions", {{"dest_pos"}, {}}},
    {"position_distributor", {{"wandering_pos"}, {"attacking_positions"}}},
    {"target_properties", {{}, {"pillar_new_destination"}}},  // pillars only
    {"enemy_spawner", {{"enemy_soldier_prefab", "humvee_prefab", "heli_prefab", "drone_prefab", "drone_start_pos"},
                       {"start_positions_script", "start_pos_script", "heli_start_pos", "gui_script"}}},
    {"tut_manager", {{"enemy_hint_obj"}, {"main_camera_obj"}}},
    {"hint_mover", {{}, {"enemy_player"}}},
    // Player and weapons.
    {"Gun", {{"MissileOuter", "player_bullet", "NormalCamera", "machine_zoom_panel", "zoom_slider", "crosshair",
              "small_crosshair", "ingame_music", "clip_size_panel", "head_shot_obj", "hit_marker_obj", "gun_model"},
             {"golden_bullet_pos", "golden_bullet_obj",  // not on the rocket launcher
              "out_of_rockets", "rocket_launcher",  // the launcher only: level_1_scope_and_launcher shows them
              "muzzle_for_machinegun", "Shell", "ShellSpawn", "cross_hair_anim", "small_cross_hair_anim",
              "non_zoom_panel",  // optional effects
              "audiosource", "FPSmotor", "zoom_panel", "rot", "enemy_spawner_script"}}},
    {"desktop_view_settings", {}},
    {"continous_clicked", {{}, {"input_controller_script"}}},
    // HUD readouts.
    {"scope_lens", {{"lens", "left_bar", "right_bar", "bottom_bar", "top_bar"}, {}}},
    {"damage_direction", {{"arrow"}, {}}},
    {"ammo_readout", {}},
    {"enemies_left_readout", {}},  // finds the player's input itself
    {"player_button", {}},
    {"clip_size_manager", {{"bullets", "fired_bullet_anim"}, {}}},
    {"GunHanddle", {{"FPScamera", "Guns"}, {"CurrentGun"}}},
    {"FPSController", {{"FPSCamera", "FPSmain"}, {"GunView"}}},
    {"FPSInputController", {{}, {"holder"}}},
    {"MouseLook", {{"slider_obj", "slider_tex"}, {"gui_script"}}},
    {"desktop_controls", {}},
    {"gamepad_controls", {}},  // finds the player's input itself
    {"pad_prompt", {}},
    {"player_damage_controller", {{"damage_shower_texture", "scraths", "ingame_panel", "ragdol_player"}, {"gui_obj"}}},
    {"store_item_controller", {{"jet"}, {"player", "gui_script"}}},
    {"air_strike_movement", {{}, {"player_trans"}}},
    {"player_bullet_mover", {{"explosion"}, {"target_object", "player_damage_script"}}},
    {"rocket_damage_controller", {{"explosion"}, {}}},
    {"on_barrel_explode", {{"destroy_prefab"}, {}}},
    {"Damage", {{"Effect"}, {"Owner"}}},
    {"golden_bullet_setter", {}},
    {"golden_effect_controller", {{"cam_object"}, {"final_gb", "zoom_panel", "cam_anim"}}},
    {"golden_bullet_starter", {{"barrel_obj", "muzzle"}, {}}},
    {"golden_bullet_sounds", {{"audio_player"}, {}}},
    {"goBack_to_player", {{}, {"target_obj", "player_trans"}}},
    {"fade_in_out", {{"render_to_fade"}, {}}},
    // Enemies.
    {"enemy_controller", {{"bullet_prefab", "bullet_fire_pos", "blood_prefab", "blood_ins_pos", "air_strike_explosion",
                           "arrow_ptr", "health_dis_contrl"},
                          {"parachute_obj",  // paratroopers only
                           "player", "cam_transform", "gui_script", "anim", "gameobject_rigid"}}},
    {"enemy_damage", {{"blood_prefab", "dead_rag_doll", "explosion_prefeb", "barrel_explosion", "health_dis_contrl"},
                      {"animator"}}},
    {"enemy_properties", {}}, {"change_textures", {}}, {"texture_no", {{"obj"}, {}}}, {"body_sink", {}},
    {"enemy_damage_manager", {}},
    {"health_bar_controller", {{"fg_object"}, {"fg_image_bar"}}},
    {"enemy_movement1", {{}, {"anim", "player_look_pos", "pos_dest", "dest_positions_script", "en_dam", "navmesh",
                              "target_transform", "target_transform_for_firing", "target_pro_script", "rec_pos_pillar"}}},
    {"enemy_movement2", {{}, {"anim_controller", "agent", "normal_pos_distributor", "target_transform"}}},
    {"enemy_attacking_1", {{"animtor_obj", "bullet_prefab", "bullet_fire_pos"},
                           {"anim_controller", "cam_transform", "agent", "pos_distributor", "target_transform",
                            "player_transform"}}},
    {"firing_stand_shots", {{"bullet_prefab", "bullet_fire_pos"}, {"anim", "cam_transform", "player_transform"}}},
    {"enemy_weapon_controller", {{"bullet_prefab", "bullet_pos"},
                                 {"rocket_prefab",  // vehicles that fire rockets only
                                  "player", "gui_script"}}},
    {"enemy_bullet_mover", {}},
    {"drone_controller", {{"weapon", "air_strike_explosion"}, {"player", "temp_target"}}},
    {"drone_moving", {{}, {"way_points", "player"}}},
    {"heli_controller", {{"weapon", "air_strike_explosion", "Destroyed_Heli_Prefab"},
                         {"player", "temp_target", "heli_moving_anim"}}},
    {"humvee_controller", {{"agent", "weapon", "destroyed_car", "air_strike_explosion"},
                           {"start_pos_script", "end_pos_script"}}},
    {"bird_movement_1", {{}, {"way_points", "anim", "player"}}},
    {"enemy_effect_controller", {{"fade_in_object", "player_obj", "fade_inout_script"}, {"touch_script", "enemy_anim"}}},
    {"curve_fadeout_image", {}},
    {"camera_shake", {}},
    {"rotate", {}}, {"pointer_arrow", {}},
    // Interface.
    {"InGameGUI", {{"loading_obj", "store_panel", "ingame_penel", "pause_panel", "level_success_panel",
                    "level_fail_panel", "rate_us_panel", "scrath_panel", "share_us_panel", "doubled_panel",
                    "share_added_coins", "double_coins_text", "air_strike_count", "medi_kit_count",
                    "health_value_count", "enemies_killed_count", "game_end_total_coins",
                    "game_end_enimies_killed_count", "out_of_rockets", "rocket_count_left", "but"},
                   {"player", "store_controller", "ads_obj", "adv_obj"}}},
    {"rate_us_panel", {}},
    {"share_panel", {{"added_coins_panel"}, {}}},
    {"caption_label", {{"label", "panel"}, {}}},
    // Advertising: the ads object finds what it needs at run time.
    {"ads_calling", {{}, {"ingameGUI_script", "is_double_coins"}}}, {"Banner_Manager", {}},
    {"FB_Ads_Calling", {}}, {"VantorAdsExample", {}}, {"vantor_ads_calling", {}}, {"VantorBanner", {}},
    {"chartboost_implementation", {}}, {"GeoData", {}}, {"infinite_object", {}}, {"read_date", {}},
    {"read_date_starter", {}}, {"double_coins", {}}, {"can_enable", {}},
    {"NativeBannerAdScene", {{"AlternativeBanner", "advertiserName", "sponsored", "iconImage", "callToActionButton",
                              "adChoices"}, {}}},
    // Cross-promotion: the house banners' lists are set; the ads object is found by tag, the notice optional.
    {"links", {}}, {"remote_more_games_global", {}}, {"remote_more_games", {}},
    {"custom_banner_timer", {{"banners"}, {}}}, {"custom_banner", {{"banners"}, {"ads_Object"}}},
    {"custom_ad_panel", {{"panels"}, {}}}, {"custom_ad_static", {{"icon", "game_name"}, {}}},
    {"open_adv_games", {}}, {"Share", {{}, {"notice"}}},
    {"show_values", {{}, {"text"}}},  // its own label unless set
    {"popup_scaling", {{"next_obj"}, {"sound_player", "sound_end_effect"}}},
    {"popup_scaling_disable", {{"next_obj"}, {"sound_player", "sound_end_effect"}}},
    {"curveMove", {{"next_obj"}, {}}},
    {"curve_move_disable", {}},
    {"curve_fadeout", {{}, {"this_image"}}},
    {"on_enable_anim", {{}, {"anim", "text_mesh"}}},
    {"on_enable_text", {{"text_field"}, {"anim"}}},
    {"diable_after", {}}, {"destroy_after", {}},
    {"scratch_effect", {{"child_image"}, {"my_image"}}},
    {"loading_text", {{"loading_string", "objs", "percentage_loaded", "loading_bar"}, {}}},
    // Start-up and main menu.
    {"preloadingscene", {{"loading_panel", "dialog", "ads_obj", "date_checker"}, {}}},
    {"fake_loading", {{"buttonToLoad", "preloadingscene_script"}, {}}},
    {"main_menu_1", {{"languages_panel", "level_selection_panel", "setting_menu_panel", "main_menu_panel",
                      "mission_selection_panel", "Weapon_Selection", "adv_panel", "share_panel", "store",
                      "store_panel", "store_button", "env_obj", "loading_obj"},
                     {"ads_obj"}}},  // the object tagged "ads_obj", found on the first frame
    {"sprite_switch", {}}, {"sensitivity_value", {{"sen_slider"}, {}}},
    {"level_selection_locking", {{"unlocked_levels", "locked_levels"}, {}}},
    {"mission_sel_locking", {{"mission_locked", "mission_unlocked"}, {}}},
    {"levelSelection_Scroll", {{"mid_coll", "unlocked", "panel", "bttn"}, {"center"}}},
    {"scroll_box", {}}, {"self_button", {{"target"}, {"argument"}}}, {"menu_keys", {{"menu"}, {}}}, {"backdrop_turn", {}},
    {"click_sink", {}}, {"Language_Changer", {{}, {"my_text"}}},  // its own label
    {"desktop_settings_panel", {{"fullscreen_label", "window_label", "vsync_label", "fov_label", "invert_label",
                                 "captions_label", "volume_slider"}, {}}},
    // The shops.
    {"weapon_selection", {{"guns", "level_sel_panel", "store_panel", "loading_panel"}, {"not_enough_coinobj"}}},
    {"guns", {{"locked_obj", "unlocked_obj"}, {"model"}}},
    {"inventory", {{"upgrade_price_text", "upgrade_btn", "bar_image"}, {"not_enough_coinobj", "blips"}}},
    {"test_weapon_selection", {{"weapon_sel_menu"}, {}}},
    {"store_selection", {{"loading_panel", "store_item", "store_item_button"},
                         {"header_panel", "prev_panel", "prev_panel_1", "not_enough_coinobj"}}},
    {"purchase_meta", {{}, {"text_label"}}},
    // Audio.
    {"interactive_sound_player", {{}, {"audio_player"}}},
    {"ingame_music", {}},
    // Scene dressing.
    {"env_start_meta", {{"dir_light"}, {}}},
    {"env_component_toner", {}}, {"animation_acc_time", {}}, {"upperja", {{"parts"}, {}}},
    {"remove_parent", {}}, {"disbale_parent", {}},
};

// Components that work the Button on their own object, so that Button needs no
// target: hold-to-fire fires while the button is held, and player_button points
// the button at the level's player on its first frame.
const std::set<std::string> kButtonDrivers = {"continous_clicked", "player_button"};

// Looks only at the components written on this node itself; those of its children, its parent or
// its template do not count. A component without a "type" reads as an empty string, which matches
// no driver.
bool has_button_driver(const json& node) {
    if (!node.contains("components")) return false;
    for (const json& c : node["components"])
        if (kButtonDrivers.count(c.value("type", ""))) return true;
    return false;
}

// Known to be unset in the shipped content, each with its reason. Each entry
// leaves the list once its field is set everywhere (the test says so).
struct Pending {
    // The type and field together form the key that pending() compares with a finding, so both
    // must be spelt as in kTable.
    const char* type;
    const char* field;
    const char* reason;
};
// With no entries, pending() finds nothing and each unset required field is a failure. An entry
// excuses its field wherever the type occurs, not in one file or on one object only.
const std::vector<Pending> kPending = {
};
// clang-format on

bool is_reference(const engine::FieldType& t) {
    // A list is judged by what it holds: a list of objects is a reference field, a list of strings
    // is not.
    engine::FieldKind k = t.kind == engine::FieldKind::List ? t.element : t.kind;
    return k == engine::FieldKind::Object || k == engine::FieldKind::Component || k == engine::FieldKind::Template;
}

/// Set: present and not empty; a list with at least one entry set (lists indexed by level may skip entries).
bool is_set(const json& v) {
    // JSON null, an empty string and an empty list count as unset. Values of the remaining kinds,
    // such as a number or a nested object, fall through to the end and count as set.
    if (v.is_null()) return false;
    if (v.is_string()) return !v.get<std::string>().empty();
    if (v.is_array()) {
        // One set entry is enough: ["", "/a"] is set, while ["", null] is not. The call is
        // recursive, so a list within a list follows the same rule.
        for (const json& e : v)
            if (is_set(e)) return true;
        return false;
    }
    return true;
}

// Gives the first component of that type on the node, or null. The pointer leads into the JSON
// document, so it holds only while that document is neither changed nor destroyed.
const json* component_of(const json& node, const std::string& type) {
    if (!node.contains("components")) return nullptr;
    for (const json& c : node["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The instance lists point into the documents held by the files map. A std::map does not move its
// elements when others are added, so a test may add a file later without breaking these pointers.
// Replacing or editing a document that is already there would break them, and a copy of the whole
// struct would still point into the original.
struct Content {
    std::map<std::string, json> files;  ///< "scenes/1.json" -> document
    std::map<std::string, std::vector<const json*>> instances;  ///< template name -> instance nodes in scenes

    // Reads the assets from disk, then gathers the template instances of the scenes. A missing
    // directory or malformed JSON throws, which fails the test that is being set up rather than
    // leaving files out without notice.
    Content() {
        for (const char* dir : {"scenes", "templates"})
            for (const auto& e : std::filesystem::directory_iterator(std::string(LONGSHOT_ASSETS_DIR) + "/" + dir)) {
                if (e.path().extension() != ".json") continue;
                std::ifstream in(e.path());
                // The key has a forward slash on every platform and keeps its directory. The
                // "scenes/" and "templates/" prefixes later tell the two kinds of document apart,
                // and field_set() builds the same form of key to find a template.
                files[std::string(dir) + "/" + e.path().filename().string()] = json::parse(in);
            }
        // Only scenes are searched, so an instance nested in another template's document is not in
        // the lists. Each scene needs an "objects" array here, because a lookup in a const
        // document cannot add a missing key.
        for (const auto& [name, doc] : files)
            if (name.rfind("scenes/", 0) == 0)
                for (const json& o : doc["objects"]) collect(o);
    }
    void collect(const json& node) {
        // Stores the address of the node inside the document, not a copy. The children are visited
        // as well, so instances at any depth, including those below another instance, are found.
        if (node.contains("template")) instances[node["template"].get<std::string>()].push_back(&node);
        if (node.contains("children"))
            for (const json& c : node["children"]) collect(c);
    }
};

// The type and field are kept apart from the readable text, so that the second test can look them
// up in the pending list without taking the text to pieces.
struct Finding {
    std::string where;  ///< file, object path, component and field
    std::string type, field;
};

// walk_all() goes through the documents and fills used, unlisted and unset; the tests then judge
// those results. It only adds to them, so a test calls it once: a second call would list each
// finding twice. GoogleTest builds a new fixture object for each test, so each one reads the
// content afresh and a document added by one test is not seen by the others.
class ContentReferences : public ::testing::Test {
protected:
    void SetUp() override { app::register_all_types(engine::Registry::instance()); }

    /// Whether `field` of the component `c` (of `type`) is set, counting what template instances add.
    bool field_set(const std::string& file, const json& node, bool root, const json& c, const std::string& type,
                   const std::string& field) {
        // The component's own value is the cheapest and most common answer. What follows covers
        // the two ways a template and its instances share the work: an instance may leave a field
        // to its template, and a template may leave it to its instances.
        if (c.contains(field) && is_set(c[field])) return true;
        // A component written on an instance may carry just the fields that differ there. A field
        // it leaves out is therefore looked up on the same component type at the template's root.
        // If no template of that name was read, at() throws and the test fails.
        if (node.contains("template")) {
            // An instance: the template's own root component may set it.
            const json& t = content.files.at("templates/" + node["template"].get<std::string>() + ".json");
            const json* base = component_of(t, type);
            if (base && base->contains(field) && is_set((*base)[field])) return true;
        }
        // Applies only to the top node of a template document. An unset field on a child inside a
        // template is not looked up in the instances and ends at the last return.
        if (root && file.rfind("templates/", 0) == 0) {
            // A template root: every instance in the scenes may set it instead.
            std::string name = std::filesystem::path(file).stem().string();
            // The file's stem is the name that instances use: "templates/x.json" is looked up as
            // "x".
            auto it = content.instances.find(name);
            // With no instance in a scene, nothing can supply the field, so it stays unset.
            // Without this check the loop below would run zero times and call the field set.
            if (it == content.instances.end() || it->second.empty()) return false;
            for (const json* inst : it->second) {
                const json* over = component_of(*inst, type);
                // One instance that leaves the field out is enough to fail: with three instances
                // of which two set it, the third would still run with an empty reference. An
                // instance that does not mention the component at all also counts as leaving it
                // out.
                if (!over || !over->contains(field) || !is_set((*over)[field])) return false;
            }
            return true;
        }
        return false;
    }

    // Visits a node, then its children, building the object path on the way down. The root flag is
    // passed on as false, since only the top node of a template can be completed by instances.
    void walk(const std::string& file, const json& node, const std::string& parent, bool root) {
        // An instance without a name of its own is shown by its template's name, and a node with
        // neither as "?".
        std::string name = node.value("name", node.value("template", std::string("?")));
        std::string path = parent + "/" + name;
        if (node.contains("components"))
            for (const json& c : node["components"]) {
                std::string type = c.value("type", "");
                // Recorded before the table lookup, so that types missing from the table count as
                // used too.
                used.insert(type);
                auto it = kTable.find(type);
                if (it == kTable.end()) {
                    // A type without an entry has no list of required fields to check, so it is
                    // only noted here. The first test reports it; the second does not look at this
                    // list.
                    unlisted.push_back(file + " " + path + " " + type);
                    continue;
                }
                // Worked out once per component, because the driver sits beside the Button on the
                // same node. When it is true, all of the Button's required fields are waived,
                // which today means "target" alone.
                const bool driven = type == "Button" && has_button_driver(node);
                for (const std::string& f : it->second.required)
                    if (!driven && !field_set(file, node, root, c, type, f))
                        unset.push_back({file + " " + path + " " + type + "." + f, type, f});
            }
        if (node.contains("children"))
            for (const json& c : node["children"]) walk(file, c, path, false);
    }

    // A scene holds its nodes in an "objects" list, while a template document is itself the root
    // node; that difference selects the branch and the root flag. The files map is sorted by name,
    // so findings come out in the same order on each run.
    void walk_all() {
        for (const auto& [file, doc] : content.files) {
            if (doc.contains("objects"))
                for (const json& o : doc["objects"]) walk(file, o, "", false);
            else
                walk(file, doc, "", true);
        }
    }

    // The caller only asks whether an entry exists. Both strings must match exactly, as type and
    // field are compared by content and with regard to case.
    static const Pending* pending(const std::string& type, const std::string& field) {
        for (const Pending& p : kPending)
            if (type == p.type && field == p.field) return &p;
        return nullptr;
    }

    Content content;
    std::set<std::string> used;
    std::vector<std::string> unlisted;
    std::vector<Finding> unset;
};

// Checks the table in both directions: what the content uses must be in it, and what it says must
// agree with the registered types. All entries are compared with the registry, even those for
// types that no scene or template uses.
TEST_F(ContentReferences, EveryComponentTypeOfTheContentIsInTheTableWithEveryReferenceFieldDecided) {
    walk_all();
    for (const std::string& u : unlisted) ADD_FAILURE() << u << ": component type not in the reference table";
    for (const auto& [type, refs] : kTable) {
        const engine::TypeInfo* info = engine::Registry::instance().find(type);
        // The rest of the loop reads the type's fields through this pointer, so an unregistered
        // type is reported and skipped.
        if (!info) {
            ADD_FAILURE() << type << ": in the table but not registered";
            continue;
        }
        // Whether a field is required makes no difference here; being in either list counts as
        // decided.
        std::set<std::string> decided(refs.required.begin(), refs.required.end());
        decided.insert(refs.not_required.begin(), refs.not_required.end());
        for (const std::string& f : decided) {
            // Catches names that have gone stale: a field that was renamed or removed is not
            // found, and one that is no longer an object, component or template reference fails
            // the second half of the condition.
            const engine::FieldInfo* fi = info->field(f);
            EXPECT_TRUE(fi && is_reference(fi->type)) << type << "." << f << ": not a reference field of the type";
        }
        // The opposite direction: a reference field that the type registers but neither list
        // names. Adding an object field to "Image", whose entry is {}, would fail here until the
        // field is listed.
        for (const engine::FieldInfo& f : info->fields())
            if (is_reference(f.type) && !decided.count(f.name))
                ADD_FAILURE() << type << "." << f.name << ": a reference field; list it as required or not";
    }
}

// Judges the unset fields in two passes. Findings that match a pending entry are collected instead
// of failing, then the pending list itself is checked, so that an entry cannot outlive its reason.
TEST_F(ContentReferences, EveryRequiredReferenceIsSetInTheShippedScenesAndTemplates) {
    walk_all();
    std::set<std::pair<std::string, std::string>> still_pending;
    for (const Finding& f : unset) {
        if (pending(f.type, f.field)) {
            // A set, because one pending field may be unset on many objects and only the fact that
            // it still occurs matters.
            still_pending.insert({f.type, f.field});
            continue;
        }
        ADD_FAILURE() << f.where << " is not set";
    }
    for (const Pending& p : kPending) {
        // An entry that excused no finding in this run is out of date and must go, or it would
        // hide the same field if it became unset again.
        EXPECT_TRUE(still_pending.count({p.type, p.field}))
            << p.type << "." << p.field << " is set everywhere now: take it off the pending list";
        // Tells apart the two reasons why an entry excused nothing. If the field was filled in,
        // only the check above fails; if no scene or template has the type any more, both fail.
        EXPECT_TRUE(used.count(p.type)) << p.type << ": pending, but no shipped content uses it";
    }
}

TEST_F(ContentReferences, AnUnsetReferenceIsReportedWithFileObjectComponentAndField) {
    // The document is added in memory, after the constructor has gathered the instances, so an
    // instance placed in it would not be in those lists. This one has none. Its Button has neither
    // a target nor a driver beside it.
    content.files["scenes/broken.json"] =
        json::parse(R"({"objects":[{"name":"panel","children":[{"name":"ok","components":[{"type":"Button"}]}]}]})");
    walk_all();
    std::vector<std::string> broken;
    // Findings from the shipped content are left out, so this test judges only the report and does
    // not fail along with the one above.
    for (const Finding& f : unset)
        if (f.where.rfind("scenes/broken.json", 0) == 0) broken.push_back(f.where);
    // Exactly one finding is expected. The path starts with a slash because a top-level object has
    // an empty parent, which gives "/panel" and then "/panel/ok". The Button's "badge" is unset as
    // well but not required, so it must not appear.
    EXPECT_EQ(broken, std::vector<std::string>{"scenes/broken.json /panel/ok Button.target"});
}

}  // namespace
}  // namespace content_test
