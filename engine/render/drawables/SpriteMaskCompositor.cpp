#include "engine/render/drawables/SpriteMaskCompositor.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/drawables/SpriteMask.h"
#include "engine/render/software/DrawSignature.h"
#include "engine/render/software/SoftwareMaskedQuad.h"
#include "engine/render/software/SoftwarePixels.h"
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
  return {x0, y0, static_cast<int>(std::ceil(maxX)) - x0, static_cast<int>(std::ceil(maxY)) - y0};
}

bool Intersect(const SDL_Rect& a, const SDL_Rect& b, SDL_Rect& out) { return SDL_IntersectRect(&a, &b, &out); }

class Passes {
 public:
  Passes(RenderContext& ctx, SDL_Rect region) : ctx_(ctx), r_(ctx.renderer), region_(region) {}

  void Fill(SDL_Texture* target, Uint8 value) {
    Use(target);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, value, value, value, 255);
    SDL_RenderFillRect(r_, &region_);
  }
  // Textured quads (which draw in the texture's own blend mode).
  void Quad(SDL_Texture* target, SDL_Texture* texture, const SDL_Vertex (&quad)[4]) {
    Use(target);
    ctx_.batch->AddQuad(texture, quad);
    ctx_.batch->Flush();
  }
  void Copy(SDL_Texture* from, SDL_Texture* to, SDL_BlendMode mode) {
    Use(to);
    SDL_SetTextureBlendMode(from, mode);
    SDL_RenderCopy(r_, from, &region_, &region_);
  }

 private:
  void Use(SDL_Texture* target) {
    if (SDL_GetRenderTarget(r_) != target) SetDrawTarget(r_, target);
    SDL_RenderSetClipRect(r_, &region_);
  }
  RenderContext& ctx_;
  SDL_Renderer* r_;
  SDL_Rect region_;
};

void Recolor(const SDL_Vertex (&in)[4], SDL_Color color, bool keepAlpha, SDL_Vertex (&out)[4]) {
  for (int i = 0; i < 4; ++i) {
    out[i] = in[i];
    out[i].color = {color.r, color.g, color.b, keepAlpha ? in[i].color.a : color.a};
  }
}

}  // namespace

// Shown outside its masks, a sprite away from them is a plain drawing: the
// parts of its rectangle outside the masks' box (widened to a coarse grid,
// so it stays put while the masks move a little) are drawn as such, and the
// masked drawing is left only the box. A frame where the masks moved then
// draws again only around them.
void SpriteMaskCompositor::DrawPlainAroundMasks(RenderContext& ctx, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
                                                const SDL_Rect& maskArea, SDL_Rect& region) {
  constexpr int kGrid = 64;
  auto down = [](int v) { return v >= 0 ? v / kGrid * kGrid : -((-v + kGrid - 1) / kGrid * kGrid); };
  auto up = [&down](int v) { return down(v + kGrid - 1); };
  const SDL_Rect grid{down(maskArea.x), down(maskArea.y), up(maskArea.x + maskArea.w) - down(maskArea.x),
                      up(maskArea.y + maskArea.h) - down(maskArea.y)};
  SDL_Rect box{0, 0, 0, 0};
  if (!Intersect(grid, region, box)) box = {region.x, region.y, 0, 0};
  const SDL_Rect bands[4] = {{region.x, region.y, region.w, box.y - region.y},
                             {region.x, box.y + box.h, region.w, region.y + region.h - box.y - box.h},
                             {region.x, box.y, box.x - region.x, box.h},
                             {box.x + box.w, box.y, region.x + region.w - box.x - box.w, box.h}};
  SDL_Renderer* r = ctx.renderer;
  const bool clipped = SDL_RenderIsClipEnabled(r) == SDL_TRUE;
  SDL_Rect before{0, 0, 0, 0};
  if (clipped) SDL_RenderGetClipRect(r, &before);
  ctx.batch->Flush();
  for (SDL_Rect band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    if (clipped && !Intersect(band, before, band)) continue;
    SDL_RenderSetClipRect(r, &band);
    ctx.batch->AddQuad(texture, quad);
    ctx.batch->Flush();
  }
  SDL_RenderSetClipRect(r, clipped ? &before : nullptr);
  region = box;
}

