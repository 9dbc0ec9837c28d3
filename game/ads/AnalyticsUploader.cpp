/*
 * Reads whole lines of the events file from a saved byte offset, posts them as one JSON body and
 * moves the offset on once the server accepts them. Poke starts a round, a successful answer calls
 * it again for the next batch, and an end-of-frame hook calls it when the wait after a failure is
 * over. Only one request is under way at a time, which keeps the events in order. The callback and
 * the hook hold the state weakly, so an answer that outlives the uploader is ignored.
 */
#include "game/ads/AnalyticsUploader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Http.h"

struct AnalyticsUploader::State {
  Options options;
  bool sending = false;
  double retryAt = -1;  // run time of the next attempt after a failure
  std::uint64_t runId = 0;
};

namespace {

bool SaveCursor(const std::filesystem::path& events, std::uint64_t offset) {
  const std::string text = nlohmann::json{{"offset", offset}}.dump();
  std::string error;
  if (engine::AtomicFile::Write(AnalyticsUploader::CursorPath(events),
                                std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &error))
    return true;
  engine::Log::Warning("Analytics: cannot save the send cursor: " + error);
  return false;
}

struct Batch {
  std::uint64_t first = 0, end = 0;
  std::vector<nlohmann::json> events;
};

// Whole lines from `offset`, within the limits. A line that is not JSON
// (a torn write) is skipped over, so it cannot block the ones after it.
Batch ReadBatch(const AnalyticsUploader::Options& o, std::uint64_t offset) {
  Batch b;
  b.first = b.end = offset;
  // Binary mode keeps line lengths equal to bytes on disk, which the offset arithmetic below
  // depends on.
  std::ifstream in(o.events, std::ios::binary);
  if (!in) return b;
  in.seekg(0, std::ios::end);
  const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
  if (offset > size) {
    // The file was replaced by a shorter one: its events are all new.
    b.first = b.end = offset = 0;
  }
  in.seekg(static_cast<std::streamoff>(offset));
  std::size_t bytes = 0;
  std::string line;
  while (b.events.size() < o.maxBatchEvents && std::getline(in, line)) {
    if (in.eof()) break;  // no line break yet: the line is still being written
    // The first line is taken whatever its size; otherwise one line over the limit would stop the
    // cursor for good.
    if (bytes > 0 && bytes + line.size() > o.maxBatchBytes) break;
    bytes += line.size() + 1;
    // The extra 1 is the line break: from offset 100, lines of 40 and 60 bytes give an end of 202,
    // the start of the next line.
    b.end += line.size() + 1;
    nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_discarded())
      engine::Log::Warning("Analytics: an unreadable event line is skipped");
    else
      b.events.push_back(std::move(event));
  }
  return b;
}

}  // namespace

std::filesystem::path AnalyticsUploader::CursorPath(const std::filesystem::path& events) {
  std::filesystem::path p = events;
  p += ".sent";
  return p;
}

std::uint64_t AnalyticsUploader::ReadCursor(const std::filesystem::path& events) {
  engine::FileReadResult r = engine::AtomicFile::Read(CursorPath(events), 4096);
  if (r.status != engine::FileReadResult::Status::Ok) return 0;
  nlohmann::json j = nlohmann::json::parse(r.bytes.begin(), r.bytes.end(), nullptr, false);
  // A missing or damaged cursor, or a negative offset, counts as 0, so sending starts from the top
  // of the file.
  if (!j.is_object() || !j.contains("offset") || !j["offset"].is_number_unsigned()) return 0;
  return j["offset"].get<std::uint64_t>();
}

AnalyticsUploader::AnalyticsUploader(Options options) : state_(std::make_shared<State>()) {
  state_->options = std::move(options);
  if (engine::Runtime* rt = engine::Runtime::TryCurrent()) {
    state_->runId = rt->id();
    std::weak_ptr<State> weak = state_;
    hook_ = rt->AddHook(engine::FrameStage::EndOfFrame, [this, weak] {
      auto s = weak.lock();
      if (s && !s->sending && s->retryAt >= 0 && engine::Time::realtimeAsDouble >= s->retryAt) Poke();
    });
  }
}

AnalyticsUploader::~AnalyticsUploader() {
  engine::Runtime* rt = engine::Runtime::TryCurrent();
  // The hook number belongs to the run it was added in; in a later run it could name another hook.
  if (hook_ && rt && rt->id() == state_->runId) rt->RemoveHook(hook_);
}

void AnalyticsUploader::Poke() {
  State& s = *state_;
  if (s.sending || s.options.url.empty()) return;
  if (s.retryAt >= 0 && engine::Time::realtimeAsDouble < s.retryAt) return;
  // Cleared before the file is read, so the hook does not call again every frame when nothing is
  // waiting.
  s.retryAt = -1;
  const std::uint64_t cursor = ReadCursor(s.options.events);
  Batch batch = ReadBatch(s.options, cursor);
  if (batch.end == batch.first) return;
  if (batch.events.empty()) {  // only unreadable lines: step over them
    SaveCursor(s.options.events, batch.end);
    return Poke();
  }
  engine::HttpRequest request;
  request.url = s.options.url;
  request.method = "POST";
  request.timeoutSeconds = s.options.timeoutSeconds;
  request.maxBytes = 64u << 10;
  // The key is the byte range, such as 100-202, so the same range sent again carries the same key.
  request.headers = {{"Content-Type", "application/json"},
                     {"Idempotency-Key", std::to_string(batch.first) + "-" + std::to_string(batch.end)}};
  request.body = nlohmann::json{{"first", batch.first}, {"events", std::move(batch.events)}}.dump();
  s.sending = true;
  std::weak_ptr<State> weak = state_;
  const std::uint64_t end = batch.end;
  engine::Http::Send(std::move(request), [this, weak, end](const engine::HttpResponse& r) {
    auto st = weak.lock();
    if (!st) return;
    st->sending = false;
    // An accepted batch whose cursor cannot be saved is handled as a failure, because the next
    // read would start at the old offset anyway.
    if (r.success() && SaveCursor(st->options.events, end)) {
      Poke();  // more may be waiting
      return;
    }
    engine::Log::Warning("Analytics: events not sent (" +
                         (r.answered() ? "status " + std::to_string(r.status) : r.error) + "); trying again later");
    st->retryAt = engine::Time::realtimeAsDouble + st->options.retrySeconds;
  });
}
