/*
 * Keeps a registry of the constructed masks, decides which sorting positions a mask acts on, and
 * turns its picture into a white texture whose alpha is 0 or 255. A caller walks all(), filters
 * with Affects, places the mask with GetWorldCorners and asks CoverageTexture for the texture and
 * the part of it to use. The registry holds plain pointers added by the constructors and removed
 * by the destructor, so disabled masks stay listed and the caller has to skip them.
 */
#include "engine/render/drawables/SpriteMask.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderContext.h"
#include "engine/render/textures/Texture2DRegistry.h"

namespace engine {
namespace {
std::vector<SpriteMask*>& Masks() {
  static std::vector<SpriteMask*> masks;
  return masks;
}

// Layer and order as one comparable number.
int64_t SortKey(const SortingLayer& layer, int order) {
  // The layer id sits above the low 32 bits, so the order decides only within a layer. Adding, not
  // or-ing, keeps negative orders right: layer 1 with order -1 gives 2^32 - 1, just below order 0
  // of that layer.
  return (static_cast<int64_t>(layer.id()) << 32) + static_cast<int64_t>(order);
}

// White where the picture's alpha reaches the cutoff, clear elsewhere.
SurfacePtr Coverage(const SDL_Surface& picture, uint8_t cutoff) {
  // The conversion makes a new surface, so the shared picture keeps its pixels; RGBA32 puts the
  // bytes in r, g, b, a order on every platform, which makes p[3] the alpha.
  SurfacePtr out(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGBA32, 0));
  if (!out) return nullptr;
  for (int y = 0; y < out->h; ++y) {
    auto* p = static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
    for (int x = 0; x < out->w; ++x, p += 4) {
      // Even at cutoff 0 a fully transparent pixel does not cover.
      bool covered = p[3] > 0 && p[3] >= cutoff;
      p[0] = p[1] = p[2] = 255;
      p[3] = covered ? 255 : 0;
    }
  }
  return out;
}
}  // namespace

SpriteMask::SpriteMask() { Masks().push_back(this); }

SpriteMask::SpriteMask(const SpriteMask& other)
    : Component(other),
      sprite(other.sprite),
      alphaCutoff(other.alphaCutoff),
      isCustomRangeActive(other.isCustomRangeActive),
      frontSortingLayer(other.frontSortingLayer),
      backSortingLayer(other.backSortingLayer),
      frontSortingOrder(other.frontSortingOrder),
      backSortingOrder(other.backSortingOrder) {
  // The picture lookup is not copied, so the copy does its own on the first CoverageTexture call.
  Masks().push_back(this);
}

SpriteMask::~SpriteMask() { std::erase(Masks(), this); }

const std::vector<SpriteMask*>& SpriteMask::all() { return Masks(); }

bool SpriteMask::Affects(const SortingLayer& layer, int order) const {
  if (!isCustomRangeActive) return true;
  int64_t key = SortKey(layer, order);
  return key > SortKey(backSortingLayer, backSortingOrder) && key <= SortKey(frontSortingLayer, frontSortingOrder);
}

void SpriteMask::GetWorldCorners(Vector2 (&corners)[4]) const {
  Rect b = sprite.bounds();
  corners[0] = {b.x, b.y};
  corners[1] = {b.xMax(), b.y};
  corners[2] = {b.xMax(), b.yMax()};
  corners[3] = {b.x, b.yMax()};
  const Affine2D& m = transform().localToWorldMatrix();
  for (Vector2& c : corners) c = m.Apply(c);
}

PictureTexture SpriteMask::CoverageTexture(RenderContext& ctx, Vector2 drawn, Rect& uv) {
  if (sprite.empty()) return {};
  // The kept pointer is used only while the Pictures generation and the name both match.
  if (!source_ || sourceGeneration_ != Pictures::generation() || sourceName_ != sprite.picture) {
    source_ = &Pictures::Get(sprite.picture);
    sourceGeneration_ = Pictures::generation();
    sourceName_ = sprite.picture;
  }
  const PictureSource& source = *source_;
  if (!source.ok) return {};
  uv = {0, 0, 1, 1};
  if (sprite.rect && source.size.x > 0 && source.size.y > 0)
    uv = {sprite.rect->x / source.size.x, sprite.rect->y / source.size.y, sprite.rect->width / source.size.x,
          sprite.rect->height / source.size.y};
  const uint8_t cutoff = static_cast<uint8_t>(std::lround(std::clamp(alphaCutoff, 0.0f, 1.0f) * 255));
  const LivePicture* live = Texture2DRegistry::Find(source.key);
  if (live && live->kind != LivePicture::Kind::Pixels) return {};
  // SVGs are rasterised at the height they cover, like sprites; pixel
  // pictures keep their own size.
  int height = 0;
  if (source.svg) {
    float aspect = source.size.x / std::max(source.size.y, 1e-3f);
    float needed = std::max(std::fabs(drawn.y), std::fabs(drawn.x) / std::max(aspect, 1e-3f));
    // A 200x100 picture drawn 300 wide and 100 high needs max(100, 300 / 2) = 150, so neither side
    // is rasterised too small.
    height = std::min(TextureCache::BucketHeight(needed), TextureCache::kMaxSide);
  }
  // Height and cutoff change the pixels, so both belong in the key.
  std::string key = "#mask|" + source.key + "|" + std::to_string(height) + "|" + std::to_string(cutoff);
  uint64_t version = live ? live->version : source.version;
  // Asking without pixels first lets a texture already kept at this version skip the rasterising
  // and the per-pixel pass.
  if (PictureTexture kept = ctx.textures->Streaming(key, nullptr, version); kept.texture) return kept;
  SurfacePtr raster;
  const SDL_Surface* picture = nullptr;
  if (live) {
    picture = live->pixels;
  } else if (source.svg) {
    raster = Pictures::RasterizeSvg(source, 0, height);
    picture = raster.get();
  } else {
    picture = source.pixels.get();
  }
  if (!picture) return {};
  SurfacePtr coverage = Coverage(*picture, cutoff);
  if (!coverage) return {};
  return ctx.textures->Streaming(key, coverage.get(), version);
}

}  // namespace engine
