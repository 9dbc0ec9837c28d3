#pragma once
// The thread behind Http: one libcurl multi handle running every transfer at
// once. Requests go in from the main thread, finished answers come out to it;
// nothing else is shared. The worker ends (dropping what is left) when the
// process does.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/Http.h"

namespace engine {

class HttpWorker {
 public:
  static HttpWorker& Instance();
  ~HttpWorker();
  HttpWorker(const HttpWorker&) = delete;
  HttpWorker& operator=(const HttpWorker&) = delete;

  void Submit(int id, HttpRequest request);
  std::vector<std::pair<int, HttpResponse>> TakeFinished();
  // Until something is finished (or already is), or `seconds` passed.
  void WaitForFinished(double seconds);

 private:
  HttpWorker();
  void Run();

  std::mutex mutex_;
  std::condition_variable finishedSignal_;
  std::deque<std::pair<int, HttpRequest>> incoming_;
  std::vector<std::pair<int, HttpResponse>> finished_;
  bool stop_ = false;
  struct MultiDeleter {
    void operator()(void* multi) const;
  };
  std::unique_ptr<void, MultiDeleter> multi_;  // a CURLM, opaque so curl stays out of the header
  std::thread thread_;
};

}  // namespace engine
