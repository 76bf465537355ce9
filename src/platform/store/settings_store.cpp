// The cache is the store as the game sees it; the file follows every set at
// once. A set that repeats the stored value and type is skipped, since the
// game writes some keys (the rocket count) at every shot.
#include "platform/store/settings_store.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <unordered_map>

#include "platform/log/log.h"
#include "platform/store/data_dir.h"
#include "platform/store/move_aside.h"
#include "platform/store/sqlite_file.h"

namespace engine::store {
namespace {

// Keeps settings as typed values in a hash map and mirrors changes into an SQLite file when it
// can. Opening fills the map from the file's rows once; from then on reads are answered from the
// map alone, while a set goes through Impl::write, which tries the file first and then updates the
// map whether or not that worked. When the file cannot be used, the map starts empty, the file
// stays closed and the same calls go on working for this run.
struct StringHash {
    using is_transparent = void;
    // A string_view hashes like a std::string of the same text, so find can take a string_view key
    // without building a string.
    size_t operator()(std::string_view s) const noexcept {
        return std::hash<std::string_view>{}(s);
    }
};

struct Slot {
    Value value;
    // While false, write does not skip a repeat of the same value, so the next set tries the file
    // again.
    bool saved = true;                 ///< false when the last write to the file failed
    // Mutable because the const read sets it; a set that is not skipped replaces the slot and so
    // allows one new warning.
    mutable bool type_warned = false;  ///< a read of another type was reported once
};

// Same type and the same bits (so that -0.0 replaces 0.0).
bool same_value(const Value& a, const Value& b) {
    // Int 1 and float 1.0 differ here, so a set that changes only the type is still written. The
    // check also ensures that b holds a float when a does.
    if (a.index() != b.index()) return false;
    if (auto* fa = std::get_if<float>(&a)) {
        float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

bool exists_any(const std::filesystem::path& p) {
    struct stat st {};
    // lstat does not follow links, so a dangling symlink counts as existing.
    return ::lstat(p.c_str(), &st) == 0;
}

template <class T>
constexpr ValueType type_for() {
    if constexpr (std::is_same_v<T, int>) return ValueType::Int;
    if constexpr (std::is_same_v<T, float>) return ValueType::Float;
    return ValueType::String;
}

}  // namespace

struct SettingsStore::Impl {
    std::unordered_map<std::string, Slot, StringHash, std::equal_to<>> cache;
    detail::SqliteFile file;
    std::filesystem::path path;
    // Set once the broken store has been renamed, and kept even if the fresh store then fails to
    // open.
    std::filesystem::path moved_aside_to;
    // Filled only for an Unreadable result; the other failures are logged and leave it empty.
    std::string open_error;
    bool read_only = false;
    bool write_failing = false;

    void open(const std::filesystem::path& dir);
    void use_file(const std::filesystem::path& p, std::vector<KeyInfo>& rows);
    void keep_in_memory();
    void write(std::string_view key, Value value);

    // The value of `key` if it holds a T, else nullptr.
    template <class T>
    const T* read(std::string_view key) const {
        auto it = cache.find(key);
        if (it == cache.end()) return nullptr;
        // No conversion takes place: a key holding int 3 read as a float gives nullptr, and the
        // getter returns its fallback.
        if (const T* v = std::get_if<T>(&it->second.value)) return v;
        if (!it->second.type_warned) {
            it->second.type_warned = true;
            log::warning("settings store: key \"" + it->first + "\" holds " +
                         std::string(type_name(type_of(it->second.value))) + ", read as " +
                         std::string(type_name(type_for<T>())) + "; using the default");
        }
        return nullptr;
    }
};

void SettingsStore::Impl::keep_in_memory() {
    // With the file closed, write skips the put and changes only the cache. An open_error must be
    // set before this call, or the general warning is logged as well.
    file.close();
    path.clear();
    if (!open_error.empty()) return;  // the error line already says so
    log::warning(
        "settings store: keeping settings in memory only; changes made in this run will not be "
        "saved");
}

void SettingsStore::Impl::use_file(const std::filesystem::path& p, std::vector<KeyInfo>& rows) {
    path = p;
    // Moves the names and values out of rows. The slots start as saved, since they came from the
    // file.
    for (auto& row : rows) cache.insert_or_assign(std::move(row.name), Slot{std::move(row.value)});
    log::info("settings store: " + p.string() + " (" + std::to_string(cache.size()) + " keys)");
}

// Each path ends in use_file or keep_in_memory, so the store is usable whatever happens. Only a
// Broken result for a file that was there before leads to a move.
void SettingsStore::Impl::open(const std::filesystem::path& dir) {
    std::string error;
    if (!detail::make_private_dirs(dir, error)) {
        log::error("settings store: cannot create the data directory " + dir.string() + ": " +
                   error);
        keep_in_memory();
        return;
    }
    const std::filesystem::path p = dir / kFileName;
    // Taken before file.open, so that a file created by the open itself is not mistaken for an old
    // store.
    const bool existed = exists_any(p);
    std::vector<KeyInfo> rows;
    detail::OpenResult r = file.open(p, rows);
    if (r.status == detail::OpenStatus::Ok) return use_file(p, rows);
    if (r.status == detail::OpenStatus::ReadOnly) {
        read_only = true;
        use_file(p, rows);
        log::warning("settings store: " + p.string() + " is read-only (" + r.reason +
                     "); progress is read from it but changes in this run are kept in memory only; "
                     "to save them, make the file and its folder writable by you (chmod u+w, or chown "
                     "to your user)");
        return;
    }
    if (r.status == detail::OpenStatus::Unreadable) {
        // Permissions or a path, not the bytes: a healthy store is never moved for that.
        open_error = "settings store: cannot use " + p.string() + ": " + r.reason +
                     "; settings are kept in memory for this run";
        log::error(open_error);
        return keep_in_memory();
    }

    if (r.status != detail::OpenStatus::Broken) {
        // Locked by another process or from a newer game: not ours to move.
        log::error("settings store: cannot use " + p.string() + ": " + r.reason);
        return keep_in_memory();
    }
    if (!existed) {
        log::error("settings store: cannot create " + p.string() + ": " + r.reason);
        return keep_in_memory();
    }
    log::error("settings store: " + p.string() + " is corrupt or unreadable: " + r.reason);
    std::filesystem::path to = detail::move_aside(p, std::time(nullptr), error);
    if (to.empty()) {
        log::error("settings store: cannot move the unreadable store aside: " + error);
        return keep_in_memory();
    }
    moved_aside_to = to;
    // Drops whatever the failed open may have left, so that no row of the broken store reaches the
    // fresh one.
    rows.clear();
    r = file.open(p, rows);
    if (r.status != detail::OpenStatus::Ok) {
        log::error("settings store: cannot start a fresh store at " + p.string() + ": " + r.reason);
        log::warning("settings store: the old store was moved to " + to.string());
        return keep_in_memory();
    }
    log::warning("settings store: the old store was moved to " + to.string() +
                 "; starting with a fresh store");
    use_file(p, rows);
}

void SettingsStore::Impl::write(std::string_view key, Value value) {
    auto it = cache.find(key);
    // Setting 5 over a saved 5 ends here; if the earlier write of 5 failed, it goes on and tries
    // the file again.
    if (it != cache.end() && it->second.saved && same_value(it->second.value, value)) return;
    // Stays true when there is no writable file, so repeats are skipped in memory-only and
    // read-only runs too.
    bool saved = true;
    if (file.is_open() && !read_only) {
        std::string error;
        // The put comes before the value is moved into the cache below, since it still needs the
        // value.
        saved = file.put(key, value, error);
        // One line when saving starts failing and one when it works again,
        // instead of a line per set.
        if (!saved && !write_failing)
            log::error("settings store: cannot save key \"" + std::string(key) + "\" to " +
                       path.string() + ": " + error + "; the value holds for this run only");
        if (saved && write_failing)
            log::info("settings store: saving to " + path.string() + " works again");
        write_failing = !saved;
    }
    if (it == cache.end()) {
        cache.emplace(std::string(key), Slot{std::move(value), saved});
    } else {
        // The cache takes the new value even when the put failed, so the game reads back what it
        // set.
        it->second = Slot{std::move(value), saved};
    }
}

SettingsStore::SettingsStore() : impl_(std::make_unique<Impl>()) {}

// Delegating first creates impl_, which open needs. A failed open is not reported here; callers
// can ask persistent or open_error.
SettingsStore::SettingsStore(const std::filesystem::path& data_dir) : SettingsStore() {
    impl_->open(data_dir);
}

SettingsStore::~SettingsStore() = default;
// A moved-from store has no Impl left, so it may only be assigned to or destroyed.
SettingsStore::SettingsStore(SettingsStore&&) noexcept = default;
SettingsStore& SettingsStore::operator=(SettingsStore&&) noexcept = default;

std::filesystem::path SettingsStore::default_data_dir() {
    // Either variable may be unset. If no directory is found the path is empty, make_private_dirs
    // refuses it and the store stays in memory.
    return detail::data_dir_from(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

SettingsStore SettingsStore::open_default() { return SettingsStore(default_data_dir()); }

SettingsStore SettingsStore::in_memory() { return SettingsStore(); }

int SettingsStore::get_int(std::string_view key, int fallback) const {
    const int* v = impl_->read<int>(key);
    return v ? *v : fallback;
}

float SettingsStore::get_float(std::string_view key, float fallback) const {
    const float* v = impl_->read<float>(key);
    return v ? *v : fallback;
}

std::string SettingsStore::get_string(std::string_view key, std::string_view fallback) const {
    const std::string* v = impl_->read<std::string>(key);
    return v ? *v : std::string(fallback);
}

// Looks in the cache directly instead of through read, so any type is returned as a copy and no
// type warning is logged.
std::optional<Value> SettingsStore::get(std::string_view key) const {
    auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return std::nullopt;
    return it->second.value;
}

bool SettingsStore::has_key(std::string_view key) const {
    return impl_->cache.find(key) != impl_->cache.end();
}

void SettingsStore::set_int(std::string_view key, int value) { impl_->write(key, value); }

void SettingsStore::set_float(std::string_view key, float value) {
    if (std::isnan(value)) {
        // SQLite would store NaN as NULL; refuse it rather than lose the key.
        log::error("settings store: refusing to store NaN under key \"" + std::string(key) +
                   "\"; the key keeps its value");
        return;
    }
    impl_->write(key, value);
}

void SettingsStore::set_string(std::string_view key, std::string_view value) {
    impl_->write(key, std::string(value));
}

void SettingsStore::set(std::string_view key, const Value& value) {
    // Floats take the way through set_float so that its NaN check holds here too.
    if (auto* f = std::get_if<float>(&value)) return set_float(key, *f);
    impl_->write(key, value);
}

std::vector<KeyInfo> SettingsStore::keys() const {
    std::vector<KeyInfo> out;
    out.reserve(impl_->cache.size());
    for (const auto& [name, slot] : impl_->cache) out.push_back({name, slot.value});
    // The map has no fixed order; sorting by name gives the same list for the same keys.
    std::sort(out.begin(), out.end(),
              [](const KeyInfo& a, const KeyInfo& b) { return a.name < b.name; });
    return out;
}

// Tells whether sets are sent to the file, not whether the last one succeeded.
bool SettingsStore::persistent() const { return impl_->file.is_open() && !impl_->read_only; }

bool SettingsStore::read_only() const { return impl_->read_only; }

const std::string& SettingsStore::open_error() const { return impl_->open_error; }

// Empty when settings are in memory only; a read-only store still gives its file.
const std::filesystem::path& SettingsStore::path() const { return impl_->path; }

const std::filesystem::path& SettingsStore::moved_aside_to() const { return impl_->moved_aside_to; }

}  // namespace engine::store
