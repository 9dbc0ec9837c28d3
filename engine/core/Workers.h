#pragma once
// Jobs done side by side on worker threads. Each result is handed to `take`
// on the calling thread as it comes, and whatever `take` does (uploading to a
// device that belongs to this thread) stays on this thread. A worker whose
// result finds as many waiting as there are workers waits too, so at most
// about two results per worker are held at a time.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

template <class Make, class Take>
void RunOnWorkers(size_t jobs, size_t workers, const Make& make, const Take& take) {
  using Result = decltype(make(size_t{0}));
  workers = std::min(workers, jobs);
  if (workers <= 1) {
    for (size_t j = 0; j < jobs; ++j) take(j, make(j));
    return;
  }
  std::mutex lock;
  std::condition_variable ready;
  std::vector<std::pair<size_t, Result>> done;
  std::atomic<size_t> next{0};
  std::condition_variable taken;
  auto work = [&] {
    for (size_t j = next++; j < jobs; j = next++) {
      Result r = make(j);
      std::unique_lock<std::mutex> hold(lock);
      // Results not yet taken are bounded, however slowly they are taken.
      taken.wait(hold, [&] { return done.size() < workers; });
      done.emplace_back(j, std::move(r));
      ready.notify_one();
    }
  };
  std::vector<std::thread> helpers;
  for (size_t w = 0; w < workers; ++w) helpers.emplace_back(work);
  for (size_t handed = 0; handed < jobs; ++handed) {
    std::pair<size_t, Result> item;
    {
      std::unique_lock<std::mutex> hold(lock);
      ready.wait(hold, [&] { return !done.empty(); });
      item = std::move(done.back());
      done.pop_back();
      taken.notify_one();
    }
    take(item.first, std::move(item.second));
  }
  for (std::thread& t : helpers) t.join();
}

}  // namespace engine
