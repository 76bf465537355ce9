// Clips: decoding the committed sounds to the lengths and headers clips.json lists, the
// cache, and what missing, broken or unsafe clip names give.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio/audio_device.h"
#include "platform/audio/clip_cache.h"
#include "platform/audio/clip_decoder.h"
#include "platform/log/log.h"
#include "test_clips.h"

namespace engine::audio {
namespace {

namespace fs = std::filesystem;
using engine::log::Level;

// Has no trailing slash, unlike a ready prefix: paths built from it add their own "/".
const std::string kSounds = std::string(LONGSHOT_ASSETS_DIR) + "/sounds";

// Gives each test an empty scratch folder and its own log capture. gtest builds a new fixture
// object for each test, so files and warning counts do not carry over from one test to the next.
class ClipTest : public ::testing::Test {
protected:
    ClipTest() {
        engine::log::set_stderr_enabled(false);
        // The process id keeps test processes running side by side out of each other's folder.
        // Tests within one process share the path, so the destructor has to empty it for the next
        // one.
        dir = fs::temp_directory_path() / ("longshot_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    ~ClipTest() override { fs::remove_all(dir); }
    fs::path dir;
    // Members are built before the constructor body runs, so the capture is already recording when
    // a test starts.
    engine::log::Capture log;
};

TEST_F(ClipTest, CommittedClipsDecodeToTheirListedLengths) {
    std::ifstream in(kSounds + "/clips.json");
    ASSERT_TRUE(in) << "clips.json missing";
    nlohmann::json list = nlohmann::json::parse(in);
    ASSERT_TRUE(list.contains("clips"));
    // Guards against a list that parses but is nearly empty, for which the loop below would prove
    // little.
    ASSERT_GT(list["clips"].size(), 50u);
    ClipCache cache(kSounds);
    for (const auto& entry : list["clips"]) {
        std::string name = entry.at("name");
        SCOPED_TRACE(name);
        EXPECT_EQ(entry.at("file").get<std::string>(), name + ".ogg");
        ClipPtr clip = cache.get(name);
        ASSERT_FALSE(clip->is_empty());
        EXPECT_EQ(clip->channels(), 1);
        // The listed length may be off by up to 2 ms. The frame count further down has to match
        // exactly.
        EXPECT_NEAR(clip->length(), entry.at("length").get<double>(), 0.002);
        // The listed header, which the game makes the clip from, is the file's.
        ClipPtr whole = decode_clip_file(kSounds + "/" + name + ".ogg", name);
        // The file is decoded directly, past the cache, because the cache may have taken its
        // clip's header from the very list being tested.
        ASSERT_NE(whole, nullptr);
        // A missing key reads as 0 and fails the comparison with a clear message instead of
        // throwing. The typed zeros on the next lines also choose the type read, so large counts
        // are not narrowed to int.
        EXPECT_EQ(entry.value("rate", 0), whole->sample_rate());
        EXPECT_EQ(entry.value("channels", 0), whole->channels());
        EXPECT_EQ(entry.value("frames", int64_t{0}), whole->frames());
        // The size has to be right because a listed header is used only when its byte count
        // matches the file.
        EXPECT_EQ(entry.value("bytes", uintmax_t{0}), fs::file_size(kSounds + "/" + name + ".ogg"));
        if (entry.at("kind") == "voice") {
            EXPECT_FALSE(entry.at("caption").get<std::string>().empty());
            EXPECT_EQ(clip->caption(), entry.at("caption").get<std::string>());
        } else {
            EXPECT_EQ(clip->caption(), "");
        }
    }
    EXPECT_EQ(log.count(Level::Warning), 0);
}

// A clip from a file is opened from its header only; its length must be exactly
// the decoded one (the game times voice lines, blasts and bodies by it) and its
// samples, decoded when first asked for, exactly the file's.
TEST_F(ClipTest, CommittedClipsOpenFromTheirHeadersToTheirDecodedLengths) {
    ClipCache cache(kSounds);
    // Counted and checked after the loop, so that a folder without sounds cannot pass.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".ogg") continue;
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        ClipPtr opened = cache.get(name);
        // Has to come before samples() is called, since that call decodes. The lengths and
        // channels compared in between are therefore the header's values.
        EXPECT_FALSE(opened->decoded());
        ClipPtr whole = decode_clip_file(entry.path().string(), name);
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(opened->frames(), whole->frames());
        // Exact equality on purpose, without the 2 ms allowance given to the lengths listed in
        // clips.json.
        EXPECT_EQ(opened->length(), whole->length());
        EXPECT_EQ(opened->channels(), whole->channels());
        // The first call for the opened clip's samples decodes it, which is why decoded() turns
        // true on the next line.
        EXPECT_EQ(opened->samples(), whole->samples());
        EXPECT_TRUE(opened->decoded());
        ++files;
    }
    EXPECT_GT(files, 50);
    EXPECT_EQ(log.count(Level::Warning), 0);
}

// Without a card nothing is ever decoded: the sound times the same by its length.
// With one, the clips a scene asks for are decoded on a worker thread.
TEST_F(ClipTest, OnlyADeviceThatIsHeardDecodes) {
    // Both devices here are given the Silent kind. What makes the second one decode is the output
    // object handed to it, not the option.
    AudioDevice silent{testing::options(OutputKind::Silent, "", kSounds)};
    ClipPtr quiet = silent.clip("head_shot");
    Source s = silent.create_source();
    s.set_clip(quiet);
    s.play();
    // The clip is longer than 0.5 s, so after 0.1 s it must still be playing, though no sample has
    // been decoded.
    silent.update(0.1);
    EXPECT_TRUE(s.is_playing());
    EXPECT_FALSE(quiet->decoded());

    struct Card final : Output {
        std::string device_name() const override { return "test card"; }
        void render(const std::vector<Voice>&) override {}
        bool healthy() override { return true; }
    };
    AudioDevice heard{testing::options(OutputKind::Silent, "", kSounds), std::make_unique<Card>()};
    ClipPtr a = heard.clip("head_shot"), b = heard.clip("enemy_die_1");
    // Decoding runs on another thread, so reading decoded() without this wait would depend on
    // timing.
    heard.wait_for_decoding();
    EXPECT_TRUE(a->decoded());
    EXPECT_TRUE(b->decoded());
    EXPECT_FALSE(a->samples().empty());
}

// A deferred clip lasts what its header said whatever its body decodes to: cut
// or padded with silence, decoded once however many threads ask.
TEST(DeferredClip, DecodesOnceToTheHeadersLength) {
    // Atomic because the decode function may run on any of the asking threads.
    std::atomic<int> calls{0};
    auto make = [&](std::vector<int16_t> body) {
        // 500 frames at 1000 a second make 0.5 s. The body is captured by copy since the function
        // runs long after make has returned, while the counter is shared by reference.
        return Clip::deferred("c", 1000, 1, 500, [&calls, body] {
            ++calls;
            return body;
        });
    };
    ClipPtr short_body = make(std::vector<int16_t>(100, 7));
    ClipPtr long_body = make(std::vector<int16_t>(900, 7));
    EXPECT_DOUBLE_EQ(short_body->length(), 0.5);
    EXPECT_EQ(calls, 0);
    std::vector<std::thread> askers;
    // Four threads ask at the same moment for a clip not yet decoded. They are joined before the
    // counter is read, so a late second decode could not slip past the check.
    for (int i = 0; i < 4; ++i) askers.emplace_back([&] { short_body->samples(); });
    for (auto& t : askers) t.join();
    EXPECT_EQ(calls, 1);
    // The 100 samples of 7 fill indexes 0 to 99, and zeros fill 100 to 499. The 900-sample body is
    // cut to the same 500.
    ASSERT_EQ(short_body->samples().size(), 500u);
    EXPECT_EQ(short_body->samples()[99], 7);
    EXPECT_EQ(short_body->samples()[100], 0);
    EXPECT_EQ(long_body->samples().size(), 500u);
    // A rate of 0 gives no length to work out, so the clip is empty from the start and not
    // deferred.
    EXPECT_TRUE(Clip::deferred("bad", 0, 1, 500, [] { return std::vector<int16_t>{}; })->is_empty());
}

TEST_F(ClipTest, CacheDecodesOnceAndSharesTheClip) {
    ClipCache cache(kSounds);
    ClipPtr a = cache.get("ui_click");
    ClipPtr b = cache.get("ui_click");
    // Compares addresses: the second request must return the very same clip, and the cache then
    // holds one entry for two requests.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_GT(a->length(), 0.0);
}

TEST_F(ClipTest, MissingClipWarnsOnceAndIsEmpty) {
    AudioDevice device{testing::options(OutputKind::Silent, "", dir.string())};
    ClipPtr clip = device.clip("no_such_clip");
    // A missing clip is an empty object and not null, and it keeps the name asked for, so callers
    // can read its length or play it without a check.
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->is_empty());
    EXPECT_EQ(clip->length(), 0.0);
    EXPECT_EQ(clip->name(), "no_such_clip");
    // The result is dropped on purpose. This second request is there to show that the warning
    // count stays at 1.
    device.clip("no_such_clip");
    EXPECT_EQ(log.count(Level::Warning, "audio clip \"no_such_clip\" not found"), 1);

