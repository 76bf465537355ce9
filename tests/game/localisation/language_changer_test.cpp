// Labels switching language: the first start, English to Arabic (shaped, and
// only for labels enabled afterwards), own-text labels switched on by a full
// list, a list with an empty entry, language 0, numbers without a table, keys
// outside the table, a label without a text widget, a broken table file; the
// tables as singletons; keys in scene files.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/localisation/Language_Changer.h"
#include "game/localisation/language_tables.h"
#include "game/localisation/localisation_module.h"
#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/ui_components.h"

namespace {

using game::Language_Changer;
using game::Word_is;

// "لعب" (play) and "اللغات" (languages), as the tables store them, and as they
// must be shown: joined forms, right to left.
const std::string arabic_play = "\u0644\u0639\u0628";
// The stored letters are lam, ain, beh. The shown string starts with final beh, then medial ain
// and initial lam, so both the order and the code points differ from the table's.
const std::string arabic_play_shown = "\uFE90\uFECC\uFEDF";
// Alef does not join to the letter after it, so the first lam takes its initial form and the
// closing teh stands in its isolated form.
const std::string arabic_languages_shown = "\uFE95\uFE8E\uFED0\uFEE0\uFEDF\uFE8D";

// Tests choose a language by writing "language_selected" to the store and then enabling a label,
// which is when a label looks the number up.
class LanguageChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::set_stderr_enabled(false);
        game::register_localisation_types(engine::Registry::instance());
        // Each test starts on the real tables. A test that needs other files calls start() again
        // with its own directory.
        start(LOCALISATION_ASSETS);
    }
    void start(const std::string& assets) {
        // The old engine is destroyed before the new one is built, so the two never exist
        // together. Object pointers taken before this call must not be used after it.
        eng.reset();
        engine::EngineConfig cfg;
        cfg.assets_dir = assets;
        eng = std::make_unique<engine::Engine>(cfg);
        // The store belongs to the fixture, so the chosen language is kept when the engine is
        // restarted.
        eng->set_store(&store);
    }
    /// A label with `scene_text`, not yet enabled; `configure` sets its fields.
    engine::GameObject* label(const std::string& scene_text, Word_is key, std::vector<std::string> extra = {},
                              bool with_text = true) {
        // The counter gives each label a name of its own within a test.
        engine::GameObject* o = eng->create_object("label_" + std::to_string(++made));
        // The object is switched off before its components are added. Otherwise the label could
        // translate itself before its key and own texts are set.
        o->set_active(false);
        if (with_text) o->add_component<engine::ui::Text>()->text = scene_text;
        auto* lc = o->add_component<Language_Changer>();
        lc->word_text_is = key;
        lc->extra_text = std::move(extra);
        return o;
    }
    // Needs a label with a Text component, so it cannot be used on one made with `with_text`
    // false.
    static std::string text(engine::GameObject* o) { return o->get_component<engine::ui::Text>()->text; }
    // Switching off first makes this count as a fresh enable even for a label already on screen,
    // so it is translated again.
    static void show(engine::GameObject* o) {
        o->set_active(false);
        o->set_active(true);
    }
    // Joins the error lines only, each with a line break at its end. An empty result means no
    // errors, and counting the breaks counts the errors.
    std::string errors() const {
        std::string out;
        for (const auto& l : capture.lines())
            if (l.level == engine::log::Level::Error) out += l.text + "\n";
        return out;
    }

    // Declared before the engine, so it is still capturing while the engine is destroyed.
    engine::log::Capture capture;
    // Members are destroyed in reverse order, so the store outlives the engine that holds a
    // pointer to it.
    engine::store::SettingsStore store = engine::store::SettingsStore::in_memory();
    std::unique_ptr<engine::Engine> eng;
    int made = 0;
};

