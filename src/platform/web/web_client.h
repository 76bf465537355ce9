// The game's one web client. A GET runs on a background thread (libcurl's
// multi interface) and the game polls its request handle from a timed routine:
// the frame never waits on the network. Every request has a connect timeout, a
// total timeout and a cap on the body size; TLS peers are verified; redirects
// are followed only to http(s) addresses; at most a few requests are in
// flight, the rest wait their turn. Quitting cancels whatever is pending.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/routine.h"

namespace engine::web {

struct RequestLimits {
    long connect_timeout_ms = 5000;
    long total_timeout_ms = 15000;
    size_t max_body_bytes = 256 * 1024;
    int max_redirects = 3;
};

/// One GET. Finished once it has an answer, an error, or was cancelled; the
/// game reads the result only after is_done().
class Request : public AsyncOperation {
public:
    bool is_done() const override { return done_.load(std::memory_order_acquire); }
    float progress() const override { return is_done() ? 1.0f : 0.0f; }

    /// Empty on success (an answer arrived, whatever its status).
    std::string error() const;
    /// The HTTP status (0 without an answer).
    long status() const;
    /// True for an answer with a status of 400 or more.
    bool is_http_error() const { return status() >= 400; }
    /// The body as text.
    std::string body() const;
    const std::string& url() const { return url_; }
    /// Stops the request; it finishes with the error "cancelled".
    void cancel() { cancel_requested_.store(true, std::memory_order_release); }
    bool cancel_requested() const { return cancel_requested_.load(std::memory_order_acquire); }

    // Used by the client's thread.
    explicit Request(std::string url, RequestLimits limits) : url_(std::move(url)), limits_(limits) {}
    const RequestLimits& limits() const { return limits_; }
    void finish(long status, std::string body, std::string error);

private:
    std::string url_;
    RequestLimits limits_;
    mutable std::mutex mutex_;
    long status_ = 0;
    std::string body_;
    std::string error_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_requested_{false};
};

class WebClient {
public:
    /// At most `max_in_flight` transfers run at once.
    explicit WebClient(int max_in_flight = 4);
    ~WebClient();  ///< cancels what is pending and joins the thread; never hangs on the network
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    /// Starts a GET. An address that is not http:// or https:// finishes at once with an error.
    std::shared_ptr<Request> get(const std::string& url, RequestLimits limits = {});
    /// Cancels every pending request.
    void cancel_all();

    /// The program's client, made on first use and stopped by shutdown().
    static WebClient& shared();
    static void shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::web
