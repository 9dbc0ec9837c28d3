/*
 * Matches answers to the callbacks that wait for them. Send files the callback under a new id and
 * passes the request to the worker, or queues a refusal in the ready list. Once per frame Deliver
 * gathers both kinds of answer, looks up each id and runs its callback. The call table belongs to
 * the main thread and has no lock; only HttpWorker crosses threads.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HttpWorker.h"

namespace engine {
namespace {

struct Call {
  uint64_t run = 0;
  Http::Callback callback;
};

struct HttpState {
  std::map<int, Call> calls;
  // Answers made on the main thread (refused addresses), handed out with the
  // worker's in the next frame.
  std::vector<std::pair<int, HttpResponse>> ready;
  // Keeps counting across runs, so a late answer for an old run cannot match a newer call.
  int nextId = 1;
  uint64_t hookedRun = 0;
};

HttpState& State() {
  static HttpState state;
  return state;
}

uint64_t CurrentRun() {
  const Runtime* rt = Runtime::TryCurrent();
  return rt ? rt->id() : 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Calls of other runs are dropped first, which leaves their answers without an entry to match.
void Deliver() {
  HttpState& s = State();
  const uint64_t run = CurrentRun();
  std::erase_if(s.calls, [run](const auto& entry) { return entry.second.run != run; });
  std::vector<std::pair<int, HttpResponse>> done;
  // Swapping empties the shared list before any callback runs. A refusal caused by a Send inside a
  // callback therefore waits for the next frame instead of growing the list being walked.
  done.swap(s.ready);
  for (auto& entry : HttpWorker::Instance().TakeFinished()) done.push_back(std::move(entry));
  for (auto& [id, response] : done) {
    auto it = s.calls.find(id);
    if (it == s.calls.end()) continue;  // cancelled, or asked by an earlier run
    // The callback is moved out and its entry erased before it runs, so it may call Send or Cancel
    // freely and pending() no longer counts it.
    Http::Callback callback = std::move(it->second.callback);
    s.calls.erase(it);
    // An exception stops here, so one failing handler does not cost the remaining answers their
    // delivery.
    try {
      if (callback) callback(response);
    } catch (const std::exception& e) {
      Log::Error(std::string("Http: an answer's handler failed: ") + e.what());
    } catch (...) {
      Log::Error("Http: an answer's handler failed");
    }
  }
}

void EnsureDelivery() {
  HttpState& s = State();
  Runtime* rt = Runtime::TryCurrent();
  // One hook per run is enough; a second would call Deliver twice a frame.
  if (!rt || s.hookedRun == rt->id()) return;
  s.hookedRun = rt->id();
  rt->AddHook(FrameStage::Input, [] { Deliver(); });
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
  HttpState& s = State();
  if (!Runtime::TryCurrent()) {
    Log::Error("Http: no engine run to answer to; " + request.url + " not fetched");
    return 0;
  }
  EnsureDelivery();
  const int id = s.nextId++;
  s.calls[id] = Call{CurrentRun(), std::move(callback)};
  // Methods are compared exactly, so "get" is refused. The refusal takes the ready list because
  // the callback must not run inside Send.
  if (!AllowedUrl(request.url) || (request.method != "GET" && request.method != "POST")) {
    HttpResponse refused;
    refused.outcome = HttpResponse::Outcome::Refused;
    refused.error = "only GET and POST to http and https addresses are sent";
    s.ready.emplace_back(id, std::move(refused));
    return id;
  }
  HttpWorker::Instance().Submit(id, std::move(request));
  return id;
}

// Only the callback is forgotten: the transfer carries on in the worker, and Deliver discards its
// answer.
void Http::Cancel(int id) { State().calls.erase(id); }

int Http::pending() {
  const uint64_t run = CurrentRun();
  return static_cast<int>(
      std::count_if(State().calls.begin(), State().calls.end(), [run](const auto& e) { return e.second.run == run; }));
}

void Http::WaitForWorker(double seconds) {
  // A queued refusal is already an answer, so there is nothing to wait for.
  if (!State().ready.empty()) return;
  HttpWorker::Instance().WaitForFinished(seconds);
}

}  // namespace engine
