// A tiny HTTP server on 127.0.0.1 for the web client's tests: it answers each
// path with a fixed reply, or drips a body one byte at a time.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_web {

// One thread accepts connections and starts a worker for each, which reads one request, sends one
// reply and closes. The mutex guards the reply table and the worker list; the stop flag and the
// request count are atomic, so they are read without it.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string extra_headers;  // "Name: value\r\n" lines
        // The length of a slow reply is the body size times this: 200 bytes at 20 ms take about 4
        // s.
        int drip_ms = 0;            // >0: send the body a byte at a time with this pause
    };

    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, which getsockname() then reports for url() to
        // use.
        a.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(listener_, 16);
        socklen_t len = sizeof a;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, when the socket is already listening and port_ is set, so a client may
        // connect as soon as the constructor returns.
        acceptor_ = std::thread([this] { accept_loop(); });
    }
    ~LoopbackServer() {
        // The flag is set before the shutdown, which wakes the blocked accept(). The acceptor is
        // joined before the worker list is taken, so no worker can be added after that.
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        acceptor_.join();
        // Joined outside the lock: a worker may still be reading its reply under it.
        std::vector<std::thread> workers;
        {
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        // A dripping worker sees the stop flag before its next byte, so the join does not wait for
        // the rest of the body.
        for (auto& t : workers) t.join();
    }

    // Setting a path again replaces its reply; a request already being answered keeps the copy it
    // took.
    void on(const std::string& path, Reply reply) {
        std::lock_guard lock(mutex_);
        replies_[path] = std::move(reply);
    }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int requests() const { return requests_; }

private:
    void accept_loop() {
        while (!stop_) {
            int c = ::accept(listener_, nullptr, nullptr);
            if (c < 0) return;
            std::lock_guard lock(mutex_);
            workers_.emplace_back([this, c] { serve(c); });
        }
    }
    void serve(int c) {
        std::string request;
        char buf[2048];
        // The header may arrive in several pieces, so reading goes on until the blank line or
        // until the client closes.
        while (request.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        // Counted before the reply goes out, so a client that has its answer is already included.
        // Unknown paths count too.
        ++requests_;
        std::string path = "/";
        // The path lies between the first two spaces: in "GET /country HTTP/1.1" they are at 3 and
        // 12, giving 12 - 3 - 1 = 8 characters from position 4.
        if (auto sp = request.find(' '); sp != std::string::npos)
            path = request.substr(sp + 1, request.find(' ', sp + 1) - sp - 1);
        Reply r;
        {
            std::lock_guard lock(mutex_);
            auto it = replies_.find(path);
            // The reply is copied so that the lock is not held during a slow send.
            r = it != replies_.end() ? it->second : Reply{404, "not here", "", 0};
        }
        std::string head = "HTTP/1.1 " + std::to_string(r.status) + " X\r\nContent-Length: " +
                           std::to_string(r.body.size()) + "\r\nConnection: close\r\n" + r.extra_headers + "\r\n";
        send_all(c, head);
        if (r.drip_ms <= 0) {
            send_all(c, r.body);
        } else {
            for (char ch : r.body) {
                if (stop_ || !send_all(c, std::string(1, ch))) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(r.drip_ms));
            }
        }
        ::close(c);
    }
    static bool send_all(int c, const std::string& s) {
        size_t off = 0;
        while (off < s.size()) {
            // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a
            // connection closed by the client into an error return instead of a SIGPIPE that would
            // end the test program.
            ssize_t n = ::send(c, s.data() + off, s.size() - off, MSG_NOSIGNAL);
            if (n <= 0) return false;
            off += static_cast<size_t>(n);
        }
        return true;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread acceptor_;
    std::mutex mutex_;
    // Finished workers stay here until the destructor joins them.
    std::vector<std::thread> workers_;
    std::map<std::string, Reply> replies_;
};

/// A loopback port with nothing listening on it.
inline int closed_port() {
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    // The system picked this port as free, and the socket was closed without ever listening, so a
    // connection to it is refused.
    return ntohs(a.sin_port);
}

}  // namespace test_web
