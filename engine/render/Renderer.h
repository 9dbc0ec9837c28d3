#pragma once
// Base of everything drawn in the world. Renderers are drawn by the main
// camera ordered by sorting layer, then order in layer, then creation order
// (older first, so newer ones are on top).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SortingLayer.h"

namespace engine {

struct RenderContext;

class Renderer : public Component {
 public:
  Renderer();
  Renderer(const Renderer& other);
  ~Renderer() override;

  SortingLayer sortingLayer;
  int sortingOrder = 0;

  virtual void Draw(RenderContext& context) = 0;

  // Creation order among all renderers (copies count as new).
  uint64_t creationIndex() const { return creationIndex_; }
  // Layer, order and creation packed so that larger is drawn later.
  int64_t drawOrder() const;

  // Every renderer that exists, in creation order, and a counter that changes
  // whenever one is created or destroyed.
  static const std::vector<Renderer*>& all();
  static uint64_t registryVersion();

 private:
  void Register();
  uint64_t creationIndex_ = 0;
};

}  // namespace engine
