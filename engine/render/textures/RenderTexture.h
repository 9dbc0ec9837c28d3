#pragma once
// An off-screen picture that cameras draw into (an SDL target texture of the
// current device). A camera whose targetTexture is set draws the world into
// it every frame, before the screen is drawn; the picture is shown by its
// name like any other (`Sprite(rt.pictureName())` in an Image or a sprite)
// and read back into a Texture2D.
//
// What is drawn over the transparent start is colour already multiplied by
// its coverage. Renderers that can say so show it that way; SDL's software
// renderer cannot, so there translucent edges come out a little darker.
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/textures/Texture2DRegistry.h"

struct SDL_Texture;

namespace engine {

class Texture2D;

class RenderTexture : public Object {
 public:
  // Sides below 1 become 1 (logged).
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return live_.width; }
  int height() const { return live_.height; }
  Vector2 size() const { return {static_cast<float>(live_.width), static_cast<float>(live_.height)}; }
  const std::string& pictureName() const { return name_; }
  Sprite ToSprite(Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100) const;

  // Copies a block of what was drawn last (origin bottom-left, as Texture2D
  // counts) into `into` with its corner at (destX, destY). The texture is not
  // applied. False (logged) without a device or for a block outside either.
  bool ReadPixels(Texture2D& into, int x, int y, int blockWidth, int blockHeight, int destX = 0, int destY = 0) const;
  // The whole picture as a new, applied texture; null without a device.
  std::unique_ptr<Texture2D> ToTexture2D() const;
  // Fills the picture with one colour (transparent by default).
  void Clear(Color color = Color::Clear());

  // The device's target texture (made when first asked); null without one.
  SDL_Texture* texture() const;

 private:
  std::string name_;
  LivePicture live_;
};

}  // namespace engine
