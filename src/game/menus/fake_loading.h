// The start-up scene's timed bar: it fills over "fake_loading_time_factor"
// seconds, whatever the real loading time, and then lets the held main menu
// in. A factor of 0 (or none stored) ends it on its first frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace game {

class preloadingscene;

class fake_loading : public engine::Component {
  public:
    float timeToLoad = 5.0f;         ///< seconds since the bar was shown
    engine::ObjectRef buttonToLoad;  ///< the bar (a filled image)
    bool canRun = true;
    float originalTime = 0.0f;  ///< the bar's duration in seconds
    engine::Ref<preloadingscene> preloadingscene_script;

    void on_enable() override;
    void update() override;
};

}  // namespace game
