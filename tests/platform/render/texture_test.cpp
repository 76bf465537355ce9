#include "platform/render/particles.h"
#include "platform/render/texture_gen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace engine::render;

TEST(Textures, EveryRecipeMakesAnImage) {
    for (std::string_view name : generated_texture_names()) {
        auto t = generate_texture(name);
        ASSERT_TRUE(t) << name;
        EXPECT_FALSE(t->empty()) << name;
        EXPECT_EQ(t->rgba.size(), static_cast<size_t>(t->width) * t->height * 4) << name;
    }
    std::string err;
    EXPECT_FALSE(generate_texture("plaid", &err));
    EXPECT_NE(err.find("plaid"), std::string::npos);
}

TEST(Textures, CamouflageVariantsDifferAndRepeatExactly) {
    const auto& names = camouflage_variants();
    ASSERT_GE(names.size(), 4u);
    std::vector<TextureData> made;
    for (std::string_view n : names) made.push_back(*generate_texture(n));
    for (size_t i = 0; i < made.size(); ++i)
        for (size_t j = i + 1; j < made.size(); ++j) EXPECT_NE(made[i].rgba, made[j].rgba) << names[i] << " vs " << names[j];
    EXPECT_EQ(generate_texture(names[0])->rgba, made[0].rgba);  // deterministic
}

TEST(Textures, ScopeOverlayIsClearInsideAndBlackOutside) {
    const TextureData s = make_scope_overlay(256);
    EXPECT_FLOAT_EQ(s.pixel(0, 0).a, 1.0f);                     // corner: black
    EXPECT_LT(s.pixel(100, 100).a, 0.05f);                      // inside the lens, off the lines
    EXPECT_FLOAT_EQ(s.pixel(128, 20).a, 1.0f);                  // the upper post
}

// Mip levels are made on the CPU: the rounded mean of each 2x2 block, odd sides
// repeating their last texel, each side halved down to one texel.
TEST(Textures, MipLevelsAverageTwoByTwoBlocks) {
    struct Case {
        const char* what;
        std::vector<uint8_t> src;
        int w, h, channels;
        std::vector<uint8_t> want;
        int want_w, want_h;
    };
    const Case cases[] = {
        {"2x2 to 1x1, rounded", {0, 1, 1, 1}, 2, 2, 1, {1}, 1, 1},
        {"two channels kept apart", {0, 200, 4, 200, 8, 0, 12, 0}, 2, 2, 2, {6, 100}, 1, 1},
        {"odd width repeats its last column", {10, 20, 30, 10, 20, 30}, 3, 2, 1, {15}, 1, 1},
        {"a single row halves its width only", {0, 100, 200, 250}, 4, 1, 1, {50, 225}, 2, 1},
        {"one texel stays one texel", {77}, 1, 1, 1, {77}, 1, 1},
        {"4x2 to 2x1", {0, 0, 100, 100, 0, 0, 100, 100}, 4, 2, 1, {0, 100}, 2, 1},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        const auto got = engine::render::half_mip_level(c.src.data(), c.w, c.h, c.channels,
                                                        static_cast<size_t>(c.w * c.channels), w, h);
        EXPECT_EQ(got, c.want) << c.what;
        EXPECT_EQ(w, c.want_w) << c.what;
        EXPECT_EQ(h, c.want_h) << c.what;
    }
}

TEST(Textures, PngRoundTripAndBadFiles) {
    TextureData img(3, 2, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
    img.set_pixel(2, 1, glm::vec4(1, 0, 0, 1));
    const std::string path = (std::filesystem::temp_directory_path() / "longshot_texture_test.png").string();
    std::string err;
    ASSERT_TRUE(write_png(path, img, &err)) << err;
    auto back = load_image(path, &err);
    ASSERT_TRUE(back) << err;
    EXPECT_EQ(back->rgba, img.rgba);
    std::remove(path.c_str());

    EXPECT_FALSE(load_image("/nonexistent/none.png", &err));
    EXPECT_NE(err.find("/nonexistent/none.png"), std::string::npos);
    EXPECT_FALSE(write_png("/nonexistent/dir/x.png", img, &err));
    EXPECT_FALSE(write_png(path, TextureData(), &err));
}

TEST(Particles, EffectsSpawnAgeAndDie) {
    for (Effect e : {Effect::MuzzleFlash, Effect::Blood, Effect::Smoke, Effect::Explosion, Effect::Dust, Effect::Fire}) {
        ParticleSystem ps(3);
        ps.emit(e, {0, 1, 0}, {0, 0, 1});
        EXPECT_GT(ps.alive(), 0u) << effect_name(e);
        std::vector<ParticleQuad> quads;
        ps.collect(quads);
        EXPECT_EQ(quads.size(), ps.alive());
        for (int i = 0; i < 60 * 8; ++i) ps.update(1.0f / 60.0f);
        EXPECT_EQ(ps.alive(), 0u) << effect_name(e);
        EXPECT_EQ(effect_from_name(effect_name(e)), e);
    }
    EXPECT_FALSE(effect_from_name("confetti"));
}

TEST(Particles, AThinnedFireStillSmokes) {
    // A burning wreck repeats its puff; a preset that keeps 3 of 4 or 1 of 2
    // spawns must still leave both its flames and its smoke.
    for (float detail : {1.0f, 0.75f, 0.5f}) {
        ParticleSystem ps(4);
        ps.set_detail(detail);
        for (int i = 0; i < 20; ++i) {
            ps.emit(Effect::Fire, {0, 0, 0});
            ps.update(0.2f);
        }
        std::vector<ParticleQuad> quads;
        ps.collect(quads);
        int smoke = 0, glow = 0;
        for (const ParticleQuad& q : quads) {
            smoke += !q.additive && q.colour.r < 0.5f;
            glow += q.additive;
        }
        EXPECT_GT(smoke, 0) << detail;
        EXPECT_GT(glow, 0) << detail;
    }
}

TEST(Particles, SameSeedSameSmokeAndCapHolds) {
    ParticleSystem a(5), b(5);
    a.emit(Effect::Smoke, {0, 0, 0});
    b.emit(Effect::Smoke, {0, 0, 0});
    a.update(0.5f);
    b.update(0.5f);
    std::vector<ParticleQuad> qa, qb;
    a.collect(qa);
    b.collect(qb);
    ASSERT_EQ(qa.size(), qb.size());
    for (size_t i = 0; i < qa.size(); ++i) EXPECT_EQ(qa[i].position, qb[i].position);

    ParticleSystem capped(1, 20);
    for (int i = 0; i < 10; ++i) capped.emit(Effect::Explosion, {0, 0, 0});
    EXPECT_EQ(capped.alive(), 20u);
}
