// The web client against a loopback server: answers, refusals, error statuses,
// a body dripping past the total timeout, an oversized body, redirects, cancel
// and a quit with a request still pending; and libcurl loaded only when a
// client is made.
#include "platform/web/web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/web/curl_library.h"
#include "platform/web/loopback_server.h"

using engine::web::Request;
using engine::web::RequestLimits;
using engine::web::WebClient;
using test_web::LoopbackServer;

namespace {

// Polls as a timed routine would, once a "frame", up to a generous bound.
void wait_done(const Request& r) {
    for (int i = 0; i < 2000 && !r.is_done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(r.is_done()) << r.url();
}

RequestLimits short_limits() {
    RequestLimits l;
    l.connect_timeout_ms = 1000;
    l.total_timeout_ms = 400;
    l.max_body_bytes = 1024;
    return l;
}

bool curl_is_mapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/libcurl") != std::string::npos) return true;
    return false;
}

}  // namespace

// First in the file: ctest runs each test in a process of its own, and a run
// of the whole binary reaches this one before any other makes a client.
TEST(CurlLibrary, IsLoadedByTheFirstClientAndNotBefore) {
    EXPECT_FALSE(curl_is_mapped()) << "a program that never goes on the web should not carry libcurl";
    WebClient client;
    EXPECT_TRUE(curl_is_mapped());
}

TEST(CurlLibrary, ALibraryThatIsMissingOrNotCurlSaysWhy) {
    std::string error;
    EXPECT_FALSE(engine::web::load_curl("libcurl-none.so.9", &error));
    EXPECT_NE(error.find("cannot be loaded"), std::string::npos) << error;
    EXPECT_NE(error.find("libcurl-none.so.9"), std::string::npos) << error;
    EXPECT_FALSE(engine::web::load_curl("libc.so.6", &error));
    EXPECT_EQ(error, "the web library libc.so.6 lacks curl_global_init (too old a libcurl)");
}

TEST(WebClient, AnswersAndErrorStatusesAreTellable) {
    LoopbackServer server;
    server.on("/country", {200, R"({"status":"success","country":"Norway"})", "", 0});
    server.on("/gone", {404, "no", "", 0});
    server.on("/broken", {503, "later", "", 0});
    WebClient client;
    auto ok = client.get(server.url("/country"));
    auto gone = client.get(server.url("/gone"));
    auto broken = client.get(server.url("/broken"));
    wait_done(*ok);
    wait_done(*gone);
    wait_done(*broken);
    EXPECT_EQ(ok->error(), "");
    EXPECT_EQ(ok->status(), 200);
    EXPECT_FALSE(ok->is_http_error());
    EXPECT_EQ(ok->body(), R"({"status":"success","country":"Norway"})");
    for (auto* r : {gone.get(), broken.get()}) {
        EXPECT_EQ(r->error(), "") << r->url();  // an answer arrived
        EXPECT_TRUE(r->is_http_error()) << r->url();
    }
    EXPECT_EQ(gone->status(), 404);
    EXPECT_EQ(broken->status(), 503);
}

TEST(WebClient, FailuresFinishWithAnErrorText) {
    LoopbackServer server;
    server.on("/drip", {200, std::string(200, 'x'), "", 20});  // 4 s of body
    server.on("/big", {200, std::string(5000, 'y'), "", 0});
    server.on("/to_file", {302, "", "Location: file:///etc/passwd\r\n", 0});
    WebClient client;
    struct Case {
        const char* what;
        std::shared_ptr<Request> request;
    } cases[] = {
        {"refused", client.get("http://127.0.0.1:" + std::to_string(test_web::closed_port()) + "/", short_limits())},
        {"slow drip past the total timeout", client.get(server.url("/drip"), short_limits())},
        {"body over the cap", client.get(server.url("/big"), short_limits())},
        {"redirect to a file", client.get(server.url("/to_file"), short_limits())},
        {"not a web address", client.get("file:///etc/passwd", short_limits())},
    };
    for (auto& c : cases) {
        wait_done(*c.request);
        EXPECT_NE(c.request->error(), "") << c.what;
        EXPECT_EQ(c.request->body(), "") << c.what;
        EXPECT_FALSE(c.request->is_http_error()) << c.what;
    }
    EXPECT_NE(cases[2].request->error().find("larger than 1024"), std::string::npos) << cases[2].request->error();
}

TEST(WebClient, RedirectsToHttpAreFollowed) {
    LoopbackServer server;
    server.on("/old", {301, "", "Location: /new\r\n", 0});
    server.on("/new", {200, "moved here", "", 0});
    WebClient client;
    auto r = client.get(server.url("/old"));
    wait_done(*r);
    EXPECT_EQ(r->error(), "");
    EXPECT_EQ(r->body(), "moved here");
}

TEST(WebClient, MoreRequestsThanSlotsAllFinish) {
    LoopbackServer server;
    server.on("/a", {200, "a", "", 0});
    WebClient client(2);
    std::vector<std::shared_ptr<Request>> all;
    for (int i = 0; i < 9; ++i) all.push_back(client.get(server.url("/a")));
    for (auto& r : all) {
        wait_done(*r);
        EXPECT_EQ(r->body(), "a");
    }
    EXPECT_EQ(server.requests(), 9);
}

TEST(WebClient, CancelAndQuitNeverWaitOnTheNetwork) {
    LoopbackServer server;
    server.on("/drip", {200, std::string(2000, 'x'), "", 10});  // 20 s of body
    RequestLimits patient;
    patient.total_timeout_ms = 60000;
    patient.max_body_bytes = 1 << 20;
    auto kept = std::make_unique<WebClient>();
    auto cancelled = kept->get(server.url("/drip"), patient);
    auto pending = kept->get(server.url("/drip"), patient);
    cancelled->cancel();
    wait_done(*cancelled);
    EXPECT_EQ(cancelled->error(), "cancelled");
    EXPECT_FALSE(pending->is_done());
    kept.reset();  // quit: the pending request ends cancelled, the thread is joined
    ASSERT_TRUE(pending->is_done());
    EXPECT_EQ(pending->error(), "cancelled");
}
