#pragma once
// Plain log lines: always to stderr, optionally to a file, and to any listeners
// (the automation script's expect-log and tests watch them).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Also append every line to this file; false when it cannot be opened.
  static bool OpenFile(const std::string& path);
  static void CloseFile();

  // Listeners get every line after it is written; the id removes them again.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);

  // Silences stderr (tests that expect errors keep their output readable).
  static void SetQuiet(bool quiet);
};

}  // namespace engine
