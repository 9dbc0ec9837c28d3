#pragma once
// Headless, a camera that films into a texture draws into a surface of its
// own with a software renderer of its own, so our own drawing code (and its
// frame-to-frame damage tracking) does the work rather than SDL's
// rasteriser; the result is then uploaded into the camera's texture.
// Pictures are read from the main renderer's textures by their texels; the
// rare drawing our code cannot make is left out.
#include <SDL_render.h>

#include <vector>

#include "engine/render/GeometryBatch.h"

namespace engine {

class OffscreenCanvas {
 public:
  OffscreenCanvas() = default;
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // Ready to draw a frame of width x height; false when it cannot be made.
  bool Prepare(int width, int height);
  SDL_Renderer* renderer() const { return renderer_; }
  GeometryBatch& batch() { return batch_; }
  // Copies the drawn frame into `texture` (any access, that size).
  bool Upload(SDL_Texture* texture);
  // `texture` still holds what was uploaded last.
  bool Holds(SDL_Texture* texture) const;

 private:
  void Release();
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  GeometryBatch batch_;
  std::vector<uint32_t> converted_;
  SDL_Texture* published_ = nullptr;
  uint64_t content_ = NextContent();
  static uint64_t NextContent();
};

}  // namespace engine