TEST_F(LanguageChangerTest, BeforeAnyLanguageIsChosenLabelsKeepTheirSceneText) {
    engine::GameObject* play = label("Play now", Word_is::Play);
    show(play);
    EXPECT_EQ(text(play), "Play now");
    EXPECT_EQ(Language_Changer::language_number, 0);
    // Play's position in the tables is worked out even though language 0 has no table to look it
    // up in.
    EXPECT_EQ(play->get_component<Language_Changer>()->selected_text_count_is, 2);
    EXPECT_EQ(errors(), "");
}

TEST_F(LanguageChangerTest, EnglishThenArabicReachesOnlyLabelsEnabledAfterwards) {
    store.set_int("language_selected", 1);
    engine::GameObject* stays = label("-", Word_is::Play);
    // Stays switched off while the language is still English, so its first lookup already finds
    // Arabic.
    engine::GameObject* later = label("-", Word_is::languages);
    show(stays);
    EXPECT_EQ(text(stays), "PLAY");
    store.set_int("language_selected", 5);
    show(later);
    EXPECT_EQ(text(later), arabic_languages_shown);
    EXPECT_EQ(text(stays), "PLAY") << "a label on screen keeps its text";
    // Enabling the label again is what brings it up to date.
    show(stays);
    EXPECT_EQ(text(stays), arabic_play_shown);
    EXPECT_EQ(Language_Changer::language_number, 5);
    // The table keeps the logical (unshaped) text.
    EXPECT_EQ(game::Arabic::Instance()->Texts.at(2), arabic_play);
    EXPECT_EQ(errors(), "");
}

TEST_F(LanguageChangerTest, AFullOwnListMakesAnOwnTextLabelForGood) {
    // Ten entries, one for each language number from 0 to 9, and none empty, which is what makes
    // the label use its own texts. Entry 5 is in stored form, to show that own texts are shaped as
    // well.
    std::vector<std::string> own = {"none", "one", "two", "three", "four", arabic_play, "six", "seven", "eight", "nine"};
    engine::GameObject* o = label("scene", Word_is::Play, own);
    auto* lc = o->get_component<Language_Changer>();
    struct Case { int language; std::string shown; };
    // The language number is the index into the list. Language 0, which leaves a table label
    // alone, picks the first entry here.
    const Case cases[] = {{3, "three"}, {5, arabic_play_shown}, {0, "none"}, {9, "nine"}};
    for (const Case& c : cases) {
        store.set_int("language_selected", c.language);
        show(o);
        EXPECT_TRUE(lc->is_own_text);
        EXPECT_EQ(text(o), c.shown) << "language " << c.language;
    }
    // No entry for the number: the label keeps what it shows.
    store.set_int("language_selected", 12);
    show(o);
    EXPECT_EQ(text(o), "nine");
    // The switch is one-way: an emptied entry does not turn it back.
    lc->extra_text[1] = "";
    store.set_int("language_selected", 1);
    show(o);
    // The empty entry itself is shown. A label that had gone back to the table would read "PLAY".
    EXPECT_EQ(text(o), "");
}

TEST_F(LanguageChangerTest, AListWithAnEmptyEntryStaysATableLabel) {
    std::vector<std::string> own(10, "own");
    // A single empty entry among ten is enough to keep the label on the tables.
    own[4] = "";
    engine::GameObject* o = label("scene", Word_is::Sound, own);
    // Language 4 is the number whose own entry is empty, and the table's word is shown in its
    // place.
    store.set_int("language_selected", 4);
    show(o);
    EXPECT_FALSE(o->get_component<Language_Changer>()->is_own_text);
    EXPECT_EQ(text(o), "\u0417\u0412\u0423\u041A");  // ЗВУК
}

