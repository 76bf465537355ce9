// The country lookup; see GeoData.h.
#include "game/ads/GeoData.h"

#include <vector>

#include "game/core/keys.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/web/web_client.h"

namespace game {

namespace {
constexpr const char* kRestrictedCountry = "Pakistan";
}

std::string GeoData::country_of(const std::string& body) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : body) {
        if (c == ',' || c == ':' || c == '"') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before being filled
            // again.
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty()) pieces.push_back(std::move(piece));
    return pieces.size() >= 5 ? pieces[4] : std::string();
}

void GeoData::awake() {
    scenes_.reset(engine());
    start_routine(lookup());
}

void GeoData::update() {
    if (!scenes_.loaded_since(engine()) || asking()) return;
    const engine::store::SettingsStore* st = engine().store();
    // The stored value alone decides, so a real answer naming this country is asked again just as
    // a failed lookup is.
    if (st && keys::get(*st, keys::which_country) == kRestrictedCountry) start_routine(lookup());
}

void GeoData::on_destroy() {
    if (request_) request_->cancel();
}

engine::Routine GeoData::lookup() {
    engine::store::SettingsStore* st = engine().store();
    if (!st) co_return;
    const std::string url = keys::get(*st, keys::geoip_url);
    if (url.empty()) co_return;  // no service configured: the gate stays as it is
    engine::web::RequestLimits limits;
    limits.max_body_bytes = 16 * 1024;  // a country answer is a few hundred bytes
    // While request_ is set, asking() is true and update starts no second lookup.
    request_ = engine::web::WebClient::shared().get(url, limits);
    co_await engine::wait_until(request_);
    // Taking the request out ends asking(), while the local pointer keeps the answer alive for the
    // rest of the routine.
    std::shared_ptr<engine::web::Request> r = std::move(request_);
    request_.reset();
    if (!r->error().empty() || r->is_http_error()) {
        engine::log::info("GeoData: the country lookup failed (" +
                          (r->error().empty() ? "status " + std::to_string(r->status()) : r->error()) + ")");
        // This replaces any country stored earlier, and is what makes update ask again after a
        // scene load.
        st->set_string(keys::which_country.name, kRestrictedCountry);
        co_return;
    }
    const std::string country = country_of(r->body());
    // An answer that arrives but has too few pieces keeps the stored country, unlike a failed
    // request.
    if (country.empty()) co_return;
    // The piece is outside input: keep it a short line of text.
    if (country.size() > 64 || country.find_first_of("\r\n") != std::string::npos) co_return;
    st->set_string(keys::which_country.name, country);
}

}  // namespace game
