/*
 * Wires the platform services and the game's subsystems to the registry, the engine and the
 * console that the caller passes in. Type registration touches only the registry, while installing
 * services adds systems to the engine in the order of the calls. connect_input looks up the input
 * system that install_services put in the engine, so it has to run after it to have an effect. A
 * headless run installs the same services and differs only in where input frames come from and
 * where sound goes.
 */
#include "app/modules.h"

#include "app/gamepad_driver.h"
#include "app/input_driver.h"
#include "app/level_command.h"
#include "app/options.h"
#include "game/audio/audio_module.h"
#include "game/core/core_module.h"
#include "game/demo/demo_module.h"
#include "game/enemies/enemies_module.h"
#include "game/enemies/movement/movement_module.h"
#include "game/enemies/vehicles/vehicles_module.h"
#include "game/level/level_module.h"
#include "game/localisation/localisation_module.h"
#include "game/menus/menus_module.h"
#include "game/player/player_module.h"
#include "game/player/weapon/weapon_console.h"
#include "game/player/weapon/weapon_module.h"
#include "game/player/weapon/player_input.h"
#include "game/scenery/scenery_module.h"
#include "game/ui/ui_module.h"
#include "game/ads/ads_module.h"
#include "platform/ads/ads_console.h"
#include "platform/share/share_console.h"
#include "platform/anim/anim_module.h"
#include "platform/audio/audio_module.h"
#include "platform/input/input_system.h"
#include "platform/render/render_module.h"
#include "platform/ui/ui_module.h"
#include "platform/console/console.h"
#include "platform/core/registry.h"
#include "platform/nav/nav_module.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_module.h"

namespace app {

void register_all_types(engine::Registry& registry) {
    engine::physics::register_physics_types(registry);
    engine::register_nav_types(registry);
    engine::anim::register_anim_types(registry);
    engine::register_audio_types(registry);
    engine::render::register_render_types(registry);
    engine::ui::register_ui_types(registry);
    game::register_core_types(registry);
    game::register_level_types(registry);
    game::register_enemies_types(registry);
    game::register_enemies_movement_types(registry);
    game::register_enemies_vehicles_types(registry);
    game::register_player_types(registry);
    game::register_weapon_types(registry);
    game::register_game_audio_types(registry);
    game::register_ui_types(registry);
    game::register_scenery_types(registry);
    game::register_localisation_types(registry);
    game::register_menus_types(registry);
    game::register_demo_types(registry);
    game::register_ads_types(registry);
}

void install_services(engine::Engine& engine, const Options& options) {
    // Input comes first: every later system and component reads this frame's touches.
    auto& input = engine::input::install_input(engine);
    // HeadlessInputFrames is added here, ahead of physics and the rest, so it keeps input's place
    // in the system order. It works on the input system's own touch and pad state, the same state
    // that connect_input hands to the game.
    if (options.headless) {
        input.set_fed_by_window(true);
        engine.add_system(std::make_unique<HeadlessInputFrames>(input.state(), input.pad()));
    }
    engine::physics::install_physics(engine);
    engine::install_nav(engine);
    engine::anim::install_anim(engine);
    engine::audio::AudioOptions audio;
    // Only the output kind changes. The audio service is still installed without a window, so the
    // engine has the same set of services in both kinds of run.
    if (options.headless) audio.output = engine::audio::OutputKind::Silent;
    engine::install_audio(engine, audio);
    engine::render::install_render(engine);
    engine::ui::install_ui(engine);
}

void connect_input(const engine::Engine& engine) {
    // Without an input system nothing is attached and no error is raised. The game receives
    // addresses, not copies, so the state has to outlive every read through them.
    if (auto* in = engine.system<engine::input::InputSystem>()) {
        game::player_input::attach(&in->state());
        game::player_input::attach_pad(&in->pad());
    }
}

void add_console_commands(engine::Console& console) {
    add_level_command(console);
    game::add_weapon_commands(console);
    add_input_commands(console);
    add_pad_commands(console);
    engine::ads::add_ads_commands(console);
    engine::share::add_share_commands(console);
}

}  // namespace app
