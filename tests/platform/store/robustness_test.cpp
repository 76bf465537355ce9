// A seeded stream of random operations with awkward keys and values, checked
// against a plain map, with the store reopened now and then: the store and
// the model must agree at every step and after every reopen.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <map>
#include <random>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::store::SettingsStore;
using engine::store::Value;

namespace {

// Compares floats by bits so that -0.0 and 0.0 are told apart.
bool same(const Value& a, const Value& b) {
    // Different alternatives mean different stored types; returning here also keeps the std::get
    // calls below from throwing.
    if (a.index() != b.index()) return false;
    // Index 1 is the float alternative; index 0 is int and index 2 is string, as the typed reads
    // in the random test rely on.
    if (a.index() == 1) {
        float x = std::get<float>(a), y = std::get<float>(b);
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    return a == b;
}

// Holds a reference to the caller's generator, so that generator must outlive it, and its draws
// are interleaved with the caller's in one repeatable stream.
class RandomText {
public:
    explicit RandomText(std::mt19937& rng) : rng_(rng) {}
    std::string operator()(size_t max_len) {
        // The NUL piece is built by length, because a plain "\0" literal would convert to an empty
        // string. The multi-byte characters are appended whole, while "\xff" is not valid UTF-8 on
        // its own.
        static const std::string pieces[] = {
            "a", "Z",  "'", "\"",  ";", "--", "%", "\\", " ", "\n", std::string(1, '\0'),
            "é", "鍵", "🔑", "\xff"};
        std::string s;
        // Counts pieces, not bytes: twelve key emoji make 48 bytes. A draw of 0 gives the empty
        // string, which is used as a key and as a value too.
        size_t len = std::uniform_int_distribution<size_t>(0, max_len)(rng_);
        for (size_t i = 0; i < len; ++i)
            s += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(rng_)];
        return s;
    }

private:
    std::mt19937& rng_;
};

// One call in four picks a special value. NaN is absent from the list because the store refuses
// it, so a model holding one would disagree with the store.
float random_float(std::mt19937& rng) {
    static const float specials[] = {0.0f,
                                     -0.0f,
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(),
                                     std::numeric_limits<float>::denorm_min(),
                                     std::numeric_limits<float>::max(),
                                     0.1f};
    if (rng() % 4 == 0) return specials[rng() % std::size(specials)];
    return std::uniform_real_distribution<float>(-1e6f, 1e6f)(rng);
}

// Walks the store's keys and the map in step, which works only while keys() sorts names the way
// std::string compares them. The fatal assertions return from this helper alone, so a caller that
// must stop has to check for them.
void expect_agrees(const SettingsStore& store, const std::map<std::string, Value>& model) {
    auto keys = store.keys();
    // The equal size keeps the iterator from running past the end of the model in the loop.
    ASSERT_EQ(keys.size(), model.size());
    auto it = model.begin();
    for (const auto& k : keys) {
        ASSERT_EQ(k.name, it->first);
        ASSERT_TRUE(same(k.value, it->second)) << k.name;
        ++it;
    }
}

TEST(SettingsStoreRobustness, RandomOperationsMatchAModel) {
    engine::log::set_stderr_enabled(false);
    // Declared before the store, so that the store is destroyed, and its file closed, before the
    // directory is removed, even when an assertion returns early.
    store_test::TempDir tmp;
    std::mt19937 rng(20240611);
    RandomText text(rng);
    std::vector<std::string> pool;
    // Sixty keys for 4000 steps is about 67 steps per key, so keys are overwritten, change type
    // and are read back often. Duplicate texts in the pool do no harm, since the model is keyed by
    // content.
    for (int i = 0; i < 60; ++i) pool.push_back(text(12));

    std::map<std::string, Value> model;
    auto store = std::make_unique<SettingsStore>(tmp.dir);
    for (int step = 0; step < 4000; ++step) {
        const std::string& key = pool[rng() % pool.size()];
        auto found = model.find(key);
        switch (rng() % 8) {
            case 0: {
                int v = static_cast<int>(rng());
                store->set_int(key, v);
                model[key] = v;
                break;
            }
            case 1: {
                float v = random_float(rng);
                store->set_float(key, v);
                model[key] = v;
                break;
            }
            case 2: {
                std::string v = text(40);
                store->set_string(key, v);
                model[key] = v;
                break;
            }
            case 3: {
                // The stored number is expected only if the model holds an int here; a missing key
                // or another type must give the default, so a key holding "x" reads as -7.
                int expected = found != model.end() && found->second.index() == 0
                                   ? std::get<int>(found->second)
                                   : -7;
                ASSERT_EQ(store->get_int(key, -7), expected) << "step " << step;
                break;
            }
            case 4: {
                float expected = found != model.end() && found->second.index() == 1
                                     ? std::get<float>(found->second)
                                     : -7.0f;
                float got = store->get_float(key, -7.0f);
                ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << "step " << step;
                break;
            }
            case 5: {
                std::string expected = found != model.end() && found->second.index() == 2
                                           ? std::get<std::string>(found->second)
                                           : "none";
                ASSERT_EQ(store->get_string(key, "none"), expected) << "step " << step;
                break;
            }
            case 6: ASSERT_EQ(store->has_key(key), found != model.end()); break;
            default:
                // Reached on one draw in eight and then one in forty, so about one step in 320
                // reopens the store, some twelve times in a run.
                if (rng() % 40 == 0) {
                    // The old store has to go first: assigning directly would construct the new
                    // one while the old one still had the file open.
                    store.reset();
                    store = std::make_unique<SettingsStore>(tmp.dir);
                    ASSERT_NO_FATAL_FAILURE(expect_agrees(*store, model)) << "step " << step;
                }
                break;
        }
    }
    store.reset();
    SettingsStore reopened(tmp.dir);
    expect_agrees(reopened, model);
}

// Damaged copies of a real store file, one random mutation set per seed: an
// open never crashes, and it either reads the file or moves it aside; after
// that the store works and keeps a value across a reopen.
TEST(SettingsStoreRobustness, DamagedFilesNeverBreakTheStore) {
    engine::log::set_stderr_enabled(false);
    store_test::TempDir source;
    {
        SettingsStore store(source.dir);
        for (int i = 0; i < 200; ++i) {
            std::string key = "key_" + std::to_string(i);
            // The three types take turns. String lengths are i % 50, so key_50 holds an empty
            // string.
            if (i % 3 == 0) store.set_int(key, i);
            if (i % 3 == 1) store.set_float(key, i * 0.5f);
            if (i % 3 == 2) store.set_string(key, std::string(i % 50, 's'));
        }
    }
    // Read after the block above has closed the store, so the bytes are those of a finished file.
    const std::string original = store_test::read_file(source.file());
    int moved = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        std::string bytes = original;
        int flips = 1 + static_cast<int>(rng() % 20);
        // Each round overwrites one byte at a random offset; it may hit the same offset twice or
        // write the value already there, so a copy can end up with less damage than the count
        // suggests.
        for (int i = 0; i < flips; ++i) bytes[rng() % bytes.size()] = static_cast<char>(rng());
        // One seed in five or so also cuts the file to a shorter length, possibly to zero bytes.
        if (rng() % 5 == 0) bytes.resize(rng() % bytes.size());
        store_test::TempDir tmp;
        store_test::write_file(tmp.file(), bytes);
        {
            SettingsStore store(tmp.dir);
            ASSERT_TRUE(store.persistent());
            if (!store.moved_aside_to().empty()) ++moved;
            store.set_string("probe", "ok");
        }
        SettingsStore again(tmp.dir);
        EXPECT_EQ(again.get_string("probe"), "ok");
        // The file left by the first open must be readable as it stands, whether it was kept or
        // replaced.
        EXPECT_TRUE(again.moved_aside_to().empty());
    }
    // Most damage is found; some lands in unused space and is harmless.
    EXPECT_GT(moved, 0);
}

}  // namespace
