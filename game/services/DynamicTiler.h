#pragma once
// Settings of a tiled area: the size wanted, the tile to repeat and where the
// tiles go. It only tells whether the size changed since it was last tiled.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class DynamicTiler : public engine::Component {
 public:
  engine::Vector2 size;
  bool updateGrid = false;
  engine::Handle<engine::GameObject> tileTemplate;
  engine::Handle<engine::GameObject> gridParent;
  engine::Handle<engine::SpriteRenderer> sprite;
  engine::Vector2 prevSize;
  std::vector<engine::Handle<engine::GameObject>> tiles;

  bool SizeChanged() const { return size != prevSize; }
};
