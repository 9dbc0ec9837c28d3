#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/assets/AssetPaths.h"
#include "engine/platform/Settings.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {
namespace {

// Every dotted key of the document that a dotted key can reach, for the
// typed getters to read back. `prefix` is null at the top: an empty name
// there still takes a dot before its children's names.
void Keys(const nlohmann::json& node, const std::string* prefix, std::vector<std::string>& out) {
  if (!node.is_object() || out.size() > 256) return;
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (it.key().find('.') != std::string::npos) continue;  // no dotted key can name it
    std::string key = prefix ? *prefix + "." + it.key() : it.key();
    // A key ending on an empty name reads the object around it.
    if (!it.key().empty()) out.push_back(key);
    Keys(*it, &key, out);
  }
}

}  // namespace

// Any file given with --settings is laid over the shipped settings without
// throwing, and every key of the result reads through every typed getter.
std::string Settings(const std::uint8_t* data, std::size_t size) {
  if (engine::AssetPaths::Root().empty()) engine::AssetPaths::SetRoot(SUNVALE_SOURCE_DIR "/assets");
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("sunvale-fuzz-settings-" + std::to_string(getpid()) + ".json");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const std::string before = engine::Settings::path();
  engine::Settings::SetPath(file.string());
  engine::Settings::Reload();
  std::string problem;
  const nlohmann::json& all = engine::Settings::All();
  if (!all.is_object()) problem = "the merged settings are no object";
  std::vector<std::string> keys;
  Keys(all, nullptr, keys);
  for (const std::string& key : keys) {
    if (!engine::Settings::Find(key)) {
      problem = "key '" + key + "' is listed but not found";
      continue;
    }
    engine::Settings::Bool(key, false);
    engine::Settings::Number(key, 0);
    // A whole number reads as itself when an int holds it, else as the default.
    const nlohmann::json& v = *engine::Settings::Find(key);
    const bool fits = v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT_MAX) &&
                      v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
    const int read = engine::Settings::Int(key, 7);
    if (fits && read != v.get<int>()) problem = "key '" + key + "' reads as another whole number";
    if (!fits && read != 7) problem = "key '" + key + "' reads as a whole number it does not hold";
    const bool within = fits && read >= -3 && read <= 3;
    if (engine::Settings::Int(key, 7, -3, 3) != (within ? read : 7))
      problem = "key '" + key + "' reads past the bounds asked for";
    engine::Settings::String(key, "");
  }
  engine::Settings::SetPath(before);
  engine::Settings::Reload();
  std::error_code ec;
  std::filesystem::remove(file, ec);
  return problem;
}

}  // namespace fuzz
