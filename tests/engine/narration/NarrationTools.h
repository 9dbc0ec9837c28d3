#pragma once
// Runs the build-time narration tools (tools/narration, Python 3) the way the
// build does, and reads the shipped tables.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace narrationtest {

inline const std::vector<std::string> kLanguages = {"es", "en", "de", "fr", "pt", "la", "ru", "it", "ko", "fa"};

inline std::filesystem::path SourceDir() { return SUNVALE_SOURCE_DIR; }
inline std::filesystem::path Fixture(const std::string& name) {
  return SourceDir() / "tests/fixtures/narration" / name;
}

struct ToolResult {
  int status = -1;     // the tool's exit status
  std::string output;  // stdout and stderr together
};

inline std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// `tool` is a script name in tools/narration.
inline ToolResult RunTool(const std::string& tool, const std::vector<std::string>& args) {
  std::string command = "python3 " + Quoted((SourceDir() / "tools/narration" / tool).string());
  for (const auto& a : args) command += " " + Quoted(a);
  command += " 2>&1";
  ToolResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  size_t n = 0;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// Clip names of a table, without the "_" notes.
inline std::vector<std::string> ClipNames(const std::filesystem::path& table) {
  std::ifstream in(table);
  const auto json = nlohmann::json::parse(in);
  std::vector<std::string> names;
  for (const auto& [key, value] : json.items())
    if (!key.starts_with("_")) names.push_back(key);
  return names;
}

inline std::vector<char> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace narrationtest
