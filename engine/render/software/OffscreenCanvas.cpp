/*
 * Draws a camera's frame into an RGBA32 surface through a software renderer and a batch, then
 * hands the result to a texture. Prepare must succeed before a frame is drawn, and Upload ends it.
 * Upload also publishes the surface's own texels for that texture, so the surface has to stay
 * alive and in place while they are published; Release withdraws them before it frees anything.
 */
#include "engine/render/software/OffscreenCanvas.h"

#include <SDL.h>

#include "engine/render/software/TargetTexels.h"
#include "engine/render/software/TextureVersions.h"

namespace engine {

OffscreenCanvas::~OffscreenCanvas() { Release(); }

void OffscreenCanvas::Release() {
  // The published texels point into the surface's pixels and would dangle once it is freed below.
  TargetTexels::Withdraw(published_);
  published_ = nullptr;
  batch_.SetRenderer(nullptr);
  batch_.SetTarget(nullptr);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

bool OffscreenCanvas::Prepare(int width, int height) {
  // A repeated size keeps the surface, its pixels and whatever is published from it; another size
  // starts afresh.
  if (surface_ && surface_->w == width && surface_->h == height && renderer_) return true;
  Release();
  if (width <= 0 || height <= 0) return false;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(surface_);
  if (!renderer_) {
    Release();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  batch_.SetRenderer(renderer_);
  batch_.SetTarget(surface_);
  return true;
}

uint64_t OffscreenCanvas::NextContent() {
  static uint64_t next = 0;
  return ++next;
}

bool OffscreenCanvas::Holds(SDL_Texture* texture) const {
  return texture && published_ == texture && TargetTexels::Holds(texture);
}

bool OffscreenCanvas::Upload(SDL_Texture* texture) {
  if (!surface_ || !renderer_ || !texture) return false;
  Uint32 format = 0;
  int w = 0, h = 0;
  if (SDL_QueryTexture(texture, &format, nullptr, &w, &h) != 0 || w != surface_->w || h != surface_->h) return false;
  // SDL queues its drawings; without the flush the pixels converted below could lack the last
  // ones.
  SDL_RenderFlush(renderer_);
  converted_.resize(static_cast<size_t>(w) * h);
  if (SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, surface_->pixels, surface_->pitch, format, converted_.data(),
                        w * 4) != 0)
    return false;
  // Asked before the version changes below, while the answer still speaks of the previous upload.
  const bool unbroken = Holds(texture);
  TextureVersions::Changing(texture);
  if (SDL_UpdateTexture(texture, nullptr, converted_.data(), w * 4) != 0) return false;
  // The surface keeps this frame until the next one, which changes the
  // texture's version first.
  if (published_ != texture) TargetTexels::Withdraw(published_);
  published_ = texture;
  TargetTexels::Publish(texture, {static_cast<const uint8_t*>(surface_->pixels), surface_->pitch, w, h, false},
                        content_, unbroken, batch_.lastDamage());
  return true;
}

}  // namespace engine
