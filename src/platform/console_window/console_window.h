// The developer console in the window: opened and closed with the backquote
// key, it runs the same command language as --exec scripts and shows their
// output. Drawn with Dear ImGui as an overlay of the front end.
#pragma once

#include <deque>
#include <string>

namespace engine {

class Console;

class ConsoleWindow {
public:
    explicit ConsoleWindow(Console& console) : console_(console) {}

    /// Appends one output line (the console's output goes here in a window).
    void add_line(const std::string& line);
    void toggle() { open_ = !open_; focus_ = open_; }
    bool open() const { return open_; }
    /// Draws the console when open (between the ImGui layer's begin and end).
    void draw();

private:
    Console& console_;
    std::deque<std::string> lines_;
    char input_[512] = {};
    bool open_ = false;
    bool focus_ = false;
    bool scroll_ = false;
};

}  // namespace engine
