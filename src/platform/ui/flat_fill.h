// Untextured ImGui shapes drawn without a texture lookup.
//
// ImGui's OpenGL backend samples its font atlas for every pixel it draws, the
// flat fills too (they read the atlas's white texel). A software renderer pays
// for that lookup on every pixel: a filled rectangle over the whole window costs
// about six times as much sampled as flat. A run of fills between begin() and
// end() is drawn with a program that writes the vertex colour alone, which is
// exactly what the white texel gave.
#pragma once

#include <imgui.h>

#include <memory>
#include <string>

namespace engine::ui {

class FlatFill {
public:
    /// Compiles the program (the backend's GL context must be current). Null with
    /// `error` set when the driver refuses it.
    static std::unique_ptr<FlatFill> create(std::string* error);
    ~FlatFill();
    FlatFill(const FlatFill&) = delete;
    FlatFill& operator=(const FlatFill&) = delete;

    /// Commands added to `list` after this are drawn flat, until end().
    void begin(ImDrawList& list);
    /// Back to the backend's own program and state.
    static void end(ImDrawList& list);

private:
    FlatFill() = default;
    static void use(const ImDrawList* list, const ImDrawCmd* cmd);
    unsigned program_ = 0;
    int projection_ = -1;
};

}  // namespace engine::ui
