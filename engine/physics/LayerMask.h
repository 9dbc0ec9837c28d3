#pragma once
// Names for the 32 object layers and masks built from them. Layers 0-2, 4 and
// 5 start with their usual names ("Default", "TransparentFX", "Ignore Raycast",
// "Water", "UI"); the game names the rest.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
  static constexpr int kLayerCount = 32;

  static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
  // -1 when no layer has that name.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  static void SetLayerName(int layer, std::string name);
  // Unknown names add nothing.
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
