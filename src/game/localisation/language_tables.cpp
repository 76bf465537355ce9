// Reading the language files; see language_tables.h.
#include "game/localisation/language_tables.h"

#include <map>
#include <utility>

#include "platform/log/log.h"
#include "platform/text/string_table.h"

namespace game {

namespace {

// ISO 639-1 codes name the files, in language-number order.
constexpr const char* codes[] = {"en", "zh", "tr", "ru", "ar", "es", "vi", "id", "ja"};

}  // namespace

std::string language_file(const std::string& assets_dir, int language) {
    if (language < first_language || language > last_language) return {};
    return assets_dir + "/localisation/" + codes[language - first_language] + ".json";
}

const std::vector<std::string>& language_texts(const std::string& assets_dir, int language) {
    static const std::vector<std::string> none;
    static std::map<std::pair<std::string, int>, std::vector<std::string>> read;
    const std::string file = language_file(assets_dir, language);
    if (file.empty()) return none;
    const auto key = std::make_pair(assets_dir, language);
    if (auto it = read.find(key); it != read.end()) return it->second;
    const std::vector<std::string_view> keys(word_names.begin(), word_names.end());
    engine::text::StringTable table = engine::text::load_string_table(file, keys);
    if (!table.ok()) engine::log::error("language table: " + table.error);
    // Kept even when empty, so a broken file is reported once, not at every label.
    return read.emplace(key, std::move(table.texts)).first->second;
}

}  // namespace game
