#pragma once
// Named sorting layers of world renderers. The fixed layers come first, in
// this order: "Background", "Default", "Foreground", "UI"; any other name is
// added after them the first time it is used. A layer converts from its name,
// so `renderer.sortingLayer = "Foreground";` reads naturally, and compares by
// its position in that order.
#include <string>
#include <string_view>

namespace engine {

class SortingLayer {
 public:
  SortingLayer() : id_(kDefault) {}
  SortingLayer(std::string_view name) : id_(IdOf(name)) {}                  // NOLINT: layers are written as names
  SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}  // NOLINT
  SortingLayer(const std::string& name) : SortingLayer(std::string_view(name)) {}  // NOLINT

  // Position in the drawing order: larger is drawn later.
  int id() const { return id_; }
  const std::string& name() const;
  bool operator==(const SortingLayer&) const = default;
  auto operator<=>(const SortingLayer&) const = default;

  static constexpr int kBackground = 0;
  static constexpr int kDefault = 1;
  static constexpr int kForeground = 2;
  static constexpr int kUI = 3;
  // The layer with that name, registering it when new.
  static int IdOf(std::string_view name);
  static int count();

 private:
  int id_;
};

}  // namespace engine
