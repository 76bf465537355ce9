// Field and operation tables of the render components.
#include "platform/render/render_module.h"

#include "platform/core/registry.h"
#include "platform/render/render_components.h"
#include "platform/render/render_system.h"
#include "platform/render/tracer.h"
#include "platform/render/terrain_renderer.h"
#include "platform/core/engine.h"

namespace engine::render {

// Colours may also be spelt "color", and a few fields have the customary names
// game code uses ("main_texture", "tint_color", "ambient_color"): each is an
// alias of the field beside it.
void register_render_types(Registry& r) {
    // Each chain ties a text name to a member pointer, so the strings are what scene files depend
    // on: a C++ member can be renamed freely, but changing a string breaks the scenes that use it.
    // The component name is separate from the class name too, as "Camera" shows.
    r.component<CameraComponent>("Camera")
        .field("field_of_view", &CameraComponent::field_of_view)
        .field("near_clip_plane", &CameraComponent::near_clip_plane)
        .field("far_clip_plane", &CameraComponent::far_clip_plane)
        .field("depth", &CameraComponent::depth)
        .field("clear_flags", &CameraComponent::clear_flags)
        .field("background_colour", &CameraComponent::background_colour)
        .field("culling_mask", &CameraComponent::culling_mask)
        .field("viewport", &CameraComponent::viewport)
        .field("fog", &CameraComponent::fog)
        .field("draw_effects", &CameraComponent::draw_effects)
        .op("is_drawn", &CameraComponent::is_drawn);
    r.component<TerrainRenderer>("TerrainRenderer")
        .field("texture", &TerrainRenderer::texture)
        .field("uv_scale", &TerrainRenderer::uv_scale)
        .field("colour", &TerrainRenderer::colour)
        .field("steep_colour", &TerrainRenderer::steep_colour)
        .field("receive_shadows", &TerrainRenderer::receive_shadows)
        .field("hidden_below", &TerrainRenderer::hidden_below);
    // No change notice is needed for model and texture: MeshRenderer::emit compares both with what
    // it last loaded, so a write here shows up at the next emit. Aliases share one member, so if
    // both spellings are set, the later write wins.
    r.component<MeshRenderer>("MeshRenderer")
        .field("model", &MeshRenderer::model)
        .field("texture", &MeshRenderer::texture)
        .field("main_texture", &MeshRenderer::texture)
        .field("texture_material", &MeshRenderer::texture_material)
        .field("colour", &MeshRenderer::colour)
        .field("color", &MeshRenderer::colour)
        .field("tint", &MeshRenderer::tint)
        .field("tint_color", &MeshRenderer::tint)
        .field("cast_shadows", &MeshRenderer::cast_shadows)
        .field("receive_shadows", &MeshRenderer::receive_shadows)
        .field("spawn_parts", &MeshRenderer::spawn_parts)
        .field("outline", &MeshRenderer::outline)
        .field("outline_height", &MeshRenderer::outline_height)
        .op("set_texture", &MeshRenderer::set_texture)
        .op("set_colour", &MeshRenderer::set_colour);
    // This shadows switch belongs to the light; RenderSettings has a separate field of the same
    // name.
    r.component<LightComponent>("Light")
        .field("colour", &LightComponent::colour)
        .field("color", &LightComponent::colour)
        .field("intensity", &LightComponent::intensity)
        .field("shadows", &LightComponent::shadows);
    // Several of these components may exist in a scene; RenderSettings::current returns one that
    // is enabled.
    r.component<RenderSettings>("RenderSettings")
        .field("fog", &RenderSettings::fog)
        .field("fog_colour", &RenderSettings::fog_colour)
        .field("fog_color", &RenderSettings::fog_colour)
        .field("fog_density", &RenderSettings::fog_density)
        .field("ambient_light", &RenderSettings::ambient_light)
        .field("ambient_color", &RenderSettings::ambient_light)
        .field("skybox", &RenderSettings::skybox)
        .field("sky_top", &RenderSettings::sky_top)
        .field("sky_horizon", &RenderSettings::sky_horizon)
        .field("sky_bottom", &RenderSettings::sky_bottom)
        .field("shadows", &RenderSettings::shadows)
        .field("shadow_distance", &RenderSettings::shadow_distance);
    // is_playing is bound to a getter, as the flag behind it is private and changes through play,
    // stop and the bursts themselves. Calling play during a repeating effect bursts at once and
    // restarts the interval.
    r.component<ParticleEffect>("ParticleEffect")
        .field("effect", &ParticleEffect::effect)
        .field("play_on_awake", &ParticleEffect::play_on_awake)
        .field("scale", &ParticleEffect::scale)
        .field("repeat_interval", &ParticleEffect::repeat_interval)
        .property("is_playing", &ParticleEffect::is_playing)
        .op("play", &ParticleEffect::play)
        .op("stop", &ParticleEffect::stop);
    // set_colour writes the same member as the two colour fields, so either route has the same
    // result.
    r.component<BillboardComponent>("Billboard")
        .field("size", &BillboardComponent::size)
        .field("colour", &BillboardComponent::colour)
        .field("color", &BillboardComponent::colour)
        .field("border", &BillboardComponent::border)
        .op("set_colour", &BillboardComponent::set_colour);
    // set_fill clamps to 0..1, while the fill field stores the number as given: 1.4 becomes 1
    // through the operation and stays 1.4 through the field.
    r.component<HealthBar>("HealthBar")
        .field("fill", &HealthBar::fill)
        .field("offset", &HealthBar::offset)
        .field("size", &HealthBar::size)
        .field("fill_colour", &HealthBar::fill_colour)
        .field("back_colour", &HealthBar::back_colour)
        .op("set_fill", &HealthBar::set_fill);
    r.component<Tracer>("Tracer")
        .field("length", &Tracer::length)
        .field("width", &Tracer::width)
        .field("min_pixels", &Tracer::min_pixels)
        .field("colour", &Tracer::colour)
        .field("color", &Tracer::colour)
        .field("flash", &Tracer::flash)
        .field("flash_scale", &Tracer::flash_scale);
}

// Call this before scene objects are enabled. The components look for the system in on_enable and
// do not try again, so one enabled earlier stays unlisted until it is next enabled.
RenderSystem& install_render(Engine& engine) {
    // Makes repeated calls harmless: a second system would start without the components already
    // signed in to the first.
    if (auto* existing = engine.system<RenderSystem>()) return *existing;
    // The engine takes ownership through the unique_ptr; callers get a reference and must not
    // delete it.
    return engine.add_system(std::make_unique<RenderSystem>(engine));
}

}  // namespace engine::render
