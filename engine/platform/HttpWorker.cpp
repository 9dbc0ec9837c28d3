/*
 * Runs HTTP transfers on one background thread through a libcurl multi handle. Submit queues a
 * request under the mutex and wakes the thread; Run turns it into a Transfer, lets curl drive it
 * and moves the finished answer to a second queue, which TakeFinished empties. The mutex guards
 * the two queues and the stop flag and is not held during transfers, so the main thread waits only
 * for short queue operations. Easy handles are used on the worker thread alone.
 */
#include "engine/platform/HttpWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <list>
#include <memory>
#include <string>

namespace engine {
namespace {

// Curl holds raw pointers into this object (error text, POST body, callback data), so it must stay
// at one address until its handle has left the multi handle. That is why Run stores it behind a
// unique_ptr.
struct Transfer {
  int id = 0;
  HttpRequest request;
  HttpResponse response;
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};
  struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
  };
  struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };
  std::unique_ptr<CURL, EasyDeleter> easy;
  std::unique_ptr<curl_slist, ListDeleter> headerList;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  // Checked before appending, so the stored body never exceeds the cap; a body of exactly maxBytes
  // still passes.
  if (t.response.body.size() + n > t.request.maxBytes) {
    t.tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  t.response.body.append(data, n);
  return n;
}

std::string Trim(std::string s) {
  auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!s.empty() && space(static_cast<unsigned char>(s.back()))) s.pop_back();
  size_t start = 0;
  while (start < s.size() && space(static_cast<unsigned char>(s[start]))) ++start;
  return s.substr(start);
}

// Curl passes one header line at a time, without a terminating null, and treats a return value
// other than n as a failure. Lines that are not kept must therefore return n as well.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& t = *static_cast<Transfer*>(user);
  const size_t n = size * count;
  std::string line(data, n);
  // A new status line starts another answer (a redirect, a 100 Continue):
  // only the last answer's headers count.
  if (line.rfind("HTTP/", 0) == 0) {
    t.response.headers.clear();
    return n;
  }
  const size_t colon = line.find(':');
  if (colon == std::string::npos) return n;
  std::string name = Trim(line.substr(0, colon));
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Trimming also removes the line ending: "Content-Type: text/html\r\n" is stored as
  // "content-type" and "text/html".
  t.response.headers.emplace_back(std::move(name), Trim(line.substr(colon + 1)));
  return n;
}

// At least 1, because curl reads a timeout of 0 as a request for its default, which for the whole
// transfer means no limit. 15 seconds gives 15000, and 0.0002 gives 1 instead of 0.
long Millis(double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); }

void Configure(Transfer& t) {
  CURL* e = t.easy.get();
  curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
  // Keeps curl from using signals for timeouts, which is unsuitable in a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(t.request.timeoutSeconds));
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(t.request.connectTimeoutSeconds));
  // Lets curl give up early when the server announces too large a size; OnBody counts what really
  // arrives.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.request.maxBytes));
  curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Sunvale");
  if (t.request.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // The explicit size lets a body contain zero bytes; without it curl would measure the text up
    // to the first one.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    // Curl does not copy this body, so t.request must stay unchanged until the transfer ends.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.c_str());
  }
  curl_slist* list = nullptr;
  for (const auto& [name, value] : t.request.headers) {
    std::string line = name + ": " + value;
    // A failed append returns null and leaves the old list intact, so the result is checked before
    // it replaces list; otherwise the earlier lines would be lost.
    curl_slist* grown = curl_slist_append(list, line.c_str());
    if (grown) list = grown;
  }
  // Curl uses the list in place, so the Transfer owns it for as long as the request runs.
  t.headerList.reset(list);
  if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
}

