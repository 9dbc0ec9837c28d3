/*
 * Drives Http against a server on the loopback interface and with addresses that are refused or
 * dead. A request goes through three stages: Send takes it and returns an id, a worker finishes it
 * in the background, and Runtime::Frame hands the answer to the callback. Drain and Fetch fold
 * these stages into one blocking call for tests that only need the answer. Http's calls are static
 * while a Runtime is an object with a lifetime, so one test checks what becomes of requests when
 * their Runtime ends.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalHttpServer.h"

namespace {

using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using enginetest::HttpReply;
using enginetest::LocalHttpServer;
using Outcome = HttpResponse::Outcome;

// Runs frames until the runtime has no answer outstanding (or a generous
// bound of frames, so a broken worker fails instead of hanging).
void Drain(engine::Runtime& rt) {
  // Both steps are needed: waiting lets the worker finish, but only a frame delivers the answer.
  for (int i = 0; i < 2000 && Http::pending() > 0; ++i) {
    Http::WaitForWorker(0.05);
    rt.Frame(1.0 / 60.0);
  }
}

// The result stays empty if the callback did not run within Drain's bound, so callers check it
// before they read it.
std::optional<HttpResponse> Fetch(engine::Runtime& rt, HttpRequest request) {
  std::optional<HttpResponse> answer;
  Http::Send(std::move(request), [&answer](const HttpResponse& r) { answer = r; });
  Drain(rt);
  return answer;
}

HttpRequest Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

TEST(Http, AnswersStatusHeadersAndBodyOrSaysWhyNot) {
  LocalHttpServer server;
  server.Route("/ok", HttpReply{200, {{"X-Kind", "feed"}}, "hello", false});
  server.Route("/missing", HttpReply{404, {}, "<html>gone</html>", false});
  server.Route("/busy", HttpReply{429, {{"Retry-After", "120"}}, "", false});
  server.Route("/big", HttpReply{200, {}, std::string(5000, 'x'), false});
  // The server reads this request and stays silent, so only the client's own timeout, 0.3 in the
  // table, ends it.
  server.Route("/hang", HttpReply{200, {}, "", true});

  struct Case {
    const char* name;
    std::string url;
    std::size_t maxBytes;
    double timeout;
    Outcome outcome;
    int status;
    bool success;
    std::string body;
  };
  // An answer with an error status still counts as Answered. TooLarge keeps status 200, since the
  // status line comes before the body, but drops the 5000 bytes that broke the cap of 1000. Where
  // no status line arrived, the status is 0.
  const Case cases[] = {
      {"ok", server.Url("/ok"), 1024, 10, Outcome::Answered, 200, true, "hello"},
      {"not found", server.Url("/missing"), 1024, 10, Outcome::Answered, 404, false, "<html>gone</html>"},
      {"throttled", server.Url("/busy"), 1024, 10, Outcome::Answered, 429, false, ""},
      {"over the cap", server.Url("/big"), 1000, 10, Outcome::TooLarge, 200, false, ""},
      {"server down", LocalHttpServer::DeadUrl("/ok"), 1024, 10, Outcome::TransportError, 0, false, ""},
      {"no answer in time", server.Url("/hang"), 1024, 0.3, Outcome::TransportError, 0, false, ""},
      {"file address", "file:///etc/passwd", 1024, 10, Outcome::Refused, 0, false, ""},
      {"ftp address", "ftp://127.0.0.1/x", 1024, 10, Outcome::Refused, 0, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a new run, so nothing outstanding from the previous case can reach it.
    engine::Runtime rt;
    HttpRequest r = Get(c.url);
    r.maxBytes = c.maxBytes;
    r.timeoutSeconds = c.timeout;
    auto answer = Fetch(rt, r);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->outcome, c.outcome) << answer->error;
    EXPECT_EQ(answer->status, c.status);
    EXPECT_EQ(answer->success(), c.success);
    EXPECT_EQ(answer->body, c.body);
    // The error text is set exactly when there was no complete answer; 404 and 429 leave it empty
    // although success() is false.
    EXPECT_EQ(answer->error.empty(), c.outcome == Outcome::Answered);
  }
  // Header names are matched in any case.
  engine::Runtime rt;
  auto busy = Fetch(rt, Get(server.Url("/busy")));
  // Header returns a pointer that is null for a missing header, so this must hold before the
  // dereference below.
  ASSERT_TRUE(busy && busy->Header("retry-after"));
  EXPECT_EQ(*busy->Header("Retry-After"), "120");
  EXPECT_EQ(busy->Header("X-Missing"), nullptr);
  // The server counts a request before it decides to hang, so 1 means that the timed-out request
  // was sent and not repeated.
  EXPECT_EQ(server.Count("/hang"), 1);
}

TEST(Http, PostsBodyAndHeaders) {
  LocalHttpServer server;
  server.Route("/events", HttpReply{204, {}, "", false});
  engine::Runtime rt;
  HttpRequest r = Get(server.Url("/events"));
  r.method = "POST";
  r.body = R"({"events":[1,2]})";
  r.headers = {{"Content-Type", "application/json"}};
  auto answer = Fetch(rt, r);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 204);
  // The server records a request before it replies, so once the answer is here the list is
  // complete.
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, r.body);
  // SeenRequest stores header names in lower case and compares them exactly, hence the lower-case
  // name.
  EXPECT_EQ(seen[0].Header("content-type"), "application/json");
}

TEST(Http, AnswersArriveInTheFrameLoopOnlyForTheRunThatAsked) {
  LocalHttpServer server;
  server.Route("/ok", HttpReply{200, {}, "1", false});
  int calls = 0;
  {
    engine::Runtime rt;
    Http::Send(Get(server.Url("/ok")), [&calls](const HttpResponse&) { ++calls; });
    EXPECT_EQ(calls, 0);  // never inside Send
    EXPECT_EQ(Http::pending(), 1);
    Http::WaitForWorker(5);
    EXPECT_EQ(calls, 0);  // finished on the worker, not yet handed over
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Http::pending(), 0);

    // A cancelled request never calls back.
    int id = Http::Send(Get(server.Url("/ok")), [&calls](const HttpResponse&) { ++calls; });
    // Cancelling lowers pending() at once, whatever the worker is doing. The wait and the frame
    // after it give a late answer its chance to arrive, and calls must still be 1.
    Http::Cancel(id);
    EXPECT_EQ(Http::pending(), 0);
    Http::WaitForWorker(5);
    rt.Frame(1.0 / 60.0);
    EXPECT_EQ(calls, 1);

    // Asked by this run, answered after it ended.
    Http::Send(Get(server.Url("/ok")), [&calls](const HttpResponse&) { ++calls; });
  }
  // The new run starts with nothing pending, and its own request works. The extra frames would
  // expose an answer left over from the ended run, which would raise calls to 2.
  engine::Runtime next;
  EXPECT_EQ(Http::pending(), 0);
  std::optional<HttpResponse> own = Fetch(next, Get(server.Url("/ok")));
  EXPECT_TRUE(own && own->success());
  for (int i = 0; i < 5; ++i) next.Frame(1.0 / 60.0);
  EXPECT_EQ(calls, 1);
}

TEST(Http, AllowsOnlyWebAddresses) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"http://a.example/x", true},   {"HTTPS://a.example", true}, {"https://", false},   {"https:///x", false},
      {"javascript:alert(1)", false}, {"file:///x", false},        {"intent://x", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Http::AllowedUrl(c.url), c.allowed) << c.url;
}

}  // namespace
