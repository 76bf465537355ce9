// Sharing the game. On Android the share plugin gets the game's title, the
// subject "Real awesome game" and the text "Try this game as a challenge "
// followed by the rate link, with the screen turned to portrait around the
// call. The desktop has no share sheet: the same text goes to the clipboard at
// once and a short notice says so.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game {

class Share : public engine::Component {
public:
    static constexpr const char* kSubject = "Real awesome game";
    static constexpr const char* kTextStart = "Try this game as a challenge ";
    static constexpr float kNoticeSeconds = 2.5f;

    /// A label shown for a moment after a desktop share (optional).
    engine::ObjectRef notice;

    void start() override;
    void on_destroy() override { stop_all_routines(); }

    /// Shares the game; true when a share happened (on Android: the sheet was asked for).
    bool share_game();
    /// The text shared: kTextStart + the rate link.
    static std::string share_text();

private:
    engine::Routine share_on_phone();
    engine::Routine hide_notice_later();
    bool call_share();
    bool has_plugin_ = false;
};

}  // namespace game
