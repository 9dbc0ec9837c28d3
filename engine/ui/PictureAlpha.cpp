/*
 * Supplies a picture's alpha in two forms: Coverage gives a white texture for masked drawing, and
 * At gives one value for touch tests. Both look for a live texture first when the picture is not
 * an SVG, then use the SVG or the stored pixels. Both treat a picture they cannot read as fully
 * opaque, so drawing and touching agree. Results are kept by picture and version, so a changed
 * version is converted again.
 */
#include "engine/ui/PictureAlpha.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/assets/Pictures.h"
#include "engine/render/textures/Texture2DRegistry.h"

namespace engine {
namespace {

const SDL_Surface& PlainWhite() {
  static const SurfacePtr white = [] {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    // All bits set is opaque white whatever the order of the channels.
    if (s) SDL_FillRect(s.get(), nullptr, 0xFFFFFFFF);
    return s;
  }();
  return *white;
}

// White with the picture's alpha.
SurfacePtr WhiteWithAlpha(const SDL_Surface& picture) {
  // The conversion makes a new surface, so the picture itself stays unchanged although the cast
  // drops its const.
  SurfacePtr out(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGBA32, 0));
  if (!out) return nullptr;
  for (int y = 0; y < out->h; ++y) {
    // Rows are stepped by pitch, since a row can be longer in memory than its visible pixels.
    auto* p = static_cast<uint8_t*>(out->pixels) + static_cast<ptrdiff_t>(y) * out->pitch;
    for (int x = 0; x < out->w; ++x, p += 4) p[0] = p[1] = p[2] = 255;
  }
  return out;
}

float Sample(const SDL_Surface& s, Vector2 uv) {
  if (s.w <= 0 || s.h <= 0 || !s.pixels) return 1;
  // Clamped because a coordinate of exactly 1 lands one past the end: in a picture 200 wide it
  // gives 200, which becomes 199.
  const int x = std::clamp(static_cast<int>(std::floor(uv.x * static_cast<float>(s.w))), 0, s.w - 1);
  const int y = std::clamp(static_cast<int>(std::floor(uv.y * static_cast<float>(s.h))), 0, s.h - 1);
  const auto* row = static_cast<const uint8_t*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch;
  Uint32 pixel = 0;
  const int bytes = s.format->BytesPerPixel;
  std::memcpy(&pixel, row + static_cast<ptrdiff_t>(x) * bytes, static_cast<size_t>(std::min(bytes, 4)));
  Uint8 r = 0, g = 0, b = 0, a = 0;
  // SDL reports 255 for formats without alpha, so such pictures count as opaque throughout.
  SDL_GetRGBA(pixel, s.format, &r, &g, &b, &a);
  return static_cast<float>(a) / 255.0f;
}

// SVG rasters kept for sampling, by picture, until pictures are reloaded.
struct Sampled {
  uint64_t version = 0;
  SurfacePtr raster;
};

const SDL_Surface* SvgForSampling(const PictureSource& source) {
  static std::unordered_map<std::string, Sampled> kept;
  static uint64_t generation = 0;
  // A new generation empties the whole map, so rasters of pictures no longer in use do not pile
  // up. Surfaces returned earlier are freed with it, so callers must not hold on to them.
  if (generation != Pictures::generation()) {
    kept.clear();
    generation = Pictures::generation();
  }
  Sampled& s = kept[source.key];
  // A failed raster stays null and is tried again at the next call.
  if (!s.raster || s.version != source.version) {
    // Only the longer side is given: a 400 by 200 picture asks for 512 and 0, a 200 by 400 one for
    // 0 and 512.
    const bool wide = source.size.x >= source.size.y;
    s.raster =
        Pictures::RasterizeSvg(source, wide ? PictureAlpha::kSampleSide : 0, wide ? 0 : PictureAlpha::kSampleSide);
    s.version = source.version;
  }
  return s.raster.get();
}

}  // namespace

PictureTexture PictureAlpha::Coverage(TextureCache& textures, const PictureSource* source, Vector2 drawn) {
  const std::string prefix = "#ui-mask|";
  auto whole = [&] { return textures.Streaming(prefix + "plain", &PlainWhite(), 1); };
  if (!source || !source->ok) return whole();
  if (const LivePicture* live = source->svg ? nullptr : Texture2DRegistry::Find(source->key)) {
    if (live->kind != LivePicture::Kind::Pixels || !live->pixels) return whole();
    const std::string key = prefix + source->key;
    // Asks without pixels first, so the conversion below runs only when no texture is kept for
    // this version.
    if (PictureTexture kept = textures.Streaming(key, nullptr, live->version); kept.texture) return kept;
    SurfacePtr cover = WhiteWithAlpha(*live->pixels);
    return cover ? textures.Streaming(key, cover.get(), live->version) : whole();
  }
  // SVGs are rasterised at the height they cover, like the pictures
  // themselves; pixel pictures keep their own size.
  int height = 0;
  if (source->svg) {
    const float aspect = source->size.x / std::max(source->size.y, 1e-3f);
    // The height must serve both directions. For a 400 by 200 picture (aspect 2) drawn 300 by 100,
    // the width needs 150 and the height 100, so 150 is taken before bucketing.
    const float needed = std::max(std::fabs(drawn.y), std::fabs(drawn.x) / std::max(aspect, 1e-3f));
    height = std::min(TextureCache::BucketHeight(needed), TextureCache::kMaxSide);
  }
  // The height is part of the key, so one SVG masked at two sizes keeps a texture for each.
  const std::string key = prefix + source->key + "|" + std::to_string(height);
  if (PictureTexture kept = textures.Streaming(key, nullptr, source->version); kept.texture) return kept;
  SurfacePtr raster;
  const SDL_Surface* picture = source->pixels.get();
  if (source->svg) {
    raster = Pictures::RasterizeSvg(*source, 0, height);
    picture = raster.get();
  }
  if (!picture) return whole();
  SurfacePtr cover = WhiteWithAlpha(*picture);
  return cover ? textures.Streaming(key, cover.get(), source->version) : whole();
}

float PictureAlpha::At(const PictureSource* source, Vector2 uv) {
  if (!source || !source->ok) return 1;
  if (const LivePicture* live = source->svg ? nullptr : Texture2DRegistry::Find(source->key)) {
    if (live->kind != LivePicture::Kind::Pixels || !live->pixels) return 1;
    return Sample(*live->pixels, uv);
  }
  const SDL_Surface* picture = source->svg ? SvgForSampling(*source) : source->pixels.get();
  return picture ? Sample(*picture, uv) : 1;
}

}  // namespace engine
