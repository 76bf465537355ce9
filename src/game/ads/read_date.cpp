// The release-date gates; see read_date.h.
#include "game/ads/read_date.h"

#include <ctime>

#include "game/core/ad_gates.h"
#include "game/core/keys.h"
#include "platform/core/engine.h"
#include "platform/store/settings_store.h"

namespace game {

namespace {

// Decides from the stored flag, the UTC date and the country whether advertisements may appear,
// and publishes the answer through two static switches that the installed gates object reads live.
// Both components run the same decide on start, each with its own switch but with one shared
// stored key.
UtcDate system_today() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm counts months from 0 and years from 1900, so 28 May 2016 arrives as 28, 4, 116.
    return {utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900};
}

class DateGates : public AdGates {
public:
    bool banner_released() const override { return read_date::dev_release; }
    bool level_start_released() const override { return read_date_starter::dev_release; }
};

}  // namespace

std::function<UtcDate()> release_date_gate::today = system_today;

void install_ads_gates() {
    // Static, so the address handed over stays valid after this function returns and repeated
    // calls pass the same object.
    static DateGates gates;
    install_ad_gates(&gates);
}

void release_date_gate::decide(bool& dev_release) {
    engine::store::SettingsStore* st = engine().store();
    if (!st) return;
    if (!st->has_key(keys::dev_rel.name)) st->set_int(keys::dev_rel.name, 0);
    // Once either gate has stored 1, the other opens here too, without looking at date or country.
    if (st->get_int(keys::dev_rel.name) != 0) {
        dev_release = true;
        return;
    }
    const UtcDate t = today ? today() : system_today();
    date = t.day;
    month = t.month;
    year = t.year;
    // Compares year, then month, then day. With the default date, 27 May 2016 is still before and
    // 28 May is not.
    const bool before = year < expected_year || (year == expected_year && month < expected_month) ||
                        (year == expected_year && month == expected_month && date < expected_date);
    if (before) {
        dev_release = false;
        return;
    }
    // With the country gate closed nothing is stored and the switch keeps its value, so a later
    // start decides afresh.
    if (country_gate_open(st)) {
        dev_release = true;
        st->set_int(keys::dev_rel.name, 1);
    }
}

void read_date::start() {
    install_ads_gates();
    decide(dev_release);
}

void read_date_starter::start() {
    install_ads_gates();
    decide(dev_release);
}

}  // namespace game
