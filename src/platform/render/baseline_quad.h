// The cheapest picture a window can show: one full-screen textured quad in one
// draw call. The window bench draws it in the same run as a level, so a level's
// frame rate can be read against what this machine's renderer, window and swap
// manage at best (on Mesa's software renderer the copy to the window alone is a
// real share of a frame).
#pragma once

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine::render {

class BaselineQuad {
public:
    /// Needs a current GL 3.3 core context. Null (with `error`) when its shader does not build.
    static std::unique_ptr<BaselineQuad> create(std::string* error = nullptr);
    ~BaselineQuad();
    BaselineQuad(const BaselineQuad&) = delete;
    BaselineQuad& operator=(const BaselineQuad&) = delete;

    /// Covers the default framebuffer of `size` pixels with the texture (one draw).
    void draw(glm::ivec2 size);

private:
    BaselineQuad() = default;
    unsigned program_ = 0, texture_ = 0, vao_ = 0;
    int u_texture_ = -1;
};

}  // namespace engine::render
