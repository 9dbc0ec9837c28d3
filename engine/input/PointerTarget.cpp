/*
 * Walks the live, hit-enabled components of the current runtime's scenes and keeps the best hit in
 * one coordinate space, trying screen space first and world space only when that finds nothing.
 */
#include "engine/input/PointerTarget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Hittable.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

template <class F>
void ForEachHittable(F&& f) {
  Runtime* rt = Runtime::TryCurrent();
  if (!rt) return;
  auto& st = rt->scenes();
  auto scan = [&](Scene& s) {
    for (auto& g : s.objects()) {
      if (g->pendingDestroy() || !g->activeInHierarchy()) continue;
      for (auto& c : g->components()) {
        if (c->pendingDestroyOrRemoved() || !c->enabled()) continue;
        if (auto* h = dynamic_cast<const Hittable*>(c.get()); h && h->hitEnabled()) f(*g, *h);
      }
    }
  };
  // Scanned first, so on equal order a hit in a loaded scene replaces one found here.
  if (st.persistent) scan(*st.persistent);
  for (auto& s : st.scenes) scan(*s);
}

GameObject* TopmostIn(Hittable::Space space, Vector2 point) {
  GameObject* best = nullptr;
  int64_t bestOrder = 0;
  ForEachHittable([&](GameObject& g, const Hittable& h) {
    if (h.hitSpace() != space) return;
    int64_t order = h.hitOrder();
    // Equal order passes on: after a hit of order 5, another 5 can replace it, while a 4 is
    // dropped before its HitTest runs.
    if (best && order < bestOrder) return;
    if (!h.HitTest(point)) return;
    best = &g;
    bestOrder = order;
  });
  return best;
}

}  // namespace

GameObject* FindPointerTarget(Vector2 design, std::optional<Vector2> world) {
  if (GameObject* ui = TopmostIn(Hittable::Space::Screen, design)) return ui;
  return world ? TopmostIn(Hittable::Space::World, *world) : nullptr;
}

}  // namespace engine
