/*
 * Each renderer enters one process-wide list when constructed or copied and leaves it when
 * destroyed; both raise a version, so anything derived from the list can tell that it is stale.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/render/RenderContext.h"

namespace engine {
namespace {
struct Registry {
  std::vector<Renderer*> renderers;
  uint64_t version = 0;
  uint64_t nextIndex = 1;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

Renderer::Renderer() { Register(); }

Renderer::Renderer(const Renderer& other)
    : Component(other), sortingLayer(other.sortingLayer), sortingOrder(other.sortingOrder) {
  Register();
}

Renderer::~Renderer() {
  Registry& r = TheRegistry();
  // Renderers go in creation order, so the newest are at the back.
  auto it = std::find(r.renderers.rbegin(), r.renderers.rend(), this);
  // A reverse iterator's base() lies one element past it, so stepping once more first gives the
  // forward iterator to this renderer.
  if (it != r.renderers.rend()) r.renderers.erase(std::next(it).base());
  ++r.version;
}

void Renderer::Register() {
  Registry& r = TheRegistry();
  creationIndex_ = r.nextIndex++;
  r.renderers.push_back(this);
  ++r.version;
}

const std::vector<Renderer*>& Renderer::all() { return TheRegistry().renderers; }

uint64_t Renderer::registryVersion() { return TheRegistry().version; }

int64_t Renderer::drawOrder() const {
  int64_t layer = std::clamp(sortingLayer.id(), 0, 0x7fff);
  // Shifting by 32768 makes negative orders sort first without a sign bit: -1 becomes 32767, just
  // below 0 at 32768, in bits 32 to 47.
  int64_t order = std::clamp(sortingOrder, -32768, 32767) + 32768;
  return (layer << 48) | (order << 32) | static_cast<int64_t>(creationIndex_ & 0xffffffffu);
}

bool RenderContext::Visible(const Vector2 (&c)[4]) const {
  const Rect box = Rect::Bounds(c);
  constexpr float kMargin = 2;
  return box.xMax() >= -kMargin && box.yMax() >= -kMargin && box.x <= outputSize.x + kMargin &&
         box.y <= outputSize.y + kMargin;
}

}  // namespace engine
