#pragma once
// JSON data assets ("data/settings.json", layouts, rigs) by name.
#include <nlohmann/json.hpp>
#include <string_view>

namespace engine::Assets {

// The parsed document, read once and kept. A missing or broken file gives
// null and is logged once: "Asset: cannot load data 'NAME': reason".
nlohmann::json LoadJson(std::string_view name);
// The same without the copy; valid until Assets::Clear().
const nlohmann::json& JsonRef(std::string_view name);

}  // namespace engine::Assets
