#include "engine/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Pictures.h"

namespace engine {

// Generations are unique across caches, so a texture remembered from a cache
// that was replaced (a new device) is never mistaken for a current one.
static uint64_t NextGeneration() {
  static uint64_t generation = 0;
  return ++generation;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer), generation_(NextGeneration()) {}

// Textures belong to the renderer, so it must still exist when the cache is destroyed.
TextureCache::~TextureCache() { Clear(); }

// Takes ownership of the texture. A freed slot is reused before lastUsed_ grows, and is stamped
// with the current frame so that a new texture does not inherit the old one's age.
PictureTexture TextureCache::Keep(SDL_Texture* texture, int width, int height) {
  uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(lastUsed_.size());
    lastUsed_.push_back(0);
  }
  lastUsed_[slot] = frame_;
  return {texture, width, height, false, slot};
}

void TextureCache::Release(PictureTexture& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.slot > 0 && t.slot < lastUsed_.size()) freeSlots_.push_back(t.slot);
  // The null texture left here is what EndFrame looks for when it erases released rasters.
  t = {};
}

void TextureCache::EndFrame() {
  ++frame_;
  // The sweep runs on one frame in 120, so a raster can outlive kUnusedFrames by about that many
  // frames.
  if (frame_ % 120 != 0) return;
  bool released = false;
  for (auto& [key, e] : entries_) {
    for (PictureTexture& r : e.rasters)
      if (frame_ - lastUsed_[r.slot] > kUnusedFrames) {
        Release(r);
        released = true;
      }
    std::erase_if(e.rasters, [](const PictureTexture& r) { return r.texture == nullptr; });
  }
  if (released) generation_ = NextGeneration();
}

void TextureCache::Clear() {
  for (auto& [key, e] : entries_)
    for (auto& r : e.rasters) Release(r);
  entries_.clear();
  if (standIn_.texture) SDL_DestroyTexture(standIn_.texture);
  standIn_ = {};
  generation_ = NextGeneration();
}

SDL_Texture* TextureCache::MakeTexture(SDL_Surface* surface) const {
  if (!renderer_ || !surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Rounding heights up to steps lets a slowly growing drawing share rasters. For 100 pixels, q
// starts at 26, whose height 91 is too small, so step 27 gives 108. The negated test also sends
// NaN to 8.
int TextureCache::BucketHeight(float pixels) {
  if (!(pixels > 8)) return 8;
  // The smallest quarter-octave step (rounded up to whole pixels) that holds it.
  int q = static_cast<int>(std::floor(std::log2(pixels) * 4));
  auto height = [](int step) { return static_cast<int>(std::ceil(std::exp2(step / 4.0))); };
  while (height(q) < pixels) ++q;
  return height(q);
}

TextureCache::Entry& TextureCache::EntryFor(const PictureSource& source) {
  Entry& e = entries_[source.key];
  // A changed picture loses its rasters without a new generation, which is why holders must check
  // the version too.
  if (e.version != source.version) {
    for (auto& r : e.rasters) Release(r);
    e.rasters.clear();
    e.version = source.version;
  }
  return e;
}

PictureTexture TextureCache::Get(std::string_view name, Vector2 drawnPixels) {
  return Get(Pictures::Get(name), drawnPixels);
}

PictureTexture TextureCache::Get(const PictureSource& source, Vector2 drawnPixels) {
  if (!source.ok) return StandIn();
  Entry& e = EntryFor(source);
  if (!source.svg) {
    if (e.rasters.empty()) {
      SDL_Texture* t = MakeTexture(source.pixels.get());
      if (!t) return StandIn();
      e.rasters.push_back(Keep(t, source.pixels->w, source.pixels->h));
    }
    MarkUsed(e.rasters.front());
    return e.rasters.front();
  }
  // The raster must cover the drawing on both axes; the picture keeps its
  // aspect, so the taller of the two needs decides.
  float aspect = source.size.x / std::max(source.size.y, 1e-3f);
  // A 200 x 100 picture has aspect 2; drawn at 300 x 100 it needs max(100, 300 / 2) = 150 pixels
  // of height.
  float needed = std::max(std::fabs(drawnPixels.y), std::fabs(drawnPixels.x) / std::max(aspect, 1e-3f));
  float maxHeight = std::min<float>(kMaxSide, kMaxSide / std::max(aspect, 1e-3f));
  needed = std::clamp(needed, 1.0f, maxHeight);
  // Reuse a raster that is big enough but not so big that it shimmers.
  for (const PictureTexture& r : e.rasters)
    if (r.height + 0.5f >= needed && r.height <= needed * 2 + 1) {
      // Rasters are sorted by height, so the first fit is the smallest. A need of 100 accepts
      // heights from 100 to 201.
      MarkUsed(r);
      return r;
    }
  int height = std::min(BucketHeight(needed), static_cast<int>(maxHeight));
  SurfacePtr surface = Pictures::RasterizeSvg(source, 0, height);
  SDL_Texture* t = MakeTexture(surface.get());
  if (!t) {
    Pictures::MarkBroken(source, SDL_GetError());
    return StandIn();
  }
  PictureTexture r = Keep(t, surface->w, surface->h);
  auto at = std::lower_bound(e.rasters.begin(), e.rasters.end(), r.height,
                             [](const PictureTexture& a, int h) { return a.height < h; });
  e.rasters.insert(at, r);
  return r;
}

PictureTexture TextureCache::StandIn() {
  // If making the texture failed, this stays null and the next call tries again.
  if (standIn_.texture) return standIn_;
  constexpr int kSide = 64, kCell = 8, kBorder = 3;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return {};
  auto* px = static_cast<uint32_t*>(s->pixels);
  const uint32_t magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  const uint32_t white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  const uint32_t border = SDL_MapRGBA(s->format, 40, 0, 40, 255);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      bool edge = x < kBorder || y < kBorder || x >= kSide - kBorder || y >= kSide - kBorder;
      bool odd = ((x / kCell) + (y / kCell)) % 2 == 1;
      // The pitch is in bytes and a pixel takes four. Pixel (20, 10) lies in cell (2, 1), whose
      // sum 3 is odd, so it is white.
      px[y * (s->pitch / 4) + x] = edge ? border : (odd ? white : magenta);
    }
  SDL_Texture* t = MakeTexture(s);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_FreeSurface(s);
  standIn_ = {t, kSide, kSide, true};
  return standIn_;
}

std::vector<PictureTexture> TextureCache::TexturesOf(std::string_view name) const {
  auto it = entries_.find(AssetPaths::Resolve(name));
  if (it == entries_.end()) it = entries_.find(std::string(name));
  return it == entries_.end() ? std::vector<PictureTexture>{} : it->second.rasters;
}

size_t TextureCache::textureCount() const {
  size_t n = 0;
  for (auto& [key, e] : entries_) n += e.rasters.size();
  return n;
}

}  // namespace engine
