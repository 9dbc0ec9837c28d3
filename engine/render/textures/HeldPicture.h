#pragma once
// A renderer's hold on one picture and its texture. The picture is looked up
// again only when its name or the picture library changes; the texture only
// when the drawn size moves to another size bucket, the texture cache was
// cleared, or the picture's pixels changed.
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

struct PictureSource;
struct RenderContext;

class HeldPicture {
 public:
  const PictureSource& Source(const std::string& name);
  // The texture for a picture drawn over `drawnPixels` (the whole picture's
  // size on screen), marked as used this frame; its texture is null when
  // nothing can be drawn.
  const PictureTexture& Texture(RenderContext& context, Vector2 drawnPixels);
  const PictureTexture& texture() const { return texture_; }

 private:
  const PictureSource* source_ = nullptr;
  uint64_t sourceGeneration_ = 0;
  std::string sourceName_;
  PictureTexture texture_;
  int textureBucket_ = -1;
  uint64_t textureGeneration_ = 0;
  uint64_t pictureVersion_ = 0;
};

}  // namespace engine