void SpriteMaskCompositor::DrawQuad(RenderContext& ctx, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
                                    SpriteMaskInteraction interaction, const Renderer& renderer) {
  if (interaction == SpriteMaskInteraction::None || !ctx.renderer) {
    ctx.batch->AddQuad(texture, quad);
    return;
  }
  const bool inside = interaction == SpriteMaskInteraction::VisibleInsideMask;
  const int outW = static_cast<int>(std::ceil(ctx.outputSize.x)), outH = static_cast<int>(std::ceil(ctx.outputSize.y));
  SDL_Rect region;
  if (!Intersect(Bounds(quad), SDL_Rect{0, 0, outW, outH}, region)) return;

  // The masks acting on this renderer that reach its rectangle.
  std::vector<SpriteMaskCompositor::MaskQuad> masks;
  SDL_Rect maskArea{0, 0, 0, 0};
  for (SpriteMask* mask : SpriteMask::all()) {
    if (!mask->attached() || mask->gameObject().pendingDestroy() || !mask->isActiveAndEnabled()) continue;
    if (!mask->gameObject().scene().isLoaded() || !mask->Affects(renderer.sortingLayer, renderer.sortingOrder))
      continue;
    Vector2 world[4];
    mask->GetWorldCorners(world);
    Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = ctx.worldToScreen.Apply(world[i]);
    Vector2 drawn{Vector2::Distance(screen[0], screen[1]), Vector2::Distance(screen[1], screen[2])};
    Rect uv;
    PictureTexture cover = mask->CoverageTexture(ctx, drawn, uv);
    if (!cover.texture) continue;
    // Scale the drawn size up to the whole picture for the raster choice.
    if (uv.width < 1 || uv.height < 1) {
      drawn = {drawn.x / std::max(uv.width, 1e-4f), drawn.y / std::max(uv.height, 1e-4f)};
      cover = mask->CoverageTexture(ctx, drawn, uv);
      if (!cover.texture) continue;
    }
    SpriteMaskCompositor::MaskQuad m{cover.texture, {}};
    const SDL_Color white{255, 255, 255, 255};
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
  if (inside && !Intersect(region, maskArea, region)) return;
  if (!inside && ctx.batch->OutputForOwnDrawing()) DrawPlainAroundMasks(ctx, texture, quad, maskArea, region);

  if (region.w <= 0 || region.h <= 0) return;
  TextureCache& cache = *ctx.textures;
  const std::string size = std::to_string(outW) + "x" + std::to_string(outH);
  MaskJob job;
  job.ctx = ctx;
  job.texture = texture;
  std::copy(std::begin(quad), std::end(quad), job.quad);
  job.masks = std::move(masks);
  job.inside = inside;
  job.size = size;
  job.width = outW;
  job.height = outH;
  if (!cache.Target("#mask-k-" + size, outW, outH).texture) return;

  // Everything that decides the pixels, so an unchanged masked drawing is
  // not drawn again.
  DrawSignature signature;
  signature.Value(job.quad);
  signature.Value(inside);
  std::vector<SDL_Texture*> uses{texture};
  for (const MaskQuad& m : job.masks) {
    signature.Value(m.corners);
    uses.push_back(m.texture);
  }
  const bool cuttable = job.OwnPictures();
  ctx.batch->Custom(
      signature.value(), region, std::move(uses), [job](const SDL_Rect& area) { job.Draw(area); }, cuttable);
}

bool SpriteMaskCompositor::MaskJob::OwnPictures() const {
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  if (!SoftwarePixels::Find(texture) || SDL_GetTextureBlendMode(texture, &blend) != 0 || blend != SDL_BLENDMODE_BLEND)
    return false;
  for (const MaskQuad& m : masks)
    if (!SoftwarePixels::Find(m.texture)) return false;
  return true;
}

// Straight into our own output when every picture is one we hold the texels
// of; false to draw with SDL's passes.
bool SpriteMaskCompositor::MaskJob::DrawOwn(const SDL_Rect& area) const {
  if (!OwnPictures()) return false;
  const SoftwarePixels* picture = SoftwarePixels::Find(texture);
  std::vector<MaskCover> covers;
  for (const MaskQuad& m : masks) {
    const SoftwarePixels* cover = SoftwarePixels::Find(m.texture);
    if (!cover) return false;
    MaskCover c{cover->texels(), {}};
    std::copy(std::begin(m.corners), std::end(m.corners), c.corners);
    covers.push_back(c);
  }
  SDL_Surface* output = ctx.batch ? ctx.batch->OutputForOwnDrawing() : nullptr;
  return output && DrawMaskedQuad(picture->texels(), quad, covers, inside, area, *output);
}

void SpriteMaskCompositor::MaskJob::Draw(const SDL_Rect& area) const {
  if (DrawOwn(area)) return;
  RenderContext context = ctx;
  SDL_Renderer* r = context.renderer;
  // The scratch targets are looked up when drawn: the cache may have made
  // them again since the drawing was recorded.
  TextureCache& cache = *context.textures;
  SDL_Texture* k = cache.Target("#mask-k-" + size, width, height).texture;
  SDL_Texture* ik = cache.Target("#mask-ik-" + size, width, height).texture;
  SDL_Texture* p = cache.Target("#mask-p-" + size, width, height).texture;
  SDL_Texture* q = cache.Target("#mask-q-" + size, width, height).texture;
  if (!k || !ik || !p || !q) return;
  SDL_Texture* output = SDL_GetRenderTarget(r);
  SDL_BlendMode drawMode;
  SDL_GetRenderDrawBlendMode(r, &drawMode);
  Passes passes(context, area);
  const SDL_Rect region = area;

  // K and IK: coverage (white masks over black) and its complement (black
  // masks over white); which is which depends on inside or outside.
  const SDL_Color white{255, 255, 255, 255}, black{0, 0, 0, 255};
  auto coverage = [&](SDL_Texture* target, bool covered) {
    passes.Fill(target, covered ? 0 : 255);
    for (const MaskQuad& m : masks) {
      SDL_Vertex v[4];
      Recolor(m.corners, covered ? white : black, false, v);
      passes.Quad(target, m.texture, v);
    }
  };
  coverage(k, inside);
  coverage(ik, !inside);

  // P = sprite over black, times K.
  passes.Fill(p, 0);
  passes.Quad(p, texture, quad);
  passes.Copy(k, p, SDL_BLENDMODE_MOD);

  // Q = K x (1 - a) + IK = 1 - a K.
  passes.Copy(k, q, SDL_BLENDMODE_NONE);
  SDL_Vertex dark[4];
  Recolor(quad, black, true, dark);
  passes.Quad(q, texture, dark);
  passes.Copy(ik, q, SDL_BLENDMODE_ADD);

  // The output keeps what the sprite does not cover, then gets the sprite.
  SetDrawTarget(r, output);
  SDL_SetTextureBlendMode(q, SDL_BLENDMODE_MOD);
  SDL_RenderCopy(r, q, &region, &region);
  SDL_SetTextureBlendMode(p, SDL_BLENDMODE_ADD);
  SDL_RenderCopy(r, p, &region, &region);
  SDL_SetRenderDrawBlendMode(r, drawMode);
}

}  // namespace engine
