// The share service. On a phone the native side's plugin takes a title, a
// subject and a text; the desktop has no share sheet, so its plugin copies the
// text to the clipboard. Tests and phone runs on Linux install the recording
// stand-in, which keeps each call.
#pragma once

#include <string>
#include <vector>

namespace engine::share {

class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    /// Shares; false when nothing was shared.
    virtual bool share(const std::string& title, const std::string& subject, const std::string& text) = 0;
    /// What the player is told afterwards ("" for nothing: the phone's sheet speaks for itself).
    virtual std::string notice() const { return {}; }
};

/// The desktop: the text onto the clipboard (SDL_SetClipboardText).
class ClipboardSharePlugin : public SharePlugin {
public:
    bool share(const std::string& title, const std::string& subject, const std::string& text) override;
    std::string notice() const override { return "Copied to the clipboard"; }
};

/// Keeps each call.
class RecordingSharePlugin : public SharePlugin {
public:
    struct Call {
        std::string title, subject, text;
    };
    bool share(const std::string& title, const std::string& subject, const std::string& text) override {
        calls.push_back({title, subject, text});
        return true;
    }
    std::vector<Call> calls;
};

/// The installed plugin, or nullptr when there is none (a phone without it).
SharePlugin* plugin();
/// Installs a plugin, not owned (nullptr: none). Returns the previous one.
SharePlugin* install_plugin(SharePlugin* p);

}  // namespace engine::share
