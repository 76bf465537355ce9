// The game's persistent settings: typed keys (int, float, string) kept in
// "settings.db" in the player's data directory. Reads come from a cache in
// memory; every set is written through to SQLite in its own committed
// transaction before it returns, so a value that was set survives a crash or a
// kill of the process. A store file SQLite finds corrupt or not a database is
// moved aside and a fresh one started; one that can be read but not written
// opens read-only; one that cannot be read is left alone. When nothing can be
// written the store keeps its changes in memory, so the game always goes on.
//
// One process owns the file while its store is open: a second game process
// finds it busy and keeps its settings in memory. Not thread-safe: use one
// store from one thread (the game's main thread).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/value.h"

namespace engine::store {

class SettingsStore {
public:
    /// File name of the store inside the data directory.
    static constexpr std::string_view kFileName = "settings.db";

    /// The player's data directory: $XDG_DATA_HOME/longshot when that variable
    /// holds an absolute path, else ~/.local/share/longshot. Empty when no home
    /// directory can be found. Does not create anything.
    static std::filesystem::path default_data_dir();

    /// Opens (or creates) `data_dir`/settings.db, creating missing directories
    /// with mode 0700. Never fails: problems are logged and, when no file can
    /// be used, the store keeps its keys in memory (persistent() is false).
    explicit SettingsStore(const std::filesystem::path& data_dir);

    /// A store opened in default_data_dir().
    static SettingsStore open_default();

    /// A store that only lives in memory (tests, or when saving is impossible).
    static SettingsStore in_memory();

    ~SettingsStore();
    SettingsStore(SettingsStore&&) noexcept;
    SettingsStore& operator=(SettingsStore&&) noexcept;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    /// The stored integer; 0 when the key is missing or holds another type.
    int get_int(std::string_view key) const { return get_int(key, 0); }
    /// The stored integer; `fallback` when the key is missing or holds another type.
    int get_int(std::string_view key, int fallback) const;

    /// The stored float; 0.0 when the key is missing or holds another type.
    float get_float(std::string_view key) const { return get_float(key, 0.0f); }
    /// The stored float; `fallback` when the key is missing or holds another type.
    float get_float(std::string_view key, float fallback) const;

    /// The stored string; "" when the key is missing or holds another type.
    std::string get_string(std::string_view key) const { return get_string(key, {}); }
    /// The stored string; `fallback` when the key is missing or holds another type.
    std::string get_string(std::string_view key, std::string_view fallback) const;

    /// The value of a key of any type; nullopt when missing.
    std::optional<Value> get(std::string_view key) const;

    /// Whether the key exists (of any type).
    bool has_key(std::string_view key) const;

    /// Stores the value under `key`, replacing a value of any type. The value
    /// is on disk (in the sense of surviving a process kill) when this returns.
    /// A write failure is logged; the value then holds for this run only.
    void set_int(std::string_view key, int value);
    /// As set_int. A NaN is refused with an error line (the key keeps its old value).
    void set_float(std::string_view key, float value);
    void set_string(std::string_view key, std::string_view value);
    /// Stores a value of any type.
    void set(std::string_view key, const Value& value);

    /// Every key with its value and type, sorted by name.
    std::vector<KeyInfo> keys() const;

    /// Whether sets reach a file (false for a store kept in memory or read-only).
    bool persistent() const;

    /// Whether the store file was read but cannot be written (its permissions,
    /// owner or disk): keys come from it, sets are kept in memory. One warning
    /// at open says why and how to fix it.
    bool read_only() const;

    /// The error line logged when the store file exists but cannot be used at
    /// all (unreadable, not a plain file, an I/O error); empty otherwise. Such a
    /// file is left where it is and the store keeps its keys in memory.
    const std::string& open_error() const;

    /// The store file in use; empty when the store is kept in memory.
    const std::filesystem::path& path() const;

    /// Where an unreadable store file found at open was moved; empty when none was.
    const std::filesystem::path& moved_aside_to() const;

private:
    struct Impl;
    SettingsStore();
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::store
