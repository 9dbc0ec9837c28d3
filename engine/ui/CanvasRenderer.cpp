/*
 * Walks each root canvas depth first, placing every object in its parent's rectangle, numbering
 * its graphics and, when there is a render context, drawing them. Children inherit the placement,
 * the clip rectangle and the mask shape of the objects above them, and the walk restores clip and
 * shape on the way back up. Without a context only the numbering happens, which is what
 * hit-testing asks for through EnsureOrder. InsideMasks answers separately, by climbing from an
 * object through its ancestors.
 */
#include "engine/ui/CanvasRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/MaskedBackend.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

int64_t gOrderFrame = -1;
// Starts true so that the first EnsureOrder walks whatever the frame count is.
bool gOrderDirty = true;

struct Walker {
  RenderContext* ctx = nullptr;  // null: only number the graphics
  int64_t counter = 0;
  std::optional<SDL_Rect> clip;
  // Inside a Mask's subtree graphics draw through a batch on a backend that
  // shows them only inside the mask's shape; made when the first is met.
  std::optional<MaskedBackend> shaped;
  // Declared after the backend it points to, so it is destroyed first.
  std::optional<GeometryBatch> shapedBatch;
  RenderContext shapedContext;
  int shapedDepth = 0;

  RenderContext& DrawContext() { return shapedDepth > 0 ? shapedContext : *ctx; }
  // The shaped batch first: its drawings flush the output's batch before them.
  void FlushAll() {
    if (shapedBatch) shapedBatch->Flush();
    ctx->batch->Flush();
  }
  bool CanShape() const { return ctx && ctx->backend && ctx->batch && ctx->textures; }
  void MakeShaped() {
    // Made once per walk and reused by later masks. The batch and the context hold pointers into
    // this Walker, so it must not be copied or moved afterwards.
    if (shaped) return;
    shaped.emplace(*ctx->backend, *ctx->batch, *ctx->textures, ctx->outputSize);
    shapedBatch.emplace(&*shaped);
    shapedContext = *ctx;
    shapedContext.backend = &*shaped;
    shapedContext.batch = &*shapedBatch;
  }

  void Walk(GameObject& g, const RectTransform::Placement& parent, const RectTransform::Placement& canvas) {
    // Skips the whole subtree, so graphics in it are not numbered and keep the index they had.
    if (!g.activeSelf() || g.pendingDestroy()) return;
    RectTransform::Placement content = parent;
    // A canvas (nested ones too) spans the whole canvas, as in ContentOf.
    if (g.GetComponent<Canvas>()) {
      content = canvas;
    } else {
      if (auto* rt = g.GetComponent<RectTransform>()) {
        RectTransform::Placement mine = rt->PlaceIn(parent.rect);
        // Composing with the parent's transform keeps toParent running from this object's local
        // space straight to the canvas, however deep it is.
        content = {mine.rect, parent.toParent * mine.toParent};
      }
    }
    Mask* shape = g.GetComponent<Mask>();
    if (shape && !shape->enabled()) shape = nullptr;
    const Affine2D toScreen =
        Affine2D{ctx ? ctx->designScale : 1, 0, 0, ctx ? ctx->designScale : 1, 0, 0} * content.toParent;
    for (auto& c : g.components()) {
      auto* graphic = dynamic_cast<Graphic*>(c.get());
      if (!graphic || !graphic->enabled() || graphic->pendingDestroyOrRemoved()) continue;
      // Numbered before anything that depends on drawing is checked, so a walk with a context and
      // one without give the same indices.
      graphic->SetDrawIndex(++counter);
      if (!ctx) continue;
      if (shape && !shape->showMaskGraphic && graphic == shape->shape()) continue;
      graphic->DrawUI(UiDrawContext{DrawContext(), toScreen, content.rect});
    }
    auto* mask = g.GetComponent<RectMask2D>();
    const bool clipping = mask && mask->enabled() && ctx;
    std::vector<MaskedQuad::Mask> coverage;
    // CanShape must be tested first: it is false for a null ctx, which the next call dereferences.
    const bool shaping = shape && CanShape() && MaskCoverage(*shape, *ctx, toScreen, content.rect, coverage);
    std::optional<SDL_Rect> saved = clip;
    // A shaped mask clips to its rectangle too, which is what a mask inside
    // it is held to.
    if (clipping || shaping) {
      // Queued triangles are clipped when they are flushed, so those from before the mask have to
      // go out under the old clip. This object's own graphics are among them, so its mask limits
      // only its children.
      FlushAll();
      SDL_Rect r = ScreenBox(content);
      if (clip) SDL_IntersectRect(&*clip, &r, &r);
      clip = r;
      DrawContext().backend->SetClip(&r);
    }
    std::vector<MaskedQuad::Mask> outerShape;
    if (shaping) {
      MakeShaped();
      // Kept aside because a nested mask puts its own shape in place for its children; the outer
      // one returns after them.
      outerShape = shaped->shape();
      shaped->SetShape(std::move(coverage));
      ++shapedDepth;
    }
    for (Transform* child : g.transform().children()) Walk(child->gameObject(), content, canvas);
    if (clipping || shaping) {
      // The children's triangles must go out before the clip and the shape are put back.
      FlushAll();
      clip = saved;
      DrawContext().backend->SetClip(clip ? &*clip : nullptr);
    }
    if (shaping) {
      shaped->SetShape(std::move(outerShape));
      --shapedDepth;
    }
  }

