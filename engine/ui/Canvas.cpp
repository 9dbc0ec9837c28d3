/*
 * Keeps one list of all constructed canvases and turns it into the order in which the UI is drawn.
 * Constructors add to the list and the destructor removes from it, while InDrawOrder drops the
 * canvases that are not live or are nested and sorts the rest by sortingOrder, then by a key made
 * from their place in the scenes. Size and scale come from the current Graphics, or from the
 * design size and 1 when there is none.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {
namespace {
std::vector<Canvas*>& Registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

// Where an object sits in the hierarchy of every loaded scene, for ordering.
std::vector<int> HierarchyKey(const GameObject& g) {
  // Filled from the object up to its root, then reversed so that the scene is compared first. The
  // third child of the second root in the first scene gives {0, 1, 2}.
  std::vector<int> key;
  for (const Transform* t = &g.transform(); t; t = t->parent()) {
    if (t->parent()) {
      key.push_back(t->GetSiblingIndex());
    } else {
      const auto& roots = t->gameObject().scene().GetRootGameObjects();
      auto it = std::find(roots.begin(), roots.end(), &t->gameObject());
      key.push_back(static_cast<int>(it - roots.begin()));
    }
  }
  int sceneIndex = -1;  // objects kept across loads come first
  if (Runtime* rt = Runtime::TryCurrent()) {
    auto& scenes = rt->scenes().scenes;
    for (size_t i = 0; i < scenes.size(); ++i)
      if (scenes[i].get() == &g.scene()) sceneIndex = static_cast<int>(i);
  }
  key.push_back(sceneIndex);
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

// Canvases draw over the world as one of the device's overlay passes.
Canvas::Canvas() {
  Graphics::AddOverlayPass(&CanvasRenderer::Draw);
  Registry().push_back(this);
}
// A copy has to register itself as well, or InDrawOrder would never return it.
Canvas::Canvas(const Canvas& other) : Component(other), sortingOrder(other.sortingOrder) {
  Graphics::AddOverlayPass(&CanvasRenderer::Draw);
  Registry().push_back(this);
}
Canvas::~Canvas() { std::erase(Registry(), this); }

const std::vector<Canvas*>& Canvas::all() { return Registry(); }

Vector2 Canvas::size() {
  if (Graphics* g = Graphics::Current()) return g->canvasSize();
  return {Graphics::kDesignWidth, Graphics::kDesignHeight};
}

float Canvas::scaleFactor() {
  Graphics* g = Graphics::Current();
  return g ? g->designScale() : 1.0f;
}

Canvas* Canvas::Of(const GameObject& object) {
  // Climbs to the root without stopping at the first match, so the last canvas found is the
  // outermost.
  Canvas* found = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

std::vector<Canvas*> Canvas::InDrawOrder() {
  struct Item {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Item> items;
  for (Canvas* c : Registry()) {
    if (!c->attached() || c->gameObject().pendingDestroy() || !c->isActiveAndEnabled()) continue;
    if (Of(c->gameObject()) != c) continue;  // nested: drawn with its outer canvas
    items.push_back({c, HierarchyKey(c->gameObject())});
  }
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.key < b.key;
  });
  std::vector<Canvas*> out;
  out.reserve(items.size());
  for (auto& i : items) out.push_back(i.canvas);
  return out;
}

}  // namespace engine
