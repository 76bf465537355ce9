// Graphics presets: the automatic choice from the renderer string, names, the
// table's order of cost, and the particle detail that the render system applies.
#include "platform/core/engine.h"
#include "platform/render/render_module.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer_presets.h"

#include <gtest/gtest.h>

using namespace engine::render;

TEST(GraphicsPresets, SoftwareRenderersGetMediumGraphicsCardsHigh) {
    struct Case { const char* renderer; GraphicsPreset preset; const char* reason; };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", GraphicsPreset::Medium, "software renderer llvmpipe"},
        {"softpipe", GraphicsPreset::Medium, "software renderer softpipe"},
        {"Software Rasterizer", GraphicsPreset::Medium, "software renderer Software Rasterizer"},
        {"SVGA3D; build: RELEASE; LLVM;", GraphicsPreset::High, "graphics card SVGA3D; build: RELEASE; LLVM;"},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", GraphicsPreset::High, "graphics card Mesa Intel(R) UHD Graphics 620 (KBL GT2)"},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", GraphicsPreset::High, "graphics card NVIDIA GeForce RTX 3060/PCIe/SSE2"},
        {"", GraphicsPreset::Medium, "unknown renderer"},
    };
    for (const Case& c : cases) {
        const PresetChoice got = choose_preset(c.renderer);
        EXPECT_EQ(got.preset, c.preset) << c.renderer;
        EXPECT_EQ(got.reason, c.reason);
    }
}

TEST(GraphicsPresets, NamesRoundTripAndCostRisesWithThePreset) {
    for (GraphicsPreset p : {GraphicsPreset::Low, GraphicsPreset::Medium, GraphicsPreset::High})
        EXPECT_EQ(preset_from_name(preset_name(p)), p);
    EXPECT_FALSE(preset_from_name("ultra"));
    EXPECT_FALSE(preset_from_name("High"));
    const GraphicsQuality low = quality_of(GraphicsPreset::Low), mid = quality_of(GraphicsPreset::Medium),
                          high = quality_of(GraphicsPreset::High);
    EXPECT_LT(low.render_scale, mid.render_scale);
    EXPECT_LE(low.particle_detail, mid.particle_detail);
    EXPECT_LE(mid.particle_detail, high.particle_detail);
    EXPECT_LE(mid.shadow_map_size, high.shadow_map_size);
    EXPECT_GT(high.shadow_map_size, 0);
    EXPECT_GT(high.msaa_samples, 1);
    EXPECT_EQ(low.msaa_samples, 0);
    // Layered buttons only where the GPU pays for them.
    EXPECT_FALSE(low.layered_buttons);
    EXPECT_FALSE(mid.layered_buttons);
    EXPECT_TRUE(high.layered_buttons);
    // The ground's texture lookup too.
    EXPECT_FALSE(low.ground_texture);
    EXPECT_FALSE(mid.ground_texture);
    EXPECT_TRUE(high.ground_texture);
}

TEST(GraphicsPresets, ParticleDetailThinsEffectsEvenly) {
    // The same seed at full and at half detail: half as many particles, and the
    // kept ones are the same as at full detail (the generator is not disturbed).
    ParticleSystem full(9), half(9);
    half.set_detail(0.5f);
    for (int i = 0; i < 10; ++i) {
        full.emit(Effect::Explosion, {0, 1, 0});
        half.emit(Effect::Explosion, {0, 1, 0});
    }
    EXPECT_EQ(half.alive(), full.alive() / 2);
    std::vector<ParticleQuad> a, b;
    full.collect(a);
    half.collect(b);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].position, a[1].position);  // every second spawn is kept
    half.set_detail(0.0f);
    EXPECT_FLOAT_EQ(half.detail(), 0.1f);  // never none at all: an effect always shows
}

TEST(GraphicsPresets, RenderSystemAppliesThePresetHeadless) {
    engine::EngineConfig cfg;
    cfg.headless = true;
    engine::Engine e(cfg);
    RenderSystem& rs = install_render(e);
    EXPECT_EQ(rs.graphics_preset(), GraphicsPreset::High);
    EXPECT_FLOAT_EQ(rs.particles().detail(), 1.0f);
    rs.set_graphics_preset(GraphicsPreset::Low);
    EXPECT_EQ(rs.graphics_preset(), GraphicsPreset::Low);
    EXPECT_FLOAT_EQ(rs.particles().detail(), quality_of(GraphicsPreset::Low).particle_detail);
}
