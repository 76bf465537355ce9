// Tables of display strings kept as data: a JSON object of key -> text, read
// into the order of a list of keys that the caller owns (e.g. an enumeration's
// names), so a translator edits texts by key and never by position.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

struct StringTable {
    std::vector<std::string> texts;  ///< texts[i] is the text of keys[i]; empty on error
    std::string error;               ///< one line naming the file and what is wrong; empty when read
    bool ok() const { return error.empty(); }
};

/// Reads `path`: every key of `keys` must be there with a string value (UTF-8),
/// and nothing else may be. Any fault (missing file, bad JSON, a missing,
/// extra or non-string entry) gives no texts and an error.
StringTable load_string_table(const std::string& path, const std::vector<std::string_view>& keys);

}  // namespace engine::text
