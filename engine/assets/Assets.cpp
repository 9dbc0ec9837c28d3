/*
 * Loads assets by name and keeps parsed JSON documents for reuse. Preload sends a name to a loader
 * chosen by its extension: pictures and fonts go to caches of their own, while JSON goes through
 * JsonRef into the document map held here. Clear empties all three caches and raises the counter
 * that generation() reports, but leaves registered preloaders in place.
 */
#include "engine/assets/Assets.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>
#include <unordered_map>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Fonts.h"
#include "engine/assets/Json.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"

namespace engine::Assets {
namespace {

std::map<std::string, std::function<bool(const std::string&)>>& Preloaders() {
  static std::map<std::string, std::function<bool(const std::string&)>> preloaders;
  return preloaders;
}

std::unordered_map<std::string, nlohmann::json>& Documents() {
  static std::unordered_map<std::string, nlohmann::json> documents;
  return documents;
}

std::string Extension(std::string_view name) {
  size_t dot = name.rfind('.');
  size_t slash = name.rfind('/');
  // A dot before the last slash belongs to a folder, so "art.v2/sun" has no extension.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string ext(name.substr(dot));
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

}  // namespace

std::optional<std::string> ReadFile(std::string_view name) {
  std::string path = AssetPaths::Resolve(name);
  if (path.empty()) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const nlohmann::json& JsonRef(std::string_view name) {
  std::string key = AssetPaths::Resolve(name);
  // A name that cannot be resolved is filed under itself, so its failure too is remembered and
  // logged once.
  if (key.empty()) key = std::string(name);
  auto& docs = Documents();
  if (auto it = docs.find(key); it != docs.end()) return it->second;
  nlohmann::json doc;  // null unless it parses
  auto fail = [&](const std::string& why) {
    Log::Error("Asset: cannot load data '" + std::string(name) + "': " + why);
  };
  if (auto text = ReadFile(name); !text) {
    fail("file not found");
  } else {
    try {
      doc = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
      fail(e.what());
    }
  }
  // Null is stored after a failure as well, which stops later calls from reading and logging
  // again. References into an unordered_map survive rehashing, so those handed out earlier stay
  // valid as documents are added.
  return docs[key] = std::move(doc);
}

nlohmann::json LoadJson(std::string_view name) { return JsonRef(name); }

bool Preload(const std::string& name) {
  std::string ext = Extension(name);
  if (auto it = Preloaders().find(ext); it != Preloaders().end()) return it->second(name);
  if (ext == ".svg" || ext == ".png") return Pictures::Preload(name);
  if (ext == ".json") return !JsonRef(name).is_null();
  // Fonts are cached per size, so this opens the 32-pixel one only; other sizes are still opened
  // on first use.
  if (ext == ".ttf" || ext == ".otf") return Fonts::Get(name, 32) != nullptr;
  if (AssetPaths::Exists(name)) return true;
  Log::Error("Asset: cannot preload '" + name + "': file not found");
  return false;
}

void AddPreloader(const std::string& extension, std::function<bool(const std::string&)> preload) {
  if (preload)
    Preloaders()[extension] = std::move(preload);
  else
    Preloaders().erase(extension);
}

namespace {
uint64_t clearCount = 0;
}

void Clear() {
  Pictures::Clear();
  Documents().clear();
  Fonts::Clear();
  ++clearCount;
}

uint64_t generation() { return clearCount; }

}  // namespace engine::Assets
