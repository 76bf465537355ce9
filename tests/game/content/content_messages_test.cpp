// Every message name that the shipped scenes and templates carry (the operation
// a Button or a Slider sends) is one the game knows: a declared message, or an
// operation that a component type on the target object registers. A misspelt
// name would otherwise be found only when a player presses the button. A
// declared message must also get the argument its declaration names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/modules.h"
#include "game/audio/audio_messages.h"
#include "game/enemies/enemy_messages.h"
#include "game/level/level_messages.h"
#include "game/menus/menu_messages.h"
#include "game/player/player_messages.h"
#include "game/ui/ui_messages.h"
#include "platform/core/message.h"
#include "platform/core/registry.h"

namespace content_test {
namespace {

using json = nlohmann::json;

struct Sender {
    std::vector<std::string> fields;  ///< fields naming the message (aliases of one another)
    const char* argument;             ///< the argument's type as sent; nullptr: the field "argument_type" says
};

// The fields of the content that name an operation to call. A new string field
// whose name says it names one fails below until it is listed here.
const std::map<std::string, Sender> kSenders = {
    {"Button", {{"operation", "on_click"}, nullptr}},
    {"Slider", {{"operation"}, "float"}},
    {"self_button", {{"operation"}, "object"}},  // hands the button itself over
};
const std::regex kNamesAnOperation("operation|on_click|message|invoke|method|callback|function");
// String fields whose names match but that name something else.
const std::set<std::string> kNotOperations = {"Image.fill_method"};  // a fill style

struct Document {
    std::string file;  ///< "scenes/1.json"
    json doc;
};

std::vector<Document> shipped() {
    std::vector<Document> out;
    for (const char* dir : {"scenes", "templates"})
        for (const auto& e : std::filesystem::directory_iterator(std::string(LONGSHOT_ASSETS_DIR) + "/" + dir)) {
            if (e.path().extension() != ".json") continue;
            std::ifstream in(e.path());
            out.push_back({std::string(dir) + "/" + e.path().filename().string(), json::parse(in)});
        }
    return out;
}

class MessageNames {
public:
    explicit MessageNames(std::vector<Document> docs) : docs_(std::move(docs)) {
        for (const Document& d : docs_)
            if (d.file.rfind("templates/", 0) == 0)
                templates_[std::filesystem::path(d.file).stem().string()] = &d.doc;
    }

    /// One line per message name that the game does not know.
    std::vector<std::string> problems() {
        out_.clear();
        for (const Document& d : docs_) {
            index_.clear();
            for_each_root(d.doc, [&](const json& n) { index(n, ""); });
            for_each_root(d.doc, [&](const json& n) { walk(d.file, n, ""); });
        }
        return out_;
    }

    int checked() const { return checked_; }

private:
    template <class F>
    static void for_each_root(const json& doc, F f) {
        if (doc.contains("objects"))
            for (const json& o : doc["objects"]) f(o);
        else
            f(doc);
    }

    static std::string name_of(const json& n) { return n.value("name", n.value("template", std::string("?"))); }

    void index(const json& n, const std::string& parent) {
        std::string path = parent + "/" + name_of(n);
        index_[path] = &n;
        if (n.contains("children"))
            for (const json& c : n["children"]) index(c, path);
    }

    /// The component types on `node`, with those of its template's root.
    std::vector<std::string> types_on(const json& node) const {
        std::vector<std::string> types;
        if (node.contains("components"))
            for (const json& c : node["components"]) types.push_back(c.value("type", ""));
        if (node.contains("template")) {
            auto it = templates_.find(node["template"].get<std::string>());
            if (it != templates_.end() && it->second->contains("components"))
                for (const json& c : (*it->second)["components"]) types.push_back(c.value("type", ""));
        }
        return types;
    }

    void walk(const std::string& file, const json& n, const std::string& parent) {
        std::string path = parent + "/" + name_of(n);
        if (n.contains("components"))
            for (const json& c : n["components"]) check(file, path, c);
        if (n.contains("children"))
            for (const json& c : n["children"]) walk(file, c, path);
    }

