// The web client; see web_client.h.
#include "platform/web/web_client.h"

#include "platform/web/curl_library.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <thread>
#include <vector>

namespace engine::web {

// Runs HTTP GETs on one worker thread and hands results back through shared Request objects.
// WebClient::get passes a request to Impl::enqueue, which queues it under the mutex and wakes the
// worker; run() moves it into a curl transfer, on_body collects the answer, and finish or drop
// publishes the result. The waiting queue, the issued list and the stop flag are shared under the
// mutex, while the running map belongs to the worker alone. Cancelling only sets a flag on the
// request, which the worker acts on in its loop.
std::string Request::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

long Request::status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

std::string Request::body() const {
    std::lock_guard lock(mutex_);
    return body_;
}

void Request::finish(long status, std::string body, std::string error) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
        error_ = std::move(error);
    }
    // Set last: a reader whose is_done() sees true through the matching acquire load also sees the
    // status, body and error written above.
    done_.store(true, std::memory_order_release);
}

namespace {

bool is_web_address(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    return starts("http://") || starts("https://");
}

// One transfer under way: the curl handle, the request it answers and what has arrived.
struct Transfer {
    std::shared_ptr<Request> request;
    CURL* easy = nullptr;
    std::string body;
    bool too_big = false;
    // curl writes here until the handle is cleaned up, so the Transfer must outlive its easy
    // handle.
    char error_buffer[CURL_ERROR_SIZE] = {};
};

size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before appending, so the body never grows past the cap. With the default cap of
    // 262144, 262000 bytes held and 200 more arriving make 262200 and stop the transfer; a body of
    // exactly the cap passes.
    if (t->body.size() + n > t->request->limits().max_body_bytes) {
        t->too_big = true;
        return 0;  // curl stops the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

}  // namespace

struct WebClient::Impl {
    int max_in_flight;
    std::mutex mutex;
    std::deque<std::shared_ptr<Request>> waiting;
    // Weak references, so this list does not keep a finished request and its body alive.
    std::vector<std::weak_ptr<Request>> issued;  // for cancel_all, under the mutex
    bool stopping = false;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    std::thread thread;

    std::string load_error;  // why there is no api: every request finishes with it
    const CurlApi* api;      // after load_error, which its loading may fill

    // A limit below 1 becomes 1, since with 0 the worker would never take a request from the
    // queue. Without the library no thread is started, and enqueue fails each request instead.
    explicit Impl(int max) : max_in_flight(max < 1 ? 1 : max), api(curl_api(&load_error)) {
        if (!api) return;
        api->global_init(CURL_GLOBAL_DEFAULT);
        multi = api->multi_init();
        thread = std::thread([this] { run(); });
    }

    ~Impl() {
        if (!api) return;
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        // Cuts short a multi_poll in progress, so the join need not wait out its timeout. The
        // worker releases its transfers before it returns, which leaves the multi handle empty for
        // the cleanup.
        api->multi_wakeup(multi);
        thread.join();
        api->multi_cleanup(multi);
    }

    void enqueue(std::shared_ptr<Request> r) {
        if (!api) {
            // Finishes on the caller's thread, so the handle that get returns is already done.
            r->finish(0, {}, load_error);
            return;
        }
        {
            std::lock_guard lock(mutex);
            // Drops entries whose request is gone; without this the list would grow with each GET
            // for as long as the client lives.
            std::erase_if(issued, [](const std::weak_ptr<Request>& w) { return w.expired(); });
            issued.push_back(r);
            waiting.push_back(std::move(r));
        }
        api->multi_wakeup(multi);
    }

