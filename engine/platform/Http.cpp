#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HttpWorker.h"

namespace engine {
namespace {

// The calls of one engine run: answers to another run's calls are dropped.
struct HttpRun {
  std::map<int, Http::Callback> calls;
  // Answers made on the main thread (refused addresses), handed out with the
  // worker's in the next frame.
  std::vector<std::pair<int, HttpResponse>> ready;
  bool delivering = false;  // the run's Input stage hands the answers out
};

// Ids stay distinct across runs: the worker is the process's, and an answer
// to an earlier run's call may still come out of it.
int NextId() {
  static int next = 1;
  return next++;
}

// Null outside an engine run.
HttpRun* CurrentCalls() {
  Runtime* rt = Runtime::TryCurrent();
  return rt ? &rt->Service<HttpRun>() : nullptr;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

void Deliver() {
  HttpRun* run = CurrentCalls();
  if (!run) return;
  std::vector<std::pair<int, HttpResponse>> done;
  done.swap(run->ready);
  for (auto& entry : HttpWorker::Instance().TakeFinished()) done.push_back(std::move(entry));
  for (auto& [id, response] : done) {
    auto it = run->calls.find(id);
    if (it == run->calls.end()) continue;  // cancelled, or asked by an earlier run
    Http::Callback callback = std::move(it->second);
    run->calls.erase(it);
    try {
      if (callback) callback(response);
    } catch (const std::exception& e) {
      Log::Error(std::string("Http: an answer's handler failed: ") + e.what());
    } catch (...) {
      Log::Error("Http: an answer's handler failed");
    }
  }
}

void EnsureDelivery(HttpRun& run) {
  if (run.delivering) return;
  run.delivering = true;
  Runtime::Current().AddHook(FrameStage::Input, [] { Deliver(); });
}

}  // namespace

// With repeated headers the first one wins. The pointer refers into this response and lasts no
// longer than it does.
const std::string* HttpResponse::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (EqualsIgnoringCase(key, name)) return &value;
  return nullptr;
}

bool Http::AllowedUrl(std::string_view url) {
  auto schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  std::string_view scheme = url.substr(0, schemeEnd);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  std::string_view rest = url.substr(schemeEnd + 3);
  return !rest.empty() && rest.front() != '/';
}

int Http::Send(HttpRequest request, Callback callback) {
  HttpRun* run = CurrentCalls();
  if (!run) {
    Log::Error("Http: no engine run to answer to; " + request.url + " not fetched");
    return 0;
  }
  EnsureDelivery(*run);
  const int id = NextId();
  run->calls[id] = std::move(callback);
  if (!AllowedUrl(request.url) || (request.method != "GET" && request.method != "POST")) {
    HttpResponse refused;
    refused.outcome = HttpResponse::Outcome::Refused;
    refused.error = "only GET and POST to http and https addresses are sent";
    run->ready.emplace_back(id, std::move(refused));
    return id;
  }
  HttpWorker::Instance().Submit(id, std::move(request));
  return id;
}

void Http::Cancel(int id) {
  if (HttpRun* run = CurrentCalls()) run->calls.erase(id);
}

int Http::pending() {
  HttpRun* run = CurrentCalls();
  return run ? static_cast<int>(run->calls.size()) : 0;
}

void Http::WaitForWorker(double seconds) {
  if (HttpRun* run = CurrentCalls(); run && !run->ready.empty()) return;
  HttpWorker::Instance().WaitForFinished(seconds);
}

}  // namespace engine
