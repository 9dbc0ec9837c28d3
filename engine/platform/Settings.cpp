/*
 * Answers typed lookups from one cached JSON document. Each getter goes through Find, which walks
 * the document that All returns, and All reads the files only when the current cache is unloaded
 * or was built for another path. The host's path lives outside the cache, so it outlasts a run,
 * and SetPath takes effect at the next lookup. Getters fall back silently on a missing key and
 * with a warning on a value they cannot use.
 */
#include "engine/platform/Settings.h"

#include <climits>
#include <cstdint>
#include <fstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Cache {
  // Set even when a file could not be read, so a failed read is not retried on every lookup.
  bool loaded = false;
  std::string path;
  nlohmann::json document = nlohmann::json::object();
};

// Read once per engine run, so a new run reads the files again as a relaunch
// does; outside any run the process has one cache.
Cache& TheCache() {
  static Cache outsideRuns;
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->Service<Cache>() : outsideRuns;
}

std::string& PathRef() {
  static std::string path;
  return path;
}

nlohmann::json ReadObject(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Settings: cannot open '" + path + "'");
    return nlohmann::json::object();
  }
  // The false turns exceptions off: malformed text comes back as a discarded value, tested below.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Settings: '" + path + "' is not a JSON object; its values are ignored");
    return nlohmann::json::object();
  }
  return doc;
}

void WrongType(std::string_view key, const char* wanted) {
  Log::Warning("Settings: '" + std::string(key) + "' is not " + wanted + "; keeping the default");
}

}  // namespace

void Settings::SetPath(std::string path) { PathRef() = std::move(path); }

const std::string& Settings::path() { return PathRef(); }

// Recurses only where both sides hold an object. {"a":{"x":1,"y":2}} with {"a":{"x":5}} over it
// gives {"a":{"x":5,"y":2}}, while an array or a null in `over` replaces the old value whole.
void Settings::MergeInto(nlohmann::json& base, const nlohmann::json& over) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (auto it = over.begin(); it != over.end(); ++it) {
    auto found = base.find(it.key());
    if (found != base.end() && found->is_object() && it->is_object())
      MergeInto(*found, *it);
    else
      base[it.key()] = *it;
  }
}

const nlohmann::json& Settings::All() {
  Cache& cache = TheCache();
  const std::string& path = PathRef();
  if (cache.loaded && cache.path == path) return cache.document;
  std::string shipped = AssetPaths::Resolve("data/settings.json");
  nlohmann::json doc = ReadObject(shipped);
  if (!path.empty() && path != shipped) MergeInto(doc, ReadObject(path));
  // Replaces the document in place, so pointers that Find gave out earlier must not be kept across
  // a reread.
  cache = Cache{true, path, std::move(doc)};
  return cache.document;
}

// Takes one part of the key per turn: "ads.cooldown" steps into "ads", then looks up "cooldown"
// there. An empty key returns the whole document.
const nlohmann::json* Settings::Find(std::string_view key) {
  const nlohmann::json* node = &All();
  while (!key.empty()) {
    size_t dot = key.find('.');
    std::string part(key.substr(0, dot));
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
  }
  return node;
}

bool Settings::Bool(std::string_view key, bool fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  WrongType(key, "true or false");
  return fallback;
}

double Settings::Number(std::string_view key, double fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (v->is_number()) return v->get<double>();
  WrongType(key, "a number");
  return fallback;
}

// A number written with a fraction part, even 3.0, is stored as floating point and so gets the
// fallback.
int Settings::Int(std::string_view key, int fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  // A whole number too big for an int would come back wrapped round.
  const bool fits = v->is_number_unsigned()  ? v->get<std::uint64_t>() <= std::uint64_t{INT_MAX}
                    : v->is_number_integer() ? v->get<std::int64_t>() >= INT_MIN && v->get<std::int64_t>() <= INT_MAX
                                             : false;
  if (fits) return v->get<int>();
  WrongType(key, "a whole number within the range of an int");
  return fallback;
}

int Settings::Int(std::string_view key, int fallback, int least, int most) {
  const int read = Int(key, fallback);
  // The fallback passes through this test too when the key is missing, so it should itself lie
  // within the limits to avoid a warning.
  if (read >= least && read <= most) return read;
  Log::Warning("Settings: '" + std::string(key) + "' is " + std::to_string(read) + ", not a whole number from " +
               std::to_string(least) + " to " + std::to_string(most) + "; keeping the default");
  return fallback;
}

std::string Settings::String(std::string_view key, std::string fallback) {
  const nlohmann::json* v = Find(key);
  if (!v) return fallback;
  if (v->is_string()) return v->get<std::string>();
  WrongType(key, "text");
  return fallback;
}

// Only drops the flag; the old document stays in place until the next lookup rereads the files.
void Settings::Reload() { TheCache().loaded = false; }

}  // namespace engine
