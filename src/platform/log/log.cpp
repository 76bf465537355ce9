/*
 * Prints each log line to stderr, when that is enabled, and then hands it to the registered sinks
 * in the order they were added. The sinks, the id counter and the stderr switch live in one shared
 * registry, guarded by one recursive mutex. A capture is itself a sink: it appends lines to its
 * own list from construction until destruction.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

// Lines may come from worker threads (a sound decoded in the background); one
// line is written at a time. Recursive: a sink may log or add sinks.
std::recursive_mutex& lock() {
    static std::recursive_mutex m;
    return m;
}

struct Registry {
    std::vector<std::pair<int, Sink>> sinks;
    // Ids count up and are not handed out again after a removal, so an old id cannot remove a
    // newer sink.
    int next_id = 1;
    bool to_stderr = true;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

std::string_view level_name(Level level) {
    switch (level) {
        case Level::Info: return "log";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "log";
}

void write(Level level, std::string_view text) {
    std::lock_guard guard(lock());
    auto& r = registry();
    if (r.to_stderr) {
        // The precision arguments bound the print, because a string_view need not end in a zero
        // byte.
        std::fprintf(stderr, "%.*s: %.*s\n", int(level_name(level).size()), level_name(level).data(),
                     int(text.size()), text.data());
    }
    // Copy: a sink may add or remove sinks while it runs.
    auto sinks = r.sinks;
    for (auto& [id, sink] : sinks) sink(level, text);
}

void info(std::string_view text) { write(Level::Info, text); }
void warning(std::string_view text) { write(Level::Warning, text); }
void error(std::string_view text) { write(Level::Error, text); }

int add_sink(Sink sink) {
    std::lock_guard guard(lock());
    auto& r = registry();
    int id = r.next_id++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void remove_sink(int id) {
    std::lock_guard guard(lock());
    auto& s = registry().sinks;
    std::erase_if(s, [id](auto& p) { return p.first == id; });
}

void set_stderr_enabled(bool enabled) {
    std::lock_guard guard(lock());
    registry().to_stderr = enabled;
}

Capture::Capture() {
    // The sink keeps a pointer to this object, which is why a Capture cannot be copied.
    id_ = add_sink([this](Level level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

Capture::~Capture() { remove_sink(id_); }

// An empty part is found in every text, so the default argument counts all lines of the level.
int Capture::count(Level level, std::string_view part) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.level == level && l.text.find(part) != std::string::npos) ++n;
    return n;
}

bool Capture::contains(std::string_view part) const {
    for (auto& l : lines_)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace engine::log
