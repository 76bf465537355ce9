// Opening a link in the system browser or store. The program installs SDL's
// URL opener (one argument to the desktop's handler, never a shell); headless
// and scripted runs install the recording one, and tests their own. Every
// link is checked (links_check.h) before it reaches the opener.
#pragma once

#include <string>
#include <vector>

namespace engine::app {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Hands `url` (already checked) to the browser; false when that failed.
    virtual bool open(const std::string& url) = 0;
};

/// SDL_OpenURL.
class SdlUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override;
};

/// Keeps the links instead of opening them (the log line says which).
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

/// Installs an opener, not owned; nullptr puts back the default (the recording
/// one: nothing leaves the process until the program says so). Returns the previous one.
UrlOpener* install_url_opener(UrlOpener* opener);

/// Checks `url` and opens it: "open url URL" in the log, or the refusal and
/// why. An empty address is skipped quietly. True when it was handed on.
bool open_url(const std::string& url);

}  // namespace engine::app
