// Registers the advertising components: the waterfall, the gates, the country
// lookup and the three networks' adapters.
#pragma once

namespace engine {
class Registry;
}

namespace game {

void register_ads_types(engine::Registry& r);

}  // namespace game
