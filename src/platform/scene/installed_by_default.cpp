// Linked into a program (as the object library longshot_scene_default), this
// installs the JSON scene source before main: the test and benchmark programs
// load scenes the way the game does without each fixture saying so.
#include "platform/scene/json_scene_source.h"

namespace {
const bool installed = (engine::JsonSceneSource::install_default(), true);
}  // namespace
