// Plain, warning and error log lines, written by the game and the engine alike.
// Every line goes to each registered sink in the order it was written; a Capture
// collects lines for tests and for the developer console.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

/// "log", "warning" or "error".
std::string_view level_name(Level level);

void info(std::string_view text);
void warning(std::string_view text);
void error(std::string_view text);
void write(Level level, std::string_view text);

using Sink = std::function<void(Level, std::string_view)>;

/// Registers a sink; returns an id for remove_sink.
int add_sink(Sink sink);
void remove_sink(int id);

/// Whether lines also go to stderr (on by default; tests and the console turn it off).
void set_stderr_enabled(bool enabled);

struct Line {
    Level level;
    std::string text;
};

/// Collects every line written while it lives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    /// Number of lines of that level whose text contains `part`.
    int count(Level level, std::string_view part = {}) const;
    bool contains(std::string_view part) const;
    void clear() { lines_.clear(); }

private:
    int id_;
    std::vector<Line> lines_;
};

}  // namespace engine::log
