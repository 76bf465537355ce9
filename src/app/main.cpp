// longshot: a first-person sniper game.
#include <cstdio>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"

#ifndef LONGSHOT_VERSION
// Used only when the build does not define the version itself.
#define LONGSHOT_VERSION "0.0.0"
#endif

// Status 2 marks a bad command line. Parsing finishes before help or version is looked at, so
// "--help --bogus" reports the error, and --help wins over --version when both are given.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    if (!app::parse_options(args, options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(app::usage_text().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("longshot %s\n", LONGSHOT_VERSION);
        return 0;
    }
    return app::run(options);
}
