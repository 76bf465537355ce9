// What the cross-promotion components share: showing one of a list of scene
// objects, the store page of a package, and the settings behind them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace game::promo {

/// Hides every object of `list` (missing ones are skipped).
void hide_all(const std::vector<engine::ObjectRef>& list);
/// Shows entry `index` of `list`, when there is one.
void show(const std::vector<engine::ObjectRef>& list, int index);
/// The Android store's page of `pkg_id` (the setting's prefix + the identifier).
std::string android_store_page(const engine::Engine& engine, const std::string& pkg_id);
/// The iOS store's page of `app_id`.
std::string ios_store_page(const engine::Engine& engine, const std::string& app_id);
/// Opens `url` through the checked opener (refused links are logged, not opened).
void open(const std::string& url);

}  // namespace game::promo
