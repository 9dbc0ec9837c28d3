/*
 * Keeps one shared table of layer names, where a name's index is both its id and its drawing
 * position.
 */
#include "engine/render/SortingLayer.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::string>& Names() {
  // This order must match kBackground to kUI, which are plain indices into it.
  static std::vector<std::string> names{"Background", "Default", "Foreground", "UI"};
  return names;
}
}  // namespace

int SortingLayer::IdOf(std::string_view name) {
  if (name.empty()) return kDefault;
  auto& names = Names();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  // Appending leaves earlier ids unchanged.
  names.emplace_back(name);
  return static_cast<int>(names.size() - 1);
}

int SortingLayer::count() { return static_cast<int>(Names().size()); }

const std::string& SortingLayer::name() const { return Names()[static_cast<size_t>(id_)]; }

}  // namespace engine
