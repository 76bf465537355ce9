// The release-date gates, on the date checker: read_date holds banners and ad
// buttons back, read_date_starter the level-start advertisement. Each is
// decided once, on the component's first frame (after every awake of the
// start-up scene, so that its debug testing mode may move the expected year): open for good once "dev_rel" is
// 1; otherwise open from the expected UTC date on, in a country where the
// country gate is open, which also stores "dev_rel" 1.
#pragma once

#include <functional>

#include "platform/core/component.h"

namespace game {

struct UtcDate {
    int day, month, year;
};

class release_date_gate : public engine::Component {
public:
    int date = 0, month = 0, year = 0;
    int expected_date = 28, expected_month = 5, expected_year = 2016;

    /// Today in UTC; tests put a fixed day here.
    static std::function<UtcDate()> today;
    /// Runs the gate: the switch `dev_release` of the concrete gate.
    void decide(bool& dev_release);
};

class read_date : public release_date_gate {
public:
    static inline bool dev_release = false;
    void start() override;
};

class read_date_starter : public release_date_gate {
public:
    static inline bool dev_release = false;
    void start() override;
};

/// Installs the gates' answers for the level and the interface (core/ad_gates.h).
void install_ads_gates();

}  // namespace game
