// The shipped texts: the nine tables complete (the English one as the game
// shows it, the rows every table must read right), the own texts complete, every
// character the game can show (Arabic shaped) in the fonts and atlas the game
// builds, and labels of the shipped level scene switching language.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "game/localisation/Language_Changer.h"
#include "game/localisation/language_tables.h"
#include "platform/text/right_to_left.h"
#include "platform/ui/fonts.h"
#include "platform/ui/ui_components.h"

namespace {

const std::string assets = LOCALISATION_ASSETS;

nlohmann::json read_json(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(ShippedTables, EveryLanguageHasATextForEveryKey) {
    for (int language = game::first_language; language <= game::last_language; ++language) {
        const std::vector<std::string>& texts = game::language_texts(assets, language);
        ASSERT_EQ(texts.size(), 97u) << game::language_file(assets, language);
        for (int i = 0; i < game::word_count; ++i) {
            if (i == static_cast<int>(game::Word_is::reserved)) EXPECT_EQ(texts[i], "") << language;
            else EXPECT_NE(texts[i], "") << "language " << language << ", key " << game::word_names[i];
        }
    }
}

TEST(ShippedTables, TheRowsEveryReaderSees) {
    using game::Word_is;
    struct Row { int language; Word_is key; const char* text; };
    const Row rows[] = {
        // English as shown, its spellings included.
        {1, Word_is::Medic, "MEDICKIT"}, {1, Word_is::weaponselection, "WEAPON SELETION"},
        {1, Word_is::characterselection, "CHARACTER SELETION"}, {1, Word_is::Equiped, "EQUIPED"},
        {1, Word_is::Deffence, "DEFENCE"}, {1, Word_is::youLostTryAgain, "you lost, try again"},
        {1, Word_is::Coinsareaddedtoyourtotalcoins, "100 COINS ARE ADDED TO YOUR TOTAL COINS"},
        // The play and medic rows as they read in each language.
        {2, Word_is::Play, "玩"}, {4, Word_is::Play, "Играть"}, {5, Word_is::Play, "لعب"},
        {6, Word_is::Play, "Jugar"}, {7, Word_is::Play, "Chơi"}, {8, Word_is::Play, "Bermain"},
        {2, Word_is::Medic, "军医"}, {3, Word_is::Medic, "doktor"}, {4, Word_is::Medic, "медик"},
        {6, Word_is::Medic, "médico"}, {7, Word_is::Medic, "cứu thương"}, {8, Word_is::Medic, "medis"},
        {9, Word_is::Medic, "衛生兵"},
        // A switch reads ON and OFF, not "up", "on top of" or a preposition.
        {2, Word_is::ON, "开"}, {3, Word_is::ON, "AÇIK"}, {4, Word_is::ON, "ВКЛ"}, {6, Word_is::ON, "ENCENDIDO"},
        {7, Word_is::ON, "BẬT"}, {8, Word_is::ON, "NYALA"}, {9, Word_is::ON, "オン"},
        {2, Word_is::OFF, "关闭"}, {3, Word_is::OFF, "KAPALI"}, {4, Word_is::OFF, "ВЫКЛ"},
        {6, Word_is::OFF, "APAGADO"}, {7, Word_is::OFF, "TẮT"}, {8, Word_is::OFF, "MATI"}, {9, Word_is::OFF, "オフ"},
        // OK is OK (not "near" in Russian).
        {2, Word_is::Ok, "好"}, {3, Word_is::Ok, "tamam"}, {4, Word_is::Ok, "ОК"}, {6, Word_is::Ok, "De acuerdo"},
        {7, Word_is::Ok, "được"}, {8, Word_is::Ok, "baik"}, {9, Word_is::Ok, "OK"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(game::language_texts(assets, r.language).at(static_cast<size_t>(r.key)), r.text)
            << "language " << r.language << ", key " << game::word_name(r.key);
}

// The own texts of captions that are no shared key, and the language names:
// ten entries each, none empty, so that a label given one switches to it.
TEST(ShippedTables, OwnTextsHaveAnEntryForEveryLanguage) {
    const nlohmann::json own = read_json(assets + "/localisation/own_texts.json");
    ASSERT_TRUE(own.is_object());
    int lists = 0;
    for (const char* part : {"captions", "language_names"}) {
        ASSERT_TRUE(own.contains(part)) << part;
        for (const auto& [caption, list] : own[part].items()) {
            ASSERT_TRUE(list.is_array()) << caption;
            EXPECT_EQ(list.size(), 10u) << caption;
            for (const auto& entry : list) EXPECT_TRUE(entry.is_string() && !entry.get<std::string>().empty()) << caption;
            ++lists;
        }
    }
    EXPECT_EQ(own["language_names"].size(), 9u);
    EXPECT_EQ(own["language_names"]["5"][0], "العربية");
    EXPECT_GT(lists, 30);
}

// Every text a label of the shipped content can show: the tables (Arabic as
// shaped), the own texts (entry 5 shaped too), the texts of the scenes and
// templates. Each of their characters must be in the atlas the game builds
// from the fonts it loads.
void add_shown(const std::string& s, bool arabic, std::string& sample) {
    sample += s;
    if (arabic) sample += engine::text::shape_right_to_left(s);
}

void walk_scene(const nlohmann::json& j, std::string& sample) {
    if (j.is_object()) {
        const std::string type = j.value("type", "");
        if (j.contains("text") && j["text"].is_string()) sample += j["text"].get<std::string>();
        if (j.contains("label") && j["label"].is_string()) sample += j["label"].get<std::string>();
        if (type == "Language_Changer" && j.contains("extra_text"))
            for (size_t i = 0; i < j["extra_text"].size(); ++i) add_shown(j["extra_text"][i], i == 5, sample);
        for (const auto& [k, v] : j.items()) walk_scene(v, sample);
    } else if (j.is_array()) {
        for (const auto& v : j) walk_scene(v, sample);
    }
}

TEST(ShippedTables, EveryCharacterShownIsInTheFontsTheGameLoads) {
    engine::ui::FontConfig cfg;
    if (!std::filesystem::exists(cfg.main_font) || !std::filesystem::exists(cfg.cjk_font))
        GTEST_SKIP() << "font packages are not installed";
    cfg.text_folders = engine::ui::shown_text_folders(assets);  // as the window builds it

    std::string sample;
    for (int language = game::first_language; language <= game::last_language; ++language)
        for (const std::string& s : game::language_texts(assets, language))
            add_shown(s, language == game::arabic_language, sample);
    const nlohmann::json own = read_json(assets + "/localisation/own_texts.json");
    for (const char* part : {"captions", "language_names"})
        for (const auto& [caption, list] : own[part].items())
            for (size_t i = 0; i < list.size(); ++i) add_shown(list[i], i == 5, sample);
    for (const char* folder : {"/scenes", "/templates"})
        for (const auto& f : std::filesystem::directory_iterator(assets + folder))
            if (f.path().extension() == ".json") walk_scene(read_json(f.path().string()), sample);

    const engine::ui::FontCheck check = engine::ui::check_fonts(cfg, sample);
    ASSERT_TRUE(check.ok) << check.error;
    std::string missing;
    for (uint32_t cp : check.missing) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X ", cp);
        missing += hex;
    }
    EXPECT_TRUE(check.missing.empty()) << "not in the fonts: " << missing;

    // The figure behind the atlas's size: texels, and the CPU bytes while it
    // is built (alpha plus the RGBA copy the renderer uploads).
    engine::ui::FontConfig scripts = cfg;
    scripts.main_whole = true;
    const engine::ui::FontCheck main_whole = engine::ui::check_fonts(scripts, "");
    engine::ui::FontConfig whole = scripts;
    whole.cjk_common = true;
    const engine::ui::FontCheck all = engine::ui::check_fonts(whole, "");
    auto mb = [](const engine::ui::FontCheck& c) { return c.atlas_size.first * double(c.atlas_size.second) * 5 / 1e6; };
    auto line = [&](const char* what, const engine::ui::FontCheck& c) {
        std::printf("atlas, %s: %dx%d, %d glyphs, %.1f MB (font files read: %.1f MB, freed once built)\n", what,
                    c.atlas_size.first, c.atlas_size.second, c.glyphs, mb(c), c.font_file_bytes / 1e6);
    };
    line("shown characters", check);
    line("main font's scripts whole", main_whole);
    line("and the whole common CJK sets", all);
    EXPECT_LT(check.glyphs, main_whole.glyphs);
    EXPECT_LT(main_whole.glyphs, all.glyphs);
}

// Labels of the shipped level scene: captions on the pause card, given their
// keys as a label would carry them, follow the language chosen before the
// card shows, in Arabic joined and right to left.
class ShippedLevelLabels : public content_test::ContentTest {};

TEST_F(ShippedLevelLabels, ThePauseCardShowsTheChosenLanguage) {
    ASSERT_TRUE(load_level(1)) << errors();
    step(1);
    eng->find("/game_starter")->send_message("start_the_game");
    step(1);
    struct Label { const char* path; game::Word_is key; };
    const Label labels[] = {{"/ingamegui/pause/card/title", game::Word_is::Gamepause},
                            {"/ingamegui/pause/card/resume", game::Word_is::Resume}};
    for (const Label& l : labels) {
        engine::GameObject* o = eng->find(l.path);
        ASSERT_NE(o, nullptr) << l.path;
        ASSERT_FALSE(o->active_in_hierarchy()) << "the pause card is hidden in play";
        o->add_component<game::Language_Changer>()->word_text_is = l.key;
    }
    auto text = [&](const char* path) { return eng->find(path)->get_component<engine::ui::Text>()->text; };
    const std::string scene_title = text("/ingamegui/pause/card/title");
    engine::GameObject* gui = eng->find("/ingamegui");
    struct Case { int language; std::string title, resume; };
    const Case cases[] = {
        {0, scene_title, text("/ingamegui/pause/card/resume")},
        {4, "ПАУЗА", "ВОЗОБНОВИТЬ"},
        {5, engine::text::shape_right_to_left("اللعبة متوقفة"), engine::text::shape_right_to_left("استئناف")},
        {9, "一時停止", "再開"},
        {1, "GAME PAUSE", "RESUME"},
    };
    for (const Case& c : cases) {
        store->set_int("language_selected", c.language);
        gui->send_message("paused_btn_pressed");
        step(1);
        EXPECT_EQ(text("/ingamegui/pause/card/title"), c.title) << "language " << c.language;
        EXPECT_EQ(text("/ingamegui/pause/card/resume"), c.resume) << "language " << c.language;
        gui->send_message("resume_pressed");
        step(1);
    }
    // Arabic on screen: joined letters (presentation forms), the last letter first.
    store->set_int("language_selected", 5);
    gui->send_message("paused_btn_pressed");
    step(1);
    // "استئناف" ends in a feh after an alef (which joins nothing after it): an isolated feh leads.
    EXPECT_EQ(text("/ingamegui/pause/card/resume").rfind("\uFED1", 0), 0u);
    EXPECT_EQ(errors(), "");
}

}  // namespace
