// The country lookup, on a persistent object: asks the geo-IP service named
// by the setting "geoip_url" and stores the country in "which_country". With
// no address set nothing is asked and the stored country stays. A failed
// lookup counts as the restricted country and is asked again after the next
// scene load.
#pragma once

#include <memory>
#include <string>

#include "game/ads/ads_common.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace engine::web {
class Request;
}

namespace game {

class GeoData : public engine::Component {
public:
    void awake() override;
    void update() override;
    void on_destroy() override;

    /// The country piece of a service answer: the fifth non-empty piece when
    /// split at commas, colons and double quotes, or "" with fewer than five.
    static std::string country_of(const std::string& body);
    /// A lookup under way.
    bool asking() const { return request_ != nullptr; }

private:
    engine::Routine lookup();
    std::shared_ptr<engine::web::Request> request_;
    ads::SceneLoadWatch scenes_;
};

}  // namespace game
