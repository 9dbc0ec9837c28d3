#pragma once
// HTTP requests without waiting: libcurl runs them on a worker thread and
// every answer is handed back on the main thread, from the frame loop's input
// stage, so a callback sees the same world as any Update. Only http and https
// addresses are fetched (redirects too). Every request has a time limit and a
// cap on the bytes it may receive.
//
//   engine::HttpRequest r;
//   r.url = "https://example.org/feed.xml";
//   engine::Http::Send(std::move(r), [](const engine::HttpResponse& a) {
//     if (a.success()) Use(a.body);
//   });
//
// Answers belong to the engine run that asked: when a new run starts (tests
// start many), answers for the old one are dropped unseen.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
  std::string url;
  std::string method = "GET";  // "GET" or "POST"
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;  // sent with POST
  double timeoutSeconds = 15;
  double connectTimeoutSeconds = 5;
  std::size_t maxBytes = 4u << 20;
};

struct HttpResponse {
  enum class Outcome {
    Answered,        // the server answered, whatever its status
    TransportError,  // no answer: refused, unreachable, timed out, bad address, TLS
    TooLarge,        // the body went over the request's maxBytes
    Refused,         // not sent: not an http or https address
  };
  Outcome outcome = Outcome::TransportError;
  int status = 0;
  // Header names in lower case, in the order they came; the last answer's
  // headers after redirects.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  std::string error;  // what went wrong, for the log; empty when answered

  bool answered() const { return outcome == Outcome::Answered; }
  bool success() const { return answered() && status >= 200 && status < 300; }
  // The value of a header (any letter case), or null.
  const std::string* Header(std::string_view name) const;
};

class Http {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  // Queues the request; the callback runs later on the main thread, never
  // inside Send. Needs a current engine run. The request's id (never 0).
  static int Send(HttpRequest request, Callback callback);
  // The callback of that request will not run.
  static void Cancel(int id);
  // Requests of the current run whose callback has not run yet.
  static int pending();

  // For tests and tools only: blocks until the worker has finished at least
  // one more request or `seconds` passed. The game never waits.
  static void WaitForWorker(double seconds);

  // Whether an address may be fetched: http or https with a host.
  static bool AllowedUrl(std::string_view url);
};

}  // namespace engine
