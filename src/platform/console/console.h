// The developer console: one command language, typed in the windowed console or
// run from a file (--exec). Each command is echoed as "> command"; results print
// as "= value", the game's log lines as "log: ", "warning: ", "error: " in the
// order they happen, and failures as "! reason". Other modules add commands
// (press, aim, fire, ...) with add_command.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/value.h"

namespace engine {

class Engine;
class GameObject;
namespace store {
class SettingsStore;
}

class Console {
public:
    using Output = std::function<void(const std::string&)>;
    /// A command handler: gets the words after the command name (the rest of the
    /// line is also given whole); prints through the console; returns false after fail().
    using Handler = std::function<bool(Console&, const std::vector<std::string>& args, std::string_view rest)>;

    /// A script file is at most this large and its lines at most this long;
    /// past either it is refused with one "!" line naming the cap.
    static constexpr size_t kMaxScriptBytes = 16u << 20;
    static constexpr size_t kMaxLineBytes = 64u << 10;

    Console(Engine& engine, store::SettingsStore* store, Output output);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    /// Runs one line (blank lines and "#" comments are skipped).
    void run_line(std::string_view line);
    /// Runs every line of a file; false when the file cannot be read (missing, a
    /// directory, a device or FIFO, past a cap) or any "!" line was printed.
    bool run_file(const std::string& path);
    void add_command(std::string name, std::string usage, Handler handler);

    /// Prints "= value" and remembers it for `expect`.
    void result(const Value& value);
    void result_text(const std::string& text);
    /// Prints "! reason" and counts a failure.
    bool fail(const std::string& reason);
    void print(const std::string& line);
    int failures() const { return failures_; }

    Engine& engine() { return engine_; }
    store::SettingsStore* store() { return store_; }

    /// A tag, an object path "/a/b", or "@Type" (the first object carrying that component).
    GameObject* resolve_target(std::string_view target);
    /// Parses "int:5", "float:2.5", "bool:true", "str:text", "vec:1,2,3", "obj:TARGET", or a bare
    /// number / true / false / word.
    bool parse_arg(std::string_view text, Value& out);
    /// Runs frames of the fixed step (1/60 s).
    void step(int frames);
    /// Runs one frame instead of a bare engine step: a window pumps its events,
    /// steps and presents, so a script's frames are drawn (and screenshots taken).
    using FrameRunner = std::function<void()>;
    void set_frame_runner(FrameRunner runner) { frame_runner_ = std::move(runner); }

private:
    struct Command {
        std::string usage;
        Handler handler;
    };
    void add_builtin_commands();

    Engine& engine_;
    store::SettingsStore* store_;
    Output output_;
    std::map<std::string, Command, std::less<>> commands_;
    std::string last_result_;
    bool has_result_ = false;
    int failures_ = 0;
    int sink_ = 0;
    FrameRunner frame_runner_;
};

}  // namespace engine
