// Typed keys, defaults, type replacement and persistence of the settings store.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "store_test_util.h"

using engine::log::Capture;
using engine::log::Level;
using engine::store::KeyInfo;
using engine::store::SettingsStore;
using engine::store::Value;
using engine::store::ValueType;
using store_test::TempDir;

namespace {

// gtest builds a new fixture for each test, so each starts with its own empty directory. Stores
// are locals of the test body and are therefore closed before tmp removes the files.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { engine::log::set_stderr_enabled(false); }
    TempDir tmp;
};

TEST_F(SettingsStoreTest, MissingKeysYieldZeroOrDefault) {
    SettingsStore store(tmp.dir);
    ASSERT_TRUE(store.persistent());
    EXPECT_EQ(store.path(), tmp.file());
    EXPECT_FALSE(store.has_key("total_coins"));
    EXPECT_EQ(store.get_int("total_coins"), 0);
    EXPECT_EQ(store.get_int("total_coins", 10), 10);
    EXPECT_EQ(store.get_float("sen_value"), 0.0f);
    EXPECT_EQ(store.get_float("sen_value", 0.5f), 0.5f);
    EXPECT_EQ(store.get_string("Music"), "");
    EXPECT_EQ(store.get_string("Music", "no"), "no");
    // The optional tells a missing key from a stored zero or empty string, which get_int and
    // get_string without a default cannot do.
    EXPECT_FALSE(store.get("Music").has_value());
    // The reads above must not have created the keys they asked for.
    EXPECT_TRUE(store.keys().empty());
}

TEST_F(SettingsStoreTest, EachKeyKeepsItsType) {
    SettingsStore store(tmp.dir);
    store.set_int("total_coins", 10);
    store.set_float("sen_value", 0.5f);
    store.set_string("Music", "yes");

    // A read of another type than stored yields the default, never a conversion.
    struct Case {
        const char* key;
        int as_int;
        float as_float;
        std::string as_string;
    };
    // The fallbacks -1, -1.0f and "fb" differ from the stored values, so a result shows which of
    // the two came back. For sen_value, holding 0.5f, the int read gives -1, the float read 0.5f
    // and the string read "fb".
    for (const Case& c : {Case{"total_coins", 10, -1.0f, "fb"}, Case{"sen_value", -1, 0.5f, "fb"},
                          Case{"Music", -1, -1.0f, "yes"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store.has_key(c.key));
        EXPECT_EQ(store.get_int(c.key, -1), c.as_int);
        EXPECT_EQ(store.get_float(c.key, -1.0f), c.as_float);
        EXPECT_EQ(store.get_string(c.key, "fb"), c.as_string);
    }
    EXPECT_EQ(store.get_int("sen_value"), 0);
    EXPECT_EQ(store.get_float("Music"), 0.0f);
    EXPECT_EQ(store.get_string("total_coins"), "");
}

// Three mismatched reads give one warning, although the last asks for a different type than the
// first two: the limit is per key, not per pair of key and type.
TEST_F(SettingsStoreTest, ReadOfAnotherTypeWarnsOncePerKey) {
    SettingsStore store(tmp.dir);
    store.set_string("Music", "yes");
    Capture capture;
    store.get_int("Music");
    store.get_int("Music");
    store.get_float("Music");
    EXPECT_EQ(capture.count(Level::Warning, "\"Music\" holds string, read as int"), 1);
    // Counts warnings of whatever text, so a second one worded differently would fail here.
    EXPECT_EQ(capture.count(Level::Warning), 1);
}

TEST_F(SettingsStoreTest, SetOfAnotherTypeReplacesTheKey) {
    {
        SettingsStore store(tmp.dir);
        store.set_int("k", 7);
        store.set_string("k", "seven");
        EXPECT_EQ(store.get_int("k", -1), -1);
        EXPECT_EQ(store.get_string("k"), "seven");
        store.set_float("k", 7.5f);
        EXPECT_EQ(store.get_string("k", "none"), "none");
        EXPECT_EQ(store.get_float("k"), 7.5f);
        // Three sets with three types must leave one entry, not one for each type.
        ASSERT_EQ(store.keys().size(), 1u);
        EXPECT_EQ(store.keys()[0].type(), ValueType::Float);
    }
    // Opened after the block has closed the first store, so this shows that the replaced types are
    // gone from the file as well as from memory.
    SettingsStore reopened(tmp.dir);
    EXPECT_EQ(reopened.get_float("k"), 7.5f);
    EXPECT_EQ(reopened.get_int("k", -1), -1);
    EXPECT_EQ(reopened.keys().size(), 1u);
}

TEST_F(SettingsStoreTest, ValuesSurviveReopen) {
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float inf = std::numeric_limits<float>::infinity();
    {
        SettingsStore store(tmp.dir);
        store.set_int("zero", 0);
        store.set_int("min", std::numeric_limits<int>::min());
        store.set_int("max", std::numeric_limits<int>::max());
        // 0.1f has no exact binary form, so the exact comparison after the reopen passes only if
        // the same float comes back, without rounding through text on the way.
        store.set_float("sen_value", 0.1f);
        store.set_float("tiny", tiny);
        store.set_float("inf", -inf);
        store.set_float("neg_zero", -0.0f);
        store.set_string("empty", "");
        store.set_string("long", std::string(100000, 'x'));
    }
    SettingsStore store(tmp.dir);
    EXPECT_TRUE(store.has_key("zero"));
    // The default of 5 differs from the stored 0, so a zero that was dropped as if unset would
    // show up.
    EXPECT_EQ(store.get_int("zero", 5), 0);
    EXPECT_EQ(store.get_int("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.get_int("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.get_float("sen_value"), 0.1f);
    EXPECT_EQ(store.get_float("tiny"), tiny);
    EXPECT_EQ(store.get_float("inf"), -inf);
    // -0.0f == 0.0f is true, so the sign bit is checked instead. The default of 1.0f is positive,
    // so a lost key fails too.
    EXPECT_TRUE(std::signbit(store.get_float("neg_zero", 1.0f)));
    EXPECT_TRUE(store.has_key("empty"));
    EXPECT_EQ(store.get_string("empty", "fb"), "");
    EXPECT_EQ(store.get_string("long"), std::string(100000, 'x'));
}

TEST_F(SettingsStoreTest, AwkwardKeysAndValuesRoundTrip) {
    // Quotes and SQL fragments must be kept as plain text. The empty string is a key like the
    // others, and the NUL key is given its length of 10 because a bare literal would stop at
    // "nul".
    const std::string keys[] = {
        "weapon_1_damage",
        "it's",
        "say \"hi\"",
        "a; DROP TABLE settings; --",
        "') OR 1=1; --",
        "Ünïcødé ключ 鍵 مفتاح 🔑",
        "",
        std::string("nul\0inside", 10),
        "back\\slash\nnew line\ttab",
        "%s%n%d",
    };
    {
        SettingsStore store(tmp.dir);
        for (const auto& k : keys) store.set_string(k, "value of " + k);
        store.set_string("payload", "x'); DELETE FROM settings; --");
    }
    SettingsStore store(tmp.dir);
    // Ten keys and the payload make eleven; a smaller count would mean that two names had been
    // merged, for example by cutting one at its NUL.
    EXPECT_EQ(store.keys().size(), std::size(keys) + 1);
    for (const auto& k : keys) {
        SCOPED_TRACE(k);
        EXPECT_EQ(store.get_string(k), "value of " + k);
    }
    EXPECT_EQ(store.get_string("payload"), "x'); DELETE FROM settings; --");
    // Keys are case-sensitive.
    EXPECT_FALSE(store.has_key("Weapon_1_damage"));
}

TEST_F(SettingsStoreTest, KeysListsEveryKeySortedWithItsType) {
    SettingsStore store(tmp.dir);
    // Set in the order b, c, a and expected back as a, b, c, so the sorting cannot come from the
    // order of insertion.
    store.set_string("b", "x");
    store.set_int("c", 3);
    store.set_float("a", 1.5f);
    std::vector<KeyInfo> keys = store.keys();
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].name, "a");
    EXPECT_EQ(keys[0].value, Value(1.5f));
    EXPECT_EQ(keys[1].name, "b");
    EXPECT_EQ(keys[1].type(), ValueType::String);
    EXPECT_EQ(keys[2].name, "c");
    EXPECT_EQ(keys[2].value, Value(3));
    EXPECT_EQ(store.get("c"), Value(3));
}

