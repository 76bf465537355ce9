#include "app/modules.h"

#include "app/options.h"
#include "platform/console/console.h"
#include "platform/data/registry.h"
#include "platform/object/engine.h"

namespace app {

void register_all_types(engine::Registry& /*registry*/) {}

void install_services(engine::Engine& /*engine*/, const Options& /*options*/) {}

void add_console_commands(engine::Console& /*console*/) {}

}  // namespace app
