#pragma once
// The command line of the executable. Every flag takes the form "--name" or
// "--name VALUE"; later copies of a flag win.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AppOptions {
  bool headless = false;
  std::optional<double> fixedDt;  // seconds a frame lasts; headless defaults to 1/60
  std::optional<int64_t> frames;  // quit after this many frames
  std::string dataDir;
  std::string locale;
  std::optional<uint64_t> seed;
  std::string logFile;
  std::string scriptFile;
  std::string scene;
  std::optional<int> windowWidth, windowHeight;
  std::string settingsFile;
  bool skipSplash = false;  // development: start-up goes straight to the first menu
  bool devKeys = false;     // development: the win and lose keys answer in a window too
  bool help = false;
};

struct CommandLineResult {
  AppOptions options;
  std::string error;  // empty when the line was understood
  bool ok() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string_view>& args);
CommandLineResult ParseCommandLine(int argc, char** argv);  // argv[0] is the program
std::string Usage(std::string_view program);

}  // namespace engine