    void start(std::shared_ptr<Request> r) {
        auto t = std::make_unique<Transfer>();
        t->request = std::move(r);
        CURL* e = api->easy_init();
        t->easy = e;
        const RequestLimits& l = t->request->limits();
        api->easy_setopt(e, CURLOPT_URL, t->request->url().c_str());
        api->easy_setopt(e, CURLOPT_HTTPGET, 1L);
        // Keeps curl from using signals for its timeouts, which is unsafe in a program with
        // several threads.
        api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        api->easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, l.connect_timeout_ms);
        api->easy_setopt(e, CURLOPT_TIMEOUT_MS, l.total_timeout_ms);
        api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        api->easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        api->easy_setopt(e, CURLOPT_FOLLOWLOCATION, l.max_redirects > 0 ? 1L : 0L);
        api->easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(l.max_redirects));
        api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        // Refuses early when the server announces too large a size; on_body enforces the same cap
        // on what really arrives.
        api->easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(l.max_body_bytes));
        api->easy_setopt(e, CURLOPT_WRITEFUNCTION, on_body);
        // The raw pointer stays valid when the unique_ptr moves into the map below, because the
        // Transfer itself does not move.
        api->easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        api->easy_setopt(e, CURLOPT_ERRORBUFFER, t->error_buffer);
        api->easy_setopt(e, CURLOPT_USERAGENT, "longshot");
        api->multi_add_handle(multi, e);
        running.emplace(e, std::move(t));
    }

    // Turns curl's result into the request's. An HTTP error such as 404 still counts as CURLE_OK
    // here, so it keeps its status and body and leaves the error empty; a failed transfer reports
    // status 0 and no partial body.
    void finish(CURL* e, CURLcode code) {
        auto it = running.find(e);
        if (it == running.end()) return;
        Transfer& t = *it->second;
        long status = 0;
        api->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
        std::string error;
        // Tested first because a stop from on_body reaches curl as a plain write error, whose text
        // would hide the real cause.
        if (t.too_big || code == CURLE_FILESIZE_EXCEEDED) {
            error = "the answer is larger than " + std::to_string(t.request->limits().max_body_bytes) + " bytes";
            status = 0;
            t.body.clear();
        } else if (code != CURLE_OK) {
            error = t.error_buffer[0] ? t.error_buffer : api->easy_strerror(code);
            if (error.empty()) error = "request failed";
            status = 0;
            t.body.clear();
        }
        api->multi_remove_handle(multi, e);
        api->easy_cleanup(e);
        // The request and body are moved out before the erase, which destroys the Transfer that t
        // refers to.
        std::shared_ptr<Request> r = std::move(t.request);
        std::string body = std::move(t.body);
        running.erase(it);
        r->finish(status, std::move(body), std::move(error));
    }

    // Ends a transfer before curl is done with it. The handle must be in the running map, as the
    // lookup is not checked.
    void drop(CURL* e, const std::string& why) {
        auto it = running.find(e);
        std::shared_ptr<Request> r = std::move(it->second->request);
        api->multi_remove_handle(multi, e);
        api->easy_cleanup(e);
        running.erase(it);
        r->finish(0, {}, why);
    }

    void run() {
        for (;;) {
            std::deque<std::shared_ptr<Request>> fresh;
            bool stop;
            {
                std::lock_guard lock(mutex);
                stop = stopping;
                // Counts the requests picked up in this pass as well: with a limit of 4 and 3
                // running, one is taken and the rest stay queued in order.
                while (!waiting.empty() && static_cast<int>(running.size() + fresh.size()) < max_in_flight) {
                    fresh.push_back(std::move(waiting.front()));
                    waiting.pop_front();
                }
                if (stop) {
                    // On a stop the limit no longer matters: the whole queue is taken so that each
                    // request is finished as cancelled and no poller waits for an answer that
                    // cannot come.
                    for (auto& w : waiting) fresh.push_back(std::move(w));
                    waiting.clear();
                }
            }
            if (stop) {
                for (auto& r : fresh) r->finish(0, {}, "cancelled");
                while (!running.empty()) drop(running.begin()->first, "cancelled");
                return;
            }
            for (auto& r : fresh) {
                // A request cancelled while it was queued ends here without opening a connection.
                if (r->cancel_requested()) r->finish(0, {}, "cancelled");
                else start(std::move(r));
            }
            for (auto it = running.begin(); it != running.end();) {
                CURL* e = it->first;
                // Steps on before drop erases the entry; erasing from a std::map leaves iterators
                // to other entries valid.
                ++it;
                if (running.at(e)->request->cancel_requested()) drop(e, "cancelled");
            }
            int still = 0;
            api->multi_perform(multi, &still);
            int queued = 0;
            while (CURLMsg* m = api->multi_info_read(multi, &queued))
                if (m->msg == CURLMSG_DONE) finish(m->easy_handle, m->data.result);
            // Wakes for socket activity, a new request, a stop, or after 50 ms to see cancels.
            api->multi_poll(multi, nullptr, 0, 50, nullptr);
        }
    }
};

WebClient::WebClient(int max_in_flight) : impl_(std::make_unique<Impl>(max_in_flight)) {}

WebClient::~WebClient() = default;

std::shared_ptr<Request> WebClient::get(const std::string& url, RequestLimits limits) {
    auto r = std::make_shared<Request>(url, limits);
    if (!is_web_address(url)) {
        r->finish(0, {}, "not a web address: only http:// and https:// are fetched");
        return r;
    }
    impl_->enqueue(r);
    return r;
}

void WebClient::cancel_all() {
    std::lock_guard lock(impl_->mutex);
    // The thread sees the flags within one poll.
    for (auto& w : impl_->issued)
        if (auto r = w.lock()) r->cancel();
}

namespace {
std::unique_ptr<WebClient>& shared_slot() {
    static std::unique_ptr<WebClient> client;
    return client;
}
}  // namespace

WebClient& WebClient::shared() {
    auto& s = shared_slot();
    if (!s) s = std::make_unique<WebClient>();
    return *s;
}

// Destroying the client joins its thread, so this returns after pending requests are finished as
// cancelled. A later shared() would make a new client.
void WebClient::shutdown() { shared_slot().reset(); }

}  // namespace engine::web
