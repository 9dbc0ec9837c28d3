/*
 * Remembers one picture source and the texture last fetched for it, and asks the cache again only
 * when a check of generation, version or size fails. Source() has to be called before Texture(),
 * which returns an empty texture until then.
 */
#include "engine/render/textures/HeldPicture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Pictures.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderContext.h"

namespace engine {

const PictureSource& HeldPicture::Source(const std::string& name) {
  if (!source_ || sourceGeneration_ != Pictures::generation() || sourceName_ != name) {
    source_ = &Pictures::Get(name);
    sourceGeneration_ = Pictures::generation();
    sourceName_ = name;
    // The recorded version belongs to the old picture and might equal the new one's, so the
    // texture is dropped to force a fetch.
    texture_ = {};
  }
  return *source_;
}

const PictureTexture& HeldPicture::Texture(RenderContext& ctx, Vector2 drawn) {
  if (!source_) {
    texture_ = {};
    return texture_;
  }
  const PictureSource& source = *source_;
  // With a camera target the held texture is reused whatever its size, as long as it is still
  // current.
  if (ctx.cameraTarget && texture_.texture && textureGeneration_ == ctx.textures->generation() &&
      pictureVersion_ == source.version) {
    ctx.textures->MarkUsed(texture_);
    return texture_;
  }
  float aspect = source.size.x / std::max(source.size.y, 1e-3f);
  // The height that covers both sides: 400 x 100 drawn at aspect 2 needs 200. Mirrored, negative
  // sizes count by magnitude.
  const float needed = std::max(std::fabs(drawn.y), std::fabs(drawn.x) / std::max(aspect, 1e-3f));
  int bucket = TextureCache::BucketHeight(needed);
  // Until the cache hands out a raster of exactly the drawn height (it does
  // for sizes that stay), keep asking: an unscaled copy is far cheaper to
  // draw in software than a scaled one.
  const float maxHeight = std::min<float>(TextureCache::kMaxSide, TextureCache::kMaxSide / std::max(aspect, 1e-3f));
  const bool wantsExact = ctx.backend && ctx.backend->exactRasters();
  const bool inexact =
      wantsExact && source.svg && texture_.texture && !texture_.standIn && !texture_.uniform &&
      !TextureCache::IsExact(texture_, static_cast<int>(std::lround(std::clamp(needed, 1.0f, maxHeight))));
  // A null texture is asked for again on each call.
  if (!texture_.texture || inexact || bucket != textureBucket_ || textureGeneration_ != ctx.textures->generation() ||
      pictureVersion_ != source.version) {
    texture_ = ctx.textures->Get(source, drawn);
    textureBucket_ = bucket;
    textureGeneration_ = ctx.textures->generation();
    pictureVersion_ = source.version;
  }
  if (texture_.texture) ctx.textures->MarkUsed(texture_);
  return texture_;
}

}  // namespace engine
