// The remote more-games link: fetches a small page from a cross-promotion
// server whose whole text is the link that the house banners' more-games
// buttons open (links::more_games_link1). The address is the server's base
// address (a setting; empty: no fetch), the account's code, "/", the code
// again, "_", a page number 1 to 3 and ".html". The fetched text is outside
// input: links::accept_remote_link checks it.
//
// remote_more_games_global fetches on its first frame and after every scene
// load; remote_more_games on its first frame and, after a scene load, only
// when its last fetch failed (can_fetch_url).
#pragma once

#include <memory>
#include <string>

#include "game/ads/ads_common.h"
#include "game/core/keys.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace engine::web {
class Request;
}

namespace game {

class remote_more_games_base : public engine::Component {
public:
    int account_name_is = 0;  ///< the publisher account, an index into the accounts' codes
    std::string serverUrl;
    std::string account_string;

    void start() override;
    void update() override;
    void on_destroy() override;

    /// A request under way.
    bool fetching() const { return request_ != nullptr; }

protected:
    remote_more_games_base(const keys::StringKey& server, const keys::StringKey& accounts, int account_count)
        : server_(server), accounts_(accounts), account_count_(account_count) {}
    /// Starts a fetch; false when no server is configured.
    bool fetch();
    virtual bool fetch_after_scene_load() = 0;
    virtual void on_fetched(bool ok) = 0;
    /// Whether this fetch cancels one still waiting.
    virtual bool cancel_waiting() { return true; }

private:
    void choose_account();
    engine::Routine wait_for(std::shared_ptr<engine::web::Request> request);
    const keys::StringKey& server_;
    const keys::StringKey& accounts_;
    int account_count_;
    std::shared_ptr<engine::web::Request> request_;
    ads::SceneLoadWatch scenes_;
};

class remote_more_games_global : public remote_more_games_base {
public:
    remote_more_games_global() : remote_more_games_base(keys::promo_server_url, keys::promo_accounts, 21) {}

protected:
    bool fetch_after_scene_load() override { return true; }
    void on_fetched(bool) override {}
};

class remote_more_games : public remote_more_games_base {
public:
    bool can_fetch_url = false;
    bool once_in_life = true;

    remote_more_games() : remote_more_games_base(keys::promo_server_url2, keys::promo_accounts2, 15) {}

protected:
    bool fetch_after_scene_load() override { return can_fetch_url; }
    void on_fetched(bool ok) override {
        if (!ok) can_fetch_url = true;
    }
    bool cancel_waiting() override {
        if (!once_in_life) return true;
        once_in_life = false;  // the first request has nothing to cancel
        return false;
    }
};

}  // namespace game
