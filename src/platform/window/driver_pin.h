// Keeping the OpenGL driver's libraries loaded until the process ends, in
// sanitizer builds. Mesa unloads its driver (and the LLVM it pulls in) when the
// last context goes; memory the driver keeps in its own globals then looks
// leaked to LeakSanitizer, which checks at exit, and the stacks that would name
// the driver point into unmapped code. Pinned, the driver's memory stays
// reachable and every report left is one of ours.
#pragma once

#include <string_view>

namespace engine::window {

/// Whether a loaded library is part of the GL driver stack that gets unloaded
/// (Mesa's DRI and GLX/EGL vendor libraries, Gallium, LLVM), by its path.
bool is_unloaded_gl_driver(std::string_view path);

/// In builds with AddressSanitizer, marks every such library loaded now as never
/// to be unloaded (dlopen with RTLD_NODELETE); elsewhere does nothing. Returns
/// how many were pinned. Call once a GL context exists (the driver is loaded then).
int keep_gl_driver_loaded();

}  // namespace engine::window