TEST_F(SettingsStoreTest, NanIsRefusedAndTheOldValueKept) {
    {
        SettingsStore store(tmp.dir);
        store.set_float("sen_value", 0.5f);
        Capture capture;
        store.set_float("sen_value", std::nanf(""));
        // The generic set must refuse NaN just as set_float does, and since "other" had no earlier
        // value the key must not appear at all.
        store.set("other", Value(std::nanf("")));
        EXPECT_EQ(capture.count(Level::Error, "NaN"), 2);
        EXPECT_EQ(store.get_float("sen_value"), 0.5f);
        EXPECT_FALSE(store.has_key("other"));
    }
    // Checks the file too: the refused value must not have been written in place of 0.5f.
    SettingsStore store(tmp.dir);
    EXPECT_EQ(store.get_float("sen_value"), 0.5f);
}

TEST_F(SettingsStoreTest, InMemoryStoreWorksWithoutAFile) {
    SettingsStore store = SettingsStore::in_memory();
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(store.path().empty());
    store.set_int("total_coins", 10);
    // Setting an equal value again must be accepted and leave the key readable.
    store.set_int("total_coins", 10);
    EXPECT_EQ(store.get_int("total_coins"), 10);
    store.set_string("total_coins", "ten");
    EXPECT_EQ(store.get_string("total_coins"), "ten");
}

// The open file passes from a to b to c, with one write through each owner, and the last value, 3,
// must be in the file at the end. A moved-from store is not used again until it is assigned to.
TEST_F(SettingsStoreTest, MovedStoreKeepsItsFile) {
    SettingsStore a(tmp.dir);
    a.set_int("k", 1);
    SettingsStore b = std::move(a);
    b.set_int("k", 2);
    SettingsStore c = SettingsStore::in_memory();
    // Here the target already holds a live store, which the move assignment has to replace.
    c = std::move(b);
    c.set_int("k", 3);
    EXPECT_TRUE(c.persistent());
    c = SettingsStore::in_memory();  // closes the file
    // The right-hand store is constructed before the assignment, so without the line above it
    // would open the file while c still held it.
    c = SettingsStore(tmp.dir);
    EXPECT_EQ(c.get_int("k"), 3);
}

}  // namespace
