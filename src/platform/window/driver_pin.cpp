// Pinning the GL driver; see driver_pin.h.
#include "platform/window/driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

namespace engine::window {

// Keeps GL driver libraries mapped in AddressSanitizer builds; elsewhere it does nothing and
// returns 0. The loaded objects are listed, matched by file name, and those that match are opened
// again with a flag that stops them from being unloaded.
bool is_unloaded_gl_driver(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto starts = [&](std::string_view p) { return file.substr(0, p.size()) == p; };
    // The length test asks for something besides the seven characters of "_dri.so" itself.
    const bool dri = file.size() > 7 && file.find("_dri.so") != std::string_view::npos;
    return dri || starts("libgallium") || starts("libGLX_mesa.so") || starts("libEGL_mesa.so") ||
           starts("libLLVM");
}

int keep_gl_driver_loaded() {
#if defined(__SANITIZE_ADDRESS__)
    // Paths are copied first and opened after the walk, so the loader is not re-entered from its
    // own callback.
    std::vector<std::string> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && is_unloaded_gl_driver(info->dlpi_name))
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            // Zero continues the walk; another value would end it early.
            return 0;
        },
        &found);
    int pinned = 0;
    // RTLD_NOLOAD: only what is loaded already; the extra reference is never dropped.
    for (const std::string& path : found)
        if (dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) ++pinned;
    return pinned;
#else
    return 0;
#endif
}

}  // namespace engine::window
