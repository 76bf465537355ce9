#include "platform/render/particles.h"
#include "platform/render/texture_gen.h"
#include "platform/render/texture_maker.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace engine::render;

TEST(Textures, EveryRecipeMakesAnImage) {
    for (std::string_view name : generated_texture_names()) {
        auto t = generate_texture(name);
        ASSERT_TRUE(t) << name;
        EXPECT_FALSE(t->empty()) << name;
        // Four bytes per pixel. The cast comes first so that the whole product is computed in
        // size_t.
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
    // Starting j at i + 1 compares each pair once and never a variant with itself; four variants
    // make six pairs.
    for (size_t i = 0; i < made.size(); ++i)
        for (size_t j = i + 1; j < made.size(); ++j) EXPECT_NE(made[i].rgba, made[j].rgba) << names[i] << " vs " << names[j];
    EXPECT_EQ(generate_texture(names[0])->rgba, made[0].rgba);  // deterministic
}

TEST(Textures, ScopeOverlayIsClearInsideAndBlackOutside) {
    const TextureData s = make_scope_overlay(256);
    EXPECT_FLOAT_EQ(s.pixel(0, 0).a, 1.0f);                     // corner: black
    // The centre is at 128, so this point lies 28 pixels off on both axes, about 40 from the
    // middle.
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

// Prepared for upload: bottom row first, one channel for a picture that is only
// alpha over black or white, a level per halving, and the mean texel.
TEST(Textures, PreparedTexturesGoUpBottomRowFirstInTheChannelsTheyNeed) {
    TextureData rows(2, 2, glm::vec4(1, 0, 0, 1));
    rows.set_pixel(0, 1, glm::vec4(0, 0, 1, 1));
    rows.set_pixel(1, 1, glm::vec4(0, 0, 1, 1));
    const PreparedTexture colour = prepare_texture(rows);
    EXPECT_EQ(colour.coverage, Coverage::None);
    ASSERT_EQ(colour.levels.size(), 2u);
    EXPECT_EQ(colour.levels[0], (std::vector<uint8_t>{0, 0, 255, 255, 0, 0, 255, 255, 255, 0, 0, 255, 255, 0, 0, 255}));
    EXPECT_EQ(colour.levels[1], (std::vector<uint8_t>{128, 0, 128, 255}));
    EXPECT_NEAR(colour.mean.r, 0.5f, 1e-6f);

    TextureData shade(4, 1, glm::vec4(0, 0, 0, 0));
    shade.set_pixel(3, 0, glm::vec4(0, 0, 0, 1));
    const PreparedTexture alpha = prepare_texture(shade);
    EXPECT_EQ(alpha.coverage, Coverage::Black);
    EXPECT_EQ(alpha.channels(), 1);
    ASSERT_EQ(alpha.levels.size(), 3u);  // 4x1, 2x1, 1x1
    EXPECT_EQ(alpha.levels[0], (std::vector<uint8_t>{0, 0, 0, 255}));
    EXPECT_EQ(alpha.levels[2], (std::vector<uint8_t>{64}));

    TextureOptions flat;
    flat.mipmaps = false;
    EXPECT_EQ(prepare_texture(TextureData(8, 8, glm::vec4(1.0f)), flat).levels.size(), 1u);
    EXPECT_EQ(prepare_texture(TextureData(8, 8, glm::vec4(1.0f))).coverage, Coverage::White);
    const PreparedTexture none = prepare_texture(TextureData{});
    EXPECT_EQ(none.width, 1);
    EXPECT_EQ(none.levels[0], (std::vector<uint8_t>{255, 0, 255, 255}));  // magenta shows the fault
}

// Textures made on the worker are those made in place, each made once, whether
// the worker or the caller gets to it first; bad names give a magenta picture
// and an error naming them.
TEST(TextureMaker, MakesEachQueuedNameOnceAsIfMadeInPlace) {
    const std::vector<std::string> names = {"camo_woodland", "scope_overlay", "sky_day", "plaid", "file:../secret.png"};
    TextureMaker maker;
    for (const std::string& n : names) maker.queue(n);
    maker.queue("camo_woodland");  // already queued
    EXPECT_FALSE(maker.take("concrete"));  // never queued
    // The last one is asked for at once: made here unless the worker got to it.
    std::optional<MadeTexture> last = maker.take(names.back());
    ASSERT_TRUE(last);
    EXPECT_FALSE(maker.queued(names.back()));
    maker.wait_idle();
    auto finished = maker.take_finished();
    ASSERT_EQ(finished.size(), names.size() - 1);
    finished.emplace_back(names.back(), std::move(*last));
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(finished[i].first, names[i]);  // in the order queued
        const MadeTexture here = make_named_texture(names[i]);
        EXPECT_EQ(finished[i].second.texture.levels, here.texture.levels);
        EXPECT_EQ(finished[i].second.texture.options.repeat, here.texture.options.repeat);
        EXPECT_EQ(finished[i].second.error, here.error);
    }
    EXPECT_TRUE(finished[0].second.error.empty());
    EXPECT_FALSE(finished[2].second.texture.options.repeat);  // a sky is clamped
    EXPECT_NE(finished[3].second.error.find("plaid"), std::string::npos);
    EXPECT_NE(finished[4].second.error.find("must stay under assets/"), std::string::npos);
    const std::vector<uint8_t>& bad = finished[3].second.texture.levels[0];
    EXPECT_EQ(std::vector<uint8_t>(bad.begin(), bad.begin() + 4), (std::vector<uint8_t>{255, 0, 255, 255}));
    EXPECT_TRUE(maker.take_finished().empty());
    // The worker ended with its work; the next name starts one again.
    maker.queue("concrete");
    maker.wait_idle();
    finished = maker.take_finished();
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0].second.texture.levels, make_named_texture("concrete").texture.levels);
}

// A maker dropped with work queued (a level left as it loads) stops after the
// texture in hand.
TEST(TextureMaker, StopsWithWorkStillQueued) {
    auto maker = std::make_unique<TextureMaker>();
    for (std::string_view n : generated_texture_names()) maker->queue(std::string(n));
    maker.reset();
    SUCCEED();
}

TEST(Textures, PngRoundTripAndBadFiles) {
    // Width and height differ, and the one red pixel is in the last corner, so swapped axes or
    // flipped rows would change the bytes.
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
    // This path was writable above, so here the empty image itself is what gets refused.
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
    // The second constructor argument is the cap. Ten explosions must reach 20 and stay there, so
    // the count is compared exactly.
    for (int i = 0; i < 10; ++i) capped.emit(Effect::Explosion, {0, 0, 0});
    EXPECT_EQ(capped.alive(), 20u);
}