void Finish(Transfer& t, CURLcode result) {
  HttpResponse& r = t.response;
  long status = 0;
  curl_easy_getinfo(t.easy.get(), CURLINFO_RESPONSE_CODE, &status);
  r.status = static_cast<int>(status);
  // CURLE_OK means that an answer arrived, not that it was a good one: a 404 ends up here too.
  if (result == CURLE_OK) {
    r.outcome = HttpResponse::Outcome::Answered;
    return;
  }
  // A failed transfer may have received part of the body, which must not pass for a whole one.
  r.body.clear();
  // tooLarge is tested before the other codes because a stop from OnBody reaches us as a general
  // write error.
  if (t.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    r.outcome = HttpResponse::Outcome::TooLarge;
    r.error = "the answer is larger than " + std::to_string(t.request.maxBytes) + " bytes";
  } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
    r.outcome = HttpResponse::Outcome::Refused;
    r.error = "only http and https addresses are fetched";
  } else {
    r.outcome = HttpResponse::Outcome::TransportError;
    r.error = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(result));
  }
}

}  // namespace

void HttpWorker::MultiDeleter::operator()(void* multi) const { curl_multi_cleanup(static_cast<CURLM*>(multi)); }

HttpWorker& HttpWorker::Instance() {
  static HttpWorker worker;
  return worker;
}

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  // The multi handle must exist before the thread starts, as Run reads it straight away.
  multi_.reset(curl_multi_init());
  thread_ = std::thread([this] { Run(); });
}

// Order matters: set the flag, wake the thread out of its poll, join it, and only then free the
// multi handle it was using. Curl's global state goes last.
HttpWorker::~HttpWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_.get()));
  if (thread_.joinable()) thread_.join();
  multi_.reset();
  curl_global_cleanup();
}

void HttpWorker::Submit(int id, HttpRequest request) {
  {
    std::lock_guard lock(mutex_);
    incoming_.emplace_back(id, std::move(request));
  }
  // Curl allows this call from another thread. A wake-up sent while the worker is not polling
  // makes its next poll return at once, so the request does not sit out the timeout.
  if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_.get()));
}

std::vector<std::pair<int, HttpResponse>> HttpWorker::TakeFinished() {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<int, HttpResponse>> out;
  out.swap(finished_);
  return out;
}

void HttpWorker::WaitForFinished(double seconds) {
  std::unique_lock lock(mutex_);
  // The condition returns at once if answers are already waiting and ignores spurious wake-ups.
  finishedSignal_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !finished_.empty(); });
}

void HttpWorker::Run() {
  CURLM* multi = static_cast<CURLM*>(multi_.get());
  std::list<std::unique_ptr<Transfer>> transfers;
  for (;;) {
    std::deque<std::pair<int, HttpRequest>> fresh;
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      // Takes the whole queue in one swap, so the lock is free again before any handle is set up.
      fresh.swap(incoming_);
    }
    for (auto& [id, request] : fresh) {
      auto t = std::make_unique<Transfer>();
      t->id = id;
      t->request = std::move(request);
      t->easy.reset(curl_easy_init());
      if (!t->easy) {
        // The outcome keeps its default, TransportError, so the caller still gets an answer for
        // this id.
        t->response.error = "could not start a transfer";
        std::lock_guard lock(mutex_);
        finished_.emplace_back(id, std::move(t->response));
        finishedSignal_.notify_all();
        continue;
      }
      Configure(*t);
      curl_multi_add_handle(multi, t->easy.get());
      transfers.push_back(std::move(t));
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Both values are copied now because msg is no longer valid once the handle is removed.
      CURL* easy = msg->easy_handle;
      const CURLcode result = msg->data.result;
      auto it = std::find_if(transfers.begin(), transfers.end(),
                             [easy](const std::unique_ptr<Transfer>& t) { return t->easy.get() == easy; });
      if (it == transfers.end()) continue;
      Finish(**it, result);
      // The handle has to leave the multi handle before erase destroys the Transfer and cleans it
      // up.
      curl_multi_remove_handle(multi, easy);
      {
        std::lock_guard lock(mutex_);
        finished_.emplace_back((*it)->id, std::move((*it)->response));
      }
      finishedSignal_.notify_all();
      transfers.erase(it);
    }
    // Sleeps until a socket is active, a wake-up arrives or a second has passed; without it the
    // loop would spin.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // Transfers cut off by the stop are detached before the list destroys them, and they produce no
  // answer.
  for (auto& t : transfers) curl_multi_remove_handle(multi, t->easy.get());
}

}  // namespace engine
