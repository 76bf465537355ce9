// The remote more-games link; see remote_more_games.h.
#include "game/ads/remote_more_games.h"

#include <vector>

#include "game/ads/links.h"
#include "platform/log/log.h"
#include "platform/store/settings_store.h"
#include "platform/web/web_client.h"

namespace game {

namespace {

// Builds a page address from the settings, requests it, and lets a routine wait for the answer and
// pass the body to links, which accepts or refuses it. Subclasses decide whether a scene load
// fetches again and what a result means. request_ holds the newest request only, while each
// waiting routine keeps its own reference, so replacing one does not pull it from under its
// routine.
std::vector<std::string> split_codes(const std::string& list) {
    std::vector<std::string> out;
    std::string piece;
    for (char c : list) {
        if (c == ',') {
            // Empty pieces are kept so that positions still match account numbers: "a, b,,c" gives
            // "a", "b", "" and "c".
            out.push_back(std::move(piece));
            // A moved-from string has an unspecified value, so it is cleared before the next piece
            // is collected.
            piece.clear();
        } else if (c != ' ') {
            piece += c;
        }
    }
    out.push_back(std::move(piece));
    return out;
}

}  // namespace

void remote_more_games_base::start() {
    scenes_.reset(engine());
    fetch();
}

void remote_more_games_base::update() {
    if (scenes_.loaded_since(engine()) && fetch_after_scene_load()) fetch();
}

void remote_more_games_base::on_destroy() {
    if (request_) request_->cancel();
}

void remote_more_games_base::choose_account() {
    const engine::store::SettingsStore* st = engine().store();
    if (!st) return;
    const std::vector<std::string> codes = split_codes(keys::get(*st, accounts_));
    // An account outside the table keeps the previous address.
    if (account_name_is < 0 || account_name_is >= account_count_ ||
        account_name_is >= static_cast<int>(codes.size()) || codes[static_cast<size_t>(account_name_is)].empty())
        return;
    const std::string& code = codes[static_cast<size_t>(account_name_is)];
    // For a code "ab" this gives the server's base followed by "ab/ab_"; fetch adds the page
    // number and ".html".
    account_string = keys::get(*st, server_) + code + "/" + code + "_";
}

bool remote_more_games_base::fetch() {
    const engine::store::SettingsStore* st = engine().store();
    if (!st || keys::get(*st, server_).empty()) return false;  // no server configured
    choose_account();
    if (account_string.empty()) return false;
    // The upper bound is exclusive, so the page is 1, 2 or 3.
    serverUrl = account_string + std::to_string(engine().random().range(1, 4)) + ".html";
    // cancel_waiting is asked first because an override may change state when called, even with no
    // request to cancel.
    if (cancel_waiting() && request_) request_->cancel();
    engine::web::RequestLimits limits;
    limits.max_body_bytes = 8 * 1024;  // a page holding one link
    request_ = engine::web::WebClient::shared().get(serverUrl, limits);
    start_routine(wait_for(request_));
    return true;
}

engine::Routine remote_more_games_base::wait_for(std::shared_ptr<engine::web::Request> request) {
    co_await engine::wait_until(request);
    // Clears the member only if it still points to this request; otherwise a newer fetch would
    // lose its handle and could no longer be cancelled.
    if (request_ == request) request_.reset();
    // Leaves before on_fetched, so a cancelled request is not reported as a failure.
    if (request->error() == "cancelled") co_return;  // a newer fetch took over
    if (!request->error().empty() || request->is_http_error()) {
        engine::log::info("remote more games: " + request->url() + " failed (" +
                          (request->error().empty() ? "status " + std::to_string(request->status()) : request->error()) +
                          ")");
        on_fetched(false);
        co_return;
    }
    // A refused link counts as a failure: the previous link stays, and the
    // fetcher that retries does so.
    on_fetched(links::accept_remote_link(request->body()));
}

}  // namespace game
