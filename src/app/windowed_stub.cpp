/*
 * Stands in for windowed mode by printing a hint to stderr and returning 1.
 */
#include <cstdio>

#include "app/windowed.h"

namespace app {

int run_windowed(engine::Engine&, engine::store::SettingsStore&, const Options&) {
    std::fprintf(stderr, "longshot: this build has no windowed mode yet; run with --headless\n");
    return 1;
}

}  // namespace app
