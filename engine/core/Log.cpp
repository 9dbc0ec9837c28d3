/*
 * Sends each log line to stderr, then to the open file, then to the registered sinks, all held in
 * one shared LogState. Quiet mode silences stderr alone. Nothing here locks, so calls from several
 * threads need outside synchronisation.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::ofstream file;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  bool quiet = false;
  bool inSink = false;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = State();
  std::string line = Prefix(level);
  line.append(text);
  if (!s.quiet) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  }
  if (s.file.is_open()) {
    s.file << line << '\n';
    // Flushed per line, so the lines before a crash have already left the stream's buffer.
    s.file.flush();
  }
  // A sink that logs would recurse forever; its lines only reach stderr and the file.
  if (s.inSink) return;
  s.inSink = true;
  // A sink removed during this loop by another sink still gets the current message, since the copy
  // keeps it.
  auto sinks = s.sinks;  // sinks may remove themselves while being called
  std::string message(text);
  for (auto& [id, sink] : sinks) sink(level, message);
  s.inSink = false;
}

bool Log::OpenFile(const std::string& path) {
  auto& s = State();
  // Opening a stream that already has a file open fails, so the old one is closed first.
  s.file.close();
  s.file.open(path, std::ios::out | std::ios::app);
  return s.file.is_open();
}

void Log::CloseFile() { State().file.close(); }

int Log::AddSink(Sink sink) {
  auto& s = State();
  // Ids count up from 1 and are not reused, so a stale id cannot remove a newer sink.
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetQuiet(bool quiet) { State().quiet = quiet; }

}  // namespace engine
