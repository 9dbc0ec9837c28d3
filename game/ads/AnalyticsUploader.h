#pragma once
// Sends the analytics file's events to the analytics address in batches, in
// order, each event once. A send cursor (the byte offset of the first event
// not yet accepted by the server) is kept beside the events file and saved
// whole after every accepted batch, so a restart carries on where the last
// run stopped. A batch that fails is tried again later; nothing is dropped.
//
// The body of a batch is JSON:  {"first": <offset>, "events": [<event>, ...]}
// where the events are the file's lines as written. "first" identifies the
// batch, so a server can ignore a batch it has already taken (the one case of
// a resend is an answer lost after the server took the batch). Events carry
// no device or advertising identifier.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class AnalyticsUploader {
 public:
  struct Options {
    std::string url;
    std::filesystem::path events;  // the JSON-lines file
    std::size_t maxBatchEvents = 50;
    std::size_t maxBatchBytes = 64u << 10;
    double retrySeconds = 30;
    double timeoutSeconds = 15;
  };

  explicit AnalyticsUploader(Options options);
  ~AnalyticsUploader();
  AnalyticsUploader(const AnalyticsUploader&) = delete;
  AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

  // Sends what is waiting, unless a batch is on its way or a retry is due later.
  void Poke();

  // The cursor file: the events file's name with ".sent".
  static std::filesystem::path CursorPath(const std::filesystem::path& events);
  static std::uint64_t ReadCursor(const std::filesystem::path& events);

 private:
  struct State;
  std::shared_ptr<State> state_;
  int hook_ = 0;
};
