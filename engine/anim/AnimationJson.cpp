/*
 * Reads single values out of JSON for the animation loaders without throwing on a wrong type. The
 * lookups by key give the caller's fallback when the object, the key or the type does not fit,
 * while ParseColor gives nullopt. AssetName is apart from these and only builds a path string.
 */
#include "engine/anim/AnimationJson.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine::animjson {

std::optional<Color> ParseColor(const nlohmann::json& value) {
  if (value.is_string()) {
    const std::string& s = value.get_ref<const std::string&>();
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    char* end = nullptr;
    unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
    if (*end != '\0') return std::nullopt;
    if (s.size() == 7) return Color::Rgb(static_cast<uint32_t>(bits));
    // Eight digits carry alpha in the lowest byte: "#FF800080" gives the colour 0xFF8000 and alpha
    // 128 / 255, about 0.5.
    return Color::Rgb(static_cast<uint32_t>(bits >> 8), static_cast<float>(bits & 0xff) / 255.0f);
  }
  if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
    // Alpha starts at 1, so an array of three numbers is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value.size(); ++i) {
      if (!value[i].is_number()) return std::nullopt;
      c[i] = value[i].get<float>();
    }
    return Color(c[0], c[1], c[2], c[3]);
  }
  return std::nullopt;
}

float Number(const nlohmann::json& object, const char* key, float fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

int Int(const nlohmann::json& object, const char* key, int fallback, std::string& problem) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  // A missing key or a value that is no number gives the fallback without setting `problem`.
  if (it == object.end() || !it->is_number()) return fallback;
  // Read at full width: through a float, even INT_MAX would not come back.
  const double whole = it->is_number_float() ? std::trunc(it->get<double>()) : 0;
  // Unsigned comes first because is_number_integer() is true for unsigned values too, and a huge
  // one would not survive the read as int64. Floats are compared after truncation, so 2147483647.5
  // still fits.
  const bool fits = it->is_number_unsigned()  ? it->get<std::uint64_t>() <= std::uint64_t{INT_MAX}
                    : it->is_number_integer() ? it->get<std::int64_t>() >= INT_MIN && it->get<std::int64_t>() <= INT_MAX
                                              : whole >= INT_MIN && whole <= INT_MAX;
  if (fits) return it->is_number_float() ? static_cast<int>(whole) : it->get<int>();
  problem = std::string("\"") + key + "\" " + it->dump() + " is outside the range of an int (" +
            std::to_string(fallback) + " is used)";
  return fallback;
}

std::string Text(const nlohmann::json& object, const char* key, std::string fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool Flag(const nlohmann::json& object, const char* key, bool fallback) {
  if (!object.is_object()) return fallback;
  auto it = object.find(key);
  return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string AssetName(std::string_view name, std::string_view folder) {
  std::string out(name);
  if (out.find('/') == std::string::npos) out = std::string(folder) + "/" + out;
  size_t slash = out.rfind('/');
  // The search starts at the last slash, so a dot in a folder does not pass for an extension:
  // "v1.2/walk" becomes "v1.2/walk.json".
  if (out.find('.', slash) == std::string::npos) out += ".json";
  return out;
}

}  // namespace engine::animjson