    void check(const std::string& file, const std::string& path, const json& c) {
        const std::string type = c.value("type", "");
        auto sender = kSenders.find(type);
        if (sender == kSenders.end()) return;
        for (const std::string& field : sender->second.fields) {
            if (!c.contains(field) || !c[field].is_string()) continue;
            const std::string name = c[field].get<std::string>();
            if (name.empty()) continue;  // sends nothing
            ++checked_;
            const std::string where = file + " " + path + " " + type + "." + field + ": \"" + name + "\"";
            const std::string sent = sender->second.argument ? sender->second.argument
                                                             : c.value("argument_type", std::string("none"));
            if (const engine::MessageInfo* m = engine::MessageCatalogue::find(name)) {
                if (m->argument != sent)
                    out_.push_back(where + " is declared with a " + m->argument + " argument but is sent with " +
                                   sent);
                continue;
            }
            const std::string target = c.value("target", std::string());
            auto t = index_.find(target);
            if (target.empty() || t == index_.end()) {
                out_.push_back(where + " is not a declared message, and there is no target" +
                               (target.empty() ? std::string() : " \"" + target + "\" in this file") +
                               " whose components answer it");
                continue;
            }
            bool answered = false;
            for (const std::string& tt : types_on(*t->second))
                if (const engine::TypeInfo* info = engine::Registry::instance().find(tt))
                    answered = answered || info->operation(name) != nullptr;
            if (!answered)
                out_.push_back(where + " is neither a declared message nor an operation of the target " + target);
        }
    }

    std::vector<Document> docs_;
    std::map<std::string, const json*> templates_;
    std::map<std::string, const json*> index_;  ///< object path -> node, in the document being checked
    std::vector<std::string> out_;
    int checked_ = 0;
};

class ContentMessages : public ::testing::Test {
protected:
    void SetUp() override { app::register_all_types(engine::Registry::instance()); }
};

TEST_F(ContentMessages, EveryMessageNameOfTheShippedScenesAndTemplatesIsKnown) {
    MessageNames names(shipped());
    for (const std::string& p : names.problems()) ADD_FAILURE() << p;
    EXPECT_GT(names.checked(), 20);  // the level list, the start button and the interface's buttons
}

TEST_F(ContentMessages, EveryFieldThatNamesAnOperationIsChecked) {
    auto& r = engine::Registry::instance();
    for (const std::string& type : r.type_names()) {
        const engine::TypeInfo* info = r.find(type);
        for (const engine::FieldInfo& f : info->fields()) {
            if (f.type.kind != engine::FieldKind::String || !std::regex_search(f.name, kNamesAnOperation)) continue;
            if (kNotOperations.count(type + "." + f.name)) continue;
            auto it = kSenders.find(type);
            bool listed = it != kSenders.end() &&
                          std::find(it->second.fields.begin(), it->second.fields.end(), f.name) != it->second.fields.end();
            EXPECT_TRUE(listed) << type << "." << f.name << ": may name an operation; add it to kSenders";
        }
    }
}

TEST_F(ContentMessages, AnUnknownNameIsReportedWithFileObjectAndName) {
    std::vector<Document> docs;
    docs.push_back({"scenes/broken.json", json::parse(R"({"objects":[
      {"name":"setup","components":[{"type":"game_starter"}]},
      {"name":"panel","children":[
        {"name":"typo","components":[{"type":"Button","target":"/setup","on_click":"start_the_gmae"}]},
        {"name":"own_op","components":[{"type":"Button","target":"/setup","on_click":"Show_Banner"}]},
        {"name":"lost","components":[{"type":"Button","target":"/nowhere","operation":"Hide_Baner"}]},
        {"name":"wrong_argument","components":[{"type":"Button","target":"/setup","on_click":"start_the_game",
          "argument":"3","argument_type":"int"}]},
        {"name":"zoom","components":[{"type":"Slider","target":"/setup","operation":"set_mode"}]}]}]})")});
    MessageNames names(std::move(docs));
    const std::vector<std::string> want = {
        "scenes/broken.json /panel/typo Button.on_click: \"start_the_gmae\" is neither a declared message nor an "
        "operation of the target /setup",
        "scenes/broken.json /panel/lost Button.operation: \"Hide_Baner\" is not a declared message, and there is "
        "no target \"/nowhere\" in this file whose components answer it",
        "scenes/broken.json /panel/wrong_argument Button.on_click: \"start_the_game\" is declared with a none "
        "argument but is sent with int",
        "scenes/broken.json /panel/zoom Slider.operation: \"set_mode\" is neither a declared message nor an "
        "operation of the target /setup",
    };
    EXPECT_EQ(names.problems(), want);  // Show_Banner: an operation of game_starter, so fine
}

}  // namespace
}  // namespace content_test