    Source s = device.create_source();
    s.set_clip(clip);
    s.play();
    s.play_one_shot(clip);
    EXPECT_FALSE(s.is_playing());
}

TEST_F(ClipTest, BrokenFileWarnsAndIsEmpty) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // cache looks for it.
    std::ofstream(dir / "broken.ogg") << "this is not a sound";
    ClipCache cache(dir.string());
    EXPECT_TRUE(cache.get("broken")->is_empty());
    EXPECT_EQ(log.count(Level::Warning, "could not be decoded"), 1);
    std::string error;
    // The two layers fail differently: the decoder returns null and fills in the error text, while
    // the cache turns the same failure into a warning and an empty clip.
    EXPECT_EQ(decode_clip_file((dir / "broken.ogg").string(), "broken", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(ClipTest, UnsafeNamesNeverReachTheFileSystem) {
    // Lies one level above the cache's folder, where "../secret" would lead if the name were
    // simply joined to the path.
    std::ofstream(dir / "secret.wav") << "x";
    ClipCache cache((dir / "sounds").string());
    for (const char* bad : {"../secret", "/etc/passwd", "a/b", "..", ".hidden", "", "name with space"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ClipCache::is_valid_name(bad));
        EXPECT_TRUE(cache.get(bad)->is_empty());
    }
    // One warning for each of the seven names, although each is both checked and asked for. The
    // wording shows that the name itself was refused, not that a file was looked for and missed.
    EXPECT_EQ(log.count(Level::Warning, "is not a plain file name"), 7);
    // A dot is allowed inside a name, as in "v1.2", but not at its start, as in ".hidden".
    for (const char* good : {"head_shot", "enemy_die_1", "music-menu", "v1.2"}) EXPECT_TRUE(ClipCache::is_valid_name(good));
}

TEST_F(ClipTest, AMalformedClipListWarnsAndLosesOnlyTheCaptions) {
    fs::copy_file(kSounds + "/head_shot.ogg", dir / "head_shot.ogg");
    std::ofstream(dir / "clips.json") << R"({"clips": [{"name": "head_shot", "caption": )";
    // The list is read while the cache is being built, since the warning is counted before any
    // clip is asked for. The file therefore has to be written first.
    ClipCache cache(dir.string());
    EXPECT_EQ(log.count(Level::Warning, "clips.json is malformed"), 1);
    ClipPtr clip = cache.get("head_shot");
    EXPECT_GT(clip->length(), 0.5);
    EXPECT_EQ(clip->caption(), "");
}

// clips.json's header stands for a file only at the size it was listed at: a
// file changed since, or a header that makes no sense, is read from the file.
TEST_F(ClipTest, AListedHeaderIsUsedOnlyForTheFileItDescribes) {
    fs::copy_file(kSounds + "/head_shot.ogg", dir / "head_shot.ogg");
    const auto bytes = fs::file_size(dir / "head_shot.ogg");
    // The true frame count, which the cache must fall back to in each row whose header it refuses.
    const int64_t real_frames = decode_clip_file((dir / "head_shot.ogg").string(), "head_shot")->frames();
    // The header is a piece of JSON pasted into the entry. The rows differ from the valid first
    // one in as little as a single byte of file size. The "too long" row claims 99999999 frames at
    // 8 a second, about 144 days.
    struct Case {
        const char* what;
        std::string header;
        int64_t frames;
    } cases[] = {
        {"listed at its size", R"("rate": 22050, "channels": 1, "frames": 1000, "bytes": )" + std::to_string(bytes), 1000},
        {"listed at another size", R"("rate": 22050, "channels": 1, "frames": 1000, "bytes": )" + std::to_string(bytes + 1),
         real_frames},
        {"no rate", R"("channels": 1, "frames": 1000, "bytes": )" + std::to_string(bytes), real_frames},
        {"a negative length", R"("rate": 22050, "channels": 1, "frames": -4, "bytes": )" + std::to_string(bytes), real_frames},
        {"too long to be a sound", R"("rate": 8, "channels": 1, "frames": 99999999, "bytes": )" + std::to_string(bytes),
         real_frames},
        {"text for numbers", R"("rate": "22050", "channels": 1, "frames": 1000, "bytes": )" + std::to_string(bytes),
         real_frames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir / "clips.json", std::ios::trunc)
            << R"({"clips": [{"name": "head_shot", "file": "head_shot.ogg", "caption": "Head shot!", )" << c.header
            << "}]}";
        // A new cache for each row, because the list is read when the cache is built. The cache is
        // a temporary and gone after this line, so the clip has to decode later without it.
        ClipPtr clip = ClipCache(dir.string()).get("head_shot");
        EXPECT_EQ(clip->frames(), c.frames);
        // A refused header does not cost the entry its caption, which is taken from the list in
        // every row.
        EXPECT_EQ(clip->caption(), "Head shot!");
        EXPECT_FALSE(clip->decoded());
        // Whatever the header, what plays lasts the clip's length.
        EXPECT_EQ(static_cast<int64_t>(clip->samples().size()), c.frames);
    }
    // Falling back to the file is silent, unlike a list that cannot be parsed at all.
    EXPECT_EQ(log.count(Level::Warning), 0);
}

TEST_F(ClipTest, WavFilesDecodeToo) {
    // A 0.25 s WAV written by hand: 44-byte header, 8 kHz mono 16-bit.
    const int rate = 8000, frames = 2000;
    std::ofstream f(dir / "beep.wav", std::ios::binary);
    // Both helpers write the bytes in the machine's own order, which is the order WAV expects on a
    // little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // With 2000 two-byte frames the data is 4000 bytes, and the RIFF size is 36 more, 4036,
    // because it leaves out its own first 8 bytes. The format fields say PCM, one channel, 8000
    // frames and 16000 bytes a second, 2 bytes a frame and 16 bits.
    f.write("RIFF", 4); u32(36 + frames * 2); f.write("WAVEfmt ", 8); u32(16); u16(1); u16(1);
    u32(rate); u32(rate * 2); u16(2); u16(16); f.write("data", 4); u32(frames * 2);
    // A square wave with a period of 16 samples, 500 Hz at this rate. The cast keeps the bit
    // pattern of -3000, so the file holds the signed value.
    for (int i = 0; i < frames; ++i) u16(uint16_t(i % 16 < 8 ? 3000 : -3000));
    // The stream would otherwise stay open to the end of the test, with data possibly still in its
    // buffer when the cache reads the file.
    f.close();
    ClipPtr clip = ClipCache(dir.string()).get("beep");
    EXPECT_EQ(clip->sample_rate(), rate);
    EXPECT_DOUBLE_EQ(clip->length(), 0.25);
}

// A rate of 0 or a count of 3 channels gives an empty clip. Three samples in two channels make one
// whole frame and the odd sample is dropped, so at 2 frames a second the clip lasts 0.5 s.
TEST(ClipMaking, BadShapesGiveEmptyClips) {
    EXPECT_TRUE(Clip::from_samples("x", 0, 1, {1, 2, 3})->is_empty());
    EXPECT_TRUE(Clip::from_samples("x", 44100, 3, {1, 2, 3})->is_empty());
    auto odd = Clip::from_samples("x", 2, 2, {1, 2, 3});
    EXPECT_EQ(odd->frames(), 1);
    EXPECT_DOUBLE_EQ(odd->length(), 0.5);
}

}  // namespace
}  // namespace engine::audio

namespace engine::audio {
namespace {

// A sound cut short (the first 30 % of a shipped one): libsndfile cannot tell its
// length. One warning naming the file, and a silent clip that plays nothing.
TEST_F(ClipTest, CutShortFileIsOneWarningAndASilentClip) {
    const std::string fixtures = std::string(LONGSHOT_TEST_DATA_DIR) + "/platform/audio/fixtures";
    ClipCache cache(fixtures);
    ClipPtr clip = cache.get("air_strike_cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->is_empty());
    // Counts lines of all levels, so the decoder may not add a message of its own to the cache's
    // warning.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, Level::Warning);
    // The whole text is compared here, not a fragment as in the other tests, so any change to its
    // wording has to be made here too.
    EXPECT_EQ(log.lines()[0].text, "audio clip \"air_strike_cut\" could not be decoded from " + fixtures +
                                       "/air_strike_cut.ogg: its length is unknown: the file is cut short or damaged; "
                                       "using an empty clip");
}

}  // namespace
}  // namespace engine::audio
