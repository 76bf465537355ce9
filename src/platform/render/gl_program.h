// Building a GL program from GLSL sources, shared by the renderer and the
// interface's own small programs.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace engine::render {

/// Compiles and links a vertex and fragment shader; 0 (with `error` set to the
/// driver's log) when either fails.
GLuint link_program(const char* vertex, const char* fragment, std::string* error);

}  // namespace engine::render
