/*
 * Draws one quad under a mask interaction, through the batch when no mask matters and otherwise as
 * a MaskedQuad handed to the backend. It clips the quad's bounds to the output, gathers the masks
 * that act on the renderer and overlap that region, and shrinks the region for sprites shown
 * inside. Nothing is kept between calls, so each masked quad walks the mask registry again.
 */
#include "engine/render/drawables/SpriteMaskCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/drawables/SpriteMask.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {
namespace {

SDL_Rect Bounds(const SDL_Vertex (&q)[4]) {
  float minX = q[0].position.x, maxX = minX, minY = q[0].position.y, maxY = minY;
  for (const SDL_Vertex& v : q) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  int x0 = static_cast<int>(std::floor(minX)), y0 = static_cast<int>(std::floor(minY));
  // Rounds outwards so that partly touched pixels count: x from 10.2 to 20.5 gives x 10 and width
  // 11.
  return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out); }

}  // namespace

void SpriteMaskCompositor::DrawQuad(RenderContext& ctx, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
                                    SpriteMaskInteraction interaction, const Renderer& renderer) {
  // Without a backend the quad is drawn unmasked.
  if (interaction == SpriteMaskInteraction::None || !ctx.backend) {
    ctx.batch->AddQuad(texture, quad);
    return;
  }
  const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
  const int outW = static_cast<int>(std::ceil(ctx.outputSize.x)), outH = static_cast<int>(std::ceil(ctx.outputSize.y));
  SDL_Rect region;
  if (!Intersect(Bounds(quad), SDL_Rect{0, 0, outW, outH}, region)) return;

  // The masks acting on this renderer that reach its rectangle.
  std::vector<MaskedQuad::Mask> masks;
  SDL_Rect maskArea{0, 0, 0, 0};
  for (SpriteMask* mask : SpriteMask::all()) {
    if (!mask->attached() || mask->gameObject().pendingDestroy() || !mask->isActiveAndEnabled()) continue;
    if (!mask->gameObject().scene().isLoaded() || !mask->Affects(renderer.sortingLayer, renderer.sortingOrder))
      continue;
    Vector2 world[4];
    mask->GetWorldCorners(world);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = ctx.worldToScreen.Apply(world[i]);
    // Edge lengths, not the bounding box, so rotating a mask does not change the raster size it
    // asks for.
    Vector2 drawn{Vector2::Distance(screen[0], screen[1]), Vector2::Distance(screen[1], screen[2])};
    Rect uv;
    PictureTexture cover = mask->CoverageTexture(ctx, drawn, uv);
    if (!cover.texture) continue;
    // Scale the drawn size up to the whole picture for the raster choice.
    if (uv.width < 1 || uv.height < 1) {
      // The first call was needed to learn uv. A part with uv.width 0.25 drawn 50 pixels wide
      // needs the whole picture at 200, and the lower limit keeps a zero-sized part from dividing
      // by zero.
      drawn = {drawn.x / std::max(uv.width, 1e-4f), drawn.y / std::max(uv.height, 1e-4f)};
      cover = mask->CoverageTexture(ctx, drawn, uv);
      if (!cover.texture) continue;
    }
    MaskedQuad::Mask m{cover.texture, {}};
    const SDL_Color white{255, 255, 255, 255};
    // screen[0] is the bottom-left corner and picture rows run top-down, so it takes the largest
    // v.
    m.corners[0] = MakeVertex(screen[0], white, uv.x, uv.yMax());
    m.corners[1] = MakeVertex(screen[1], white, uv.xMax(), uv.yMax());
    m.corners[2] = MakeVertex(screen[2], white, uv.xMax(), uv.y);
    m.corners[3] = MakeVertex(screen[3], white, uv.x, uv.y);
    SDL_Rect b = Bounds(m.corners), overlap;
    if (!Intersect(b, region, overlap)) continue;
    if (masks.empty())
      maskArea = b;
    else
      SDL_UnionRect(&maskArea, &b, &maskArea);
    masks.push_back(m);
  }
  if (masks.empty()) {
    // Nothing covers it: all hidden inside, all shown outside.
    if (!inside) ctx.batch->AddQuad(texture, quad);
    return;
  }
  // An inside sprite shows nothing beyond the masks' joint bounds, so less needs drawing. An
  // outside sprite is visible there, so its region stays whole.
  if (inside && !Intersect(region, maskArea, region)) return;
  if (region.w <= 0 || region.h <= 0) return;
  MaskedQuad drawing;
  drawing.texture = texture;
  std::copy(std::begin(quad), std::end(quad), drawing.quad);
  drawing.masks = std::move(masks);
  drawing.inside = inside;
  drawing.region = region;
  // DrawMasked does not go through the batch, so quads queued earlier must be drawn first or they
  // would land on top of this one.
  ctx.batch->Flush();
  ctx.backend->DrawMasked(drawing, *ctx.textures);
}

}  // namespace engine
