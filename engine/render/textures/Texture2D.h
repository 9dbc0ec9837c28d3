#pragma once
// A picture made of pixels at run time: photos, painted drawings, parts cut
// out of another picture. The pixels live on the CPU and are read and
// written in blocks; Apply() uploads them to the GPU copy (a streaming
// texture of the current device).
//
// Pixel coordinates start at the bottom-left corner, x right and y up, and
// blocks are rows from the bottom up (index x + y * width), as a drawing's
// world coordinates run. A block that is not wholly inside the texture is
// refused: an error is logged and nothing is read or written.
//
// A texture is shown by its picture name: `Sprite(texture.pictureName())`
// (or ToSprite()) in a SpriteRenderer, Image, MeshRenderer or SpriteMask.
// The picture library holds a copy of the pixels as last applied, so the
// name keeps its size (and its last picture) even after the texture is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Pictures.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/textures/Texture2DRegistry.h"

namespace engine {

class Texture2D : public Object {
 public:
  // Transparent black pixels; sides below 1 become 1 (logged).
  Texture2D(int width, int height);
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  // A copy of a whole picture at its natural size (an SVG is rasterised at
  // that size; a Texture2D's name gives its current pixels). Null (logged)
  // when the picture cannot be read.
  static std::unique_ptr<Texture2D> FromPicture(std::string_view picture);
  // A copy of the part of its picture a sprite shows (its rectangle, each
  // value truncated to whole pixels), applied.
  static std::unique_ptr<Texture2D> FromSprite(const Sprite& sprite);

  int width() const { return live_.width; }
  int height() const { return live_.height; }
  const std::string& pictureName() const { return name_; }
  Sprite ToSprite(Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100) const;

  Color GetPixel(int x, int y) const;  // Color::Clear() when outside (logged)
  bool SetPixel(int x, int y, Color color);
  std::vector<Color> GetPixels() const;
  // Empty when the block is refused.
  std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
  bool SetPixels(const std::vector<Color>& pixels);
  bool SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& pixels);
  // Copies a block of another texture, or of a picture read as FromPicture
  // does, with its bottom-left corner at (destX, destY) here.
  bool CopyFrom(const Texture2D& source, int sourceX, int sourceY, int blockWidth, int blockHeight, int destX = 0,
                int destY = 0);
  bool CopyFrom(std::string_view picture, int sourceX, int sourceY, int blockWidth, int blockHeight, int destX = 0,
                int destY = 0);

  // Uploads the pixels to the GPU copy and to the picture library.
  void Apply();

  // The pixels as a PNG file's bytes (empty on failure, logged), or written
  // to a file (replacing it); false on failure (logged).
  std::vector<uint8_t> EncodeToPNG() const;
  bool SaveToPNG(const std::string& path) const;

  // The CPU pixels: RGBA32, rows top-down as SDL keeps them.
  const SDL_Surface* surface() const { return pixels_.get(); }

 private:
  friend class RenderTexture;
  // Whether a block lies inside; logs the refusal for `what` otherwise.
  bool Inside(int x, int y, int blockWidth, int blockHeight, const char* what) const;
  // Copies a block between two RGBA32 surfaces in bottom-up coordinates.
  static void CopyBlock(const SDL_Surface& from, int fromX, int fromY, SDL_Surface& to, int toX, int toY,
                        int blockWidth, int blockHeight);
  SDL_Surface& pixels() { return *pixels_; }

  SurfacePtr pixels_;
  std::string name_;
  LivePicture live_;
};

}  // namespace engine