  SDL_Rect ScreenBox(const RectTransform::Placement& p) const {
    const Rect& r = p.rect;
    Vector2 c[4] = {p.toParent.Apply({r.x, r.y}), p.toParent.Apply({r.xMax(), r.y}),
                    p.toParent.Apply({r.xMax(), r.yMax()}), p.toParent.Apply({r.x, r.yMax()})};
    const Rect box = Rect::Bounds(c);
    float s = ctx->designScale;
    // Rounds outwards so that partly covered pixels stay inside. At scale 1.5 a box from x 10.5 to
    // 20.5 becomes 15.75 to 30.75, hence x 15 and width 16.
    int x0 = static_cast<int>(std::floor(box.x * s)), y0 = static_cast<int>(std::floor(box.y * s));
    int x1 = static_cast<int>(std::ceil(box.xMax() * s)), y1 = static_cast<int>(std::ceil(box.yMax() * s));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }

  void Run() {
    Vector2 size = Canvas::size();
    RectTransform::Placement root{{0, 0, size.x, size.y}, {}};
    for (Canvas* canvas : Canvas::InDrawOrder()) Walk(canvas->gameObject(), root, root);
    if (ctx) FlushAll();
    // Both kinds of walk record the frame, so a hit-test after drawing in the same frame needs no
    // second walk unless a graphic has marked the order dirty.
    gOrderFrame = Time::frameCount;
    gOrderDirty = false;
  }
};

}  // namespace

void CanvasRenderer::Draw(RenderContext& context) {
  Walker w;
  w.ctx = &context;
  w.Run();
}

void CanvasRenderer::RefreshOrder() { Walker{}.Run(); }

void CanvasRenderer::EnsureOrder() {
  if (gOrderDirty || gOrderFrame != Time::frameCount) RefreshOrder();
}

void CanvasRenderer::MarkOrderDirty() { gOrderDirty = true; }

bool CanvasRenderer::InsideMasks(const GameObject& object, Vector2 designPoint) {
  // Starts at the parent, since an object's own mask does not limit its own graphics, just as in
  // Walk.
  for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
    const GameObject& above = t->gameObject();
    if (auto* shape = above.GetComponent<Mask>(); shape && shape->enabled() && !shape->Covers(designPoint))
      return false;
    auto* mask = above.GetComponent<RectMask2D>();
    if (!mask || !mask->enabled()) continue;
    if (auto* rt = above.GetComponent<RectTransform>()) {
      if (!rt->canvasRect().Contains(designPoint)) return false;
    }
  }
  return true;
}

}  // namespace engine
