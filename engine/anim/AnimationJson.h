#pragma once
// Reading helpers shared by the clip, state machine and rig loaders.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine::animjson {

// "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
std::optional<Color> ParseColor(const nlohmann::json& value);
float Number(const nlohmann::json& object, const char* key, float fallback);
// The whole part of a number, `fallback` when there is none. A number outside
// an int's range reads as `fallback` too, and `problem` then says why.
int Int(const nlohmann::json& object, const char* key, int fallback, std::string& problem);
std::string Text(const nlohmann::json& object, const char* key, std::string fallback = {});
bool Flag(const nlohmann::json& object, const char* key, bool fallback);
// Asset name for a short name: "name" becomes "<folder>/name.json"; a name
// with a folder gets ".json" when it has no extension.
std::string AssetName(std::string_view name, std::string_view folder);

}  // namespace engine::animjson