TEST_F(LanguageChangerTest, WhatCannotBeShownChangesNothing) {
    // A number with no table, a key outside the table, a label without a text widget.
    store.set_int("language_selected", 10);
    engine::GameObject* no_table = label("scene", Word_is::Play);
    show(no_table);
    EXPECT_EQ(text(no_table), "scene");
    // Negative numbers are treated like any other number without a table.
    store.set_int("language_selected", -3);
    show(no_table);
    EXPECT_EQ(text(no_table), "scene");

    store.set_int("language_selected", 1);
    // The tables hold 97 positions, so 120 is no key at all. The cast is the only way to get such
    // a value into the field from here.
    engine::GameObject* outside = label("scene", static_cast<Word_is>(120));
    show(outside);
    EXPECT_EQ(text(outside), "scene");
    // -1 marks a key that has no position in the tables.
    EXPECT_EQ(outside->get_component<Language_Changer>()->selected_text_count_is, -1);

    engine::GameObject* bare = label("", Word_is::Play, {}, false);
    show(bare);
    // The label finds no widget to write to, and enabling it must still get through without an
    // error.
    EXPECT_EQ(bare->get_component<Language_Changer>()->my_text.get(), nullptr);
    EXPECT_EQ(errors(), "");
}

TEST_F(LanguageChangerTest, ABrokenTableIsReportedOnceAndLabelsKeepTheirText) {
    // The process id in the name keeps test runs at the same time out of each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("longshot_l10n_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "localisation");
    // Valid JSON, but with one key only. A table with a missing text is refused as a whole, so
    // even the RateUs label below keeps its scene text.
    std::ofstream(dir / "localisation" / "tr.json") << "{\"RateUs\": \"BİZİ DEĞERLENDİR\"}";
    std::ofstream(dir / "localisation" / "es.json") << "{ not json";
    // Restarts the engine on the broken files, so no table read earlier can answer for them.
    start(dir.string());
    // 3 is Turkish and 6 is Spanish, the two languages with broken files.
    for (int language : {3, 6}) {
        store.set_int("language_selected", language);
        engine::GameObject* a = label("scene", Word_is::RateUs);
        // The second label asks for the same broken table again, which must not add a second
        // report.
        engine::GameObject* b = label("scene", Word_is::Play);
        show(a);
        show(b);
        EXPECT_EQ(text(a), "scene");
        EXPECT_EQ(text(b), "scene");
    }
    const std::string e = errors();
    // The message gives the full path of the file and the key that has no text, so the entry can
    // be found.
    EXPECT_NE(e.find((dir / "localisation" / "tr.json").string() + ": no text for 'MoreGames'"), std::string::npos) << e;
    EXPECT_NE(e.find("es.json: is not valid JSON"), std::string::npos) << e;
    // Four labels asked, two per language, but there are only two lines.
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), 2) << "one line per broken file: " << e;
    // The checks above are all EXPECTs, which do not end the test, so the directory is removed
    // even after one of them has failed.
    std::filesystem::remove_all(dir);
}

TEST_F(LanguageChangerTest, TablesAreSingletonsThatAnswerOnlyPositionsTheyHold) {
    // The first call makes the table on an object of its own, named after the language, and later
    // calls return the same one.
    game::Japanese* ja = game::Japanese::Instance();
    EXPECT_EQ(game::Japanese::Instance(), ja);
    EXPECT_EQ(ja->game_object().name(), "Japanese");
    // Making the table does not fill it: the texts come with set__words.
    EXPECT_TRUE(ja->Texts.empty());
    ja->set__words(game::word_count);
    ASSERT_EQ(ja->Texts.size(), 97u);
    EXPECT_EQ(ja->Texts[81], "\u30AA\u30D5");  // オフ
    // The argument is the number of texts to hold, so a smaller number cuts a full table short.
    ja->save_words(3);
    EXPECT_EQ(ja->Texts.size(), 3u);

    // The answer goes to the receiver's label; positions outside the table send nothing.
    store.set_int("language_selected", 9);
    engine::GameObject* o = label("scene", Word_is::Play);
    show(o);
    EXPECT_EQ(text(o), "\u30D7\u30EC\u30A4");  // プレイ
    // Asks for all the words again, so that position 60 is certain to be there for the last call.
    ja->set__words(game::word_count);
    // 97 is one past the last position, 96. With -1 and the null receiver, this covers both ends
    // of the range and an answer with nowhere to go.
    ja->what_is_translataion(97, o);
    ja->what_is_translataion(-1, o);
    ja->what_is_translataion(60, nullptr);
    EXPECT_EQ(text(o), "\u30D7\u30EC\u30A4");
    ja->what_is_translataion(60, o);
    EXPECT_EQ(text(o), "\u3044\u3044\u3048");  // いいえ
    EXPECT_EQ(errors(), "");
}

TEST_F(LanguageChangerTest, SceneFilesNameKeysAndTheReservedPositionIsRefused) {
    // Fields are set here through the registry, the way a scene file names them, instead of by
    // assigning to the member.
    const engine::TypeInfo* type = engine::Registry::instance().find("Language_Changer");
    ASSERT_NE(type, nullptr);
    const engine::FieldInfo* field = type->field("word_text_is");
    ASSERT_NE(field, nullptr);
    Language_Changer lc;
    // set() returns an empty string on success and the reason for the refusal otherwise.
    EXPECT_EQ(field->set(lc, engine::Value("youLostTryAgain")), "");
    EXPECT_EQ(lc.word_text_is, Word_is::youLostTryAgain);
    EXPECT_EQ(field->get(lc).as_string(), "youLostTryAgain");
    // A key may also be given by its position: 80 is ON.
    EXPECT_EQ(field->set(lc, engine::Value(80)), "");
    EXPECT_EQ(lc.word_text_is, Word_is::ON);
    EXPECT_NE(field->set(lc, engine::Value("Nope")).find("'Nope'"), std::string::npos);
    EXPECT_NE(field->set(lc, engine::Value("reserved")).find("reserved"), std::string::npos);
    // The reserved position, 44, is refused by number as well as by name.
    EXPECT_NE(field->set(lc, engine::Value(44)).find("reserved"), std::string::npos);
    EXPECT_EQ(lc.word_text_is, Word_is::ON) << "a refused key changes nothing";
    // The reserved position has a name too and is part of the 97, so names and table positions
    // stay in step.
    EXPECT_EQ(game::word_names.size(), 97u);
    EXPECT_EQ(game::word_name(Word_is::Deffence), "Deffence");
}

}  // namespace

namespace {

// Labels that are active as their scene loads translate themselves during the
// load; the table made then outlives the scene.
TEST_F(LanguageChangerTest, LabelsOfALoadingSceneShowTheLanguageAndTheTableStays) {
    // One good label and one with an unknown key, to show that a single bad key is enough to
    // refuse the scene.
    const char* scene = R"({"objects": [
        {"name": "title", "components": [{"type": "Text", "text": "scene"},
                                         {"type": "Language_Changer", "word_text_is": "LevelSelection"}]},
        {"name": "bad", "components": [{"type": "Text", "text": "scene"},
                                       {"type": "Language_Changer", "word_text_is": "Nope"}]}]})";
    store.set_int("language_selected", 6);
    EXPECT_FALSE(eng->load_scene_from_text("with_a_bad_key", scene)) << "an unknown key is refused";
    EXPECT_NE(errors().find("no text key is named 'Nope'"), std::string::npos) << errors();

    const std::string good = R"({"objects": [{"name": "title", "components": [{"type": "Text", "text": "scene"},
        {"type": "Language_Changer", "word_text_is": "LevelSelection"}]}]})";
    // No call to show() is needed here: the label is active in the scene, so loading it also
    // enables it.
    ASSERT_TRUE(eng->load_scene_from_text("menu", good));
    EXPECT_EQ(eng->find("/title")->get_component<engine::ui::Text>()->text, "SELECCIÓN DE NIVEL");
    // Taken while the first menu is loaded, to be compared once that scene has been replaced.
    game::Spanish* table = game::Spanish::Instance();
    // The second load uses language 7, so its title cannot be left over from the Spanish scene.
    store.set_int("language_selected", 7);
    ASSERT_TRUE(eng->load_scene_from_text("menu_again", good));
    EXPECT_EQ(eng->find("/title")->get_component<engine::ui::Text>()->text, "CH\u1ECCN M\u00C0N CH\u01A0I");  // CHỌN MÀN CHƠI
    EXPECT_EQ(game::Spanish::Instance(), table) << "the table survives the scene change";
}

}  // namespace
