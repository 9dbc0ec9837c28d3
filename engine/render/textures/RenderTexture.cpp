/*
 * Gives an off-screen target a picture name and clears or reads it through the current graphics
 * backend. The target is fetched from the texture cache by name and size on each use, and no
 * pointer to it is held here. Clear and ReadPixels switch the backend's target for a moment and
 * then put the previous one back.
 */
#include "engine/render/textures/RenderTexture.h"

#include <SDL.h>

#include "engine/assets/Pictures.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Error("RenderTexture: size " + std::to_string(width) + " x " + std::to_string(height) +
               " made 1 x 1 at least");
    width = std::max(width, 1);
    height = std::max(height, 1);
  }
  name_ = Texture2DRegistry::NewName("rendertexture");
  live_.kind = LivePicture::Kind::Target;
  live_.width = width;
  live_.height = height;
  // The registry is given the address of live_, so this object must stay where it is until it is
  // unregistered.
  Texture2DRegistry::Register(name_, &live_);
  // The picture library only needs the size (sprites and images ask it).
  SurfacePtr blank(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (blank) {
    SDL_memset(blank->pixels, 0, static_cast<size_t>(blank->pitch) * static_cast<size_t>(height));
    Pictures::Add(name_, blank.get());
  }
}

// Runs before live_ is destroyed, so the name no longer leads to it.
RenderTexture::~RenderTexture() { Texture2DRegistry::Unregister(name_); }

Sprite RenderTexture::ToSprite(Vector2 pivot, float pixelsPerUnit) const {
  Sprite s(name_, pivot);
  s.pixelsPerUnit = pixelsPerUnit;
  return s;
}

SDL_Texture* RenderTexture::texture() const {
  Graphics* g = Graphics::Current();
  if (!g || !g->backend()) return nullptr;
  return g->textures().Target(name_, live_.width, live_.height).texture;
}

void RenderTexture::Clear(Color color) {
  SDL_Texture* t = texture();
  if (!t) return;
  RenderBackend& backend = *Graphics::Current()->backend();
  // Restored below, so that clearing in the middle of other drawing does not redirect what
  // follows.
  SDL_Texture* previous = backend.target();
  backend.SetTarget(t);
  backend.Clear({color.R8(), color.G8(), color.B8(), color.A8()});
  backend.SetTarget(previous);
}

bool RenderTexture::ReadPixels(Texture2D& into, int x, int y, int w, int h, int destX, int destY) const {
  // Subtracting the block size instead of adding it to x or y keeps huge coordinates from
  // overflowing.
  if (w < 1 || h < 1 || x < 0 || y < 0 || x > width() - w || y > height() - h) {
    Log::Error("RenderTexture: ReadPixels block at (" + std::to_string(x) + ", " + std::to_string(y) + ") of " +
               std::to_string(w) + " x " + std::to_string(h) + " is outside the " + std::to_string(width()) + " x " +
               std::to_string(height()) + " render texture; refused");
    return false;
  }
  // Both blocks are checked before the device is touched, so a refusal changes nothing.
  if (!into.Inside(destX, destY, w, h, "ReadPixels destination")) return false;
  SDL_Texture* t = texture();
  if (!t) {
    Log::Error("RenderTexture: ReadPixels needs a drawing device");
    return false;
  }
  RenderBackend& backend = *Graphics::Current()->backend();
  SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!block) return false;
  // SDL counts rows from the top.
  SDL_Rect rect{x, height() - y - h, w, h};
  // For a height of 100, y 10 and h 20 give top row 70, which covers rows 10 to 29 from the
  // bottom.
  SDL_Texture* previous = backend.target();
  backend.SetTarget(t);
  const bool read = backend.ReadPixels(rect, block->pixels, block->pitch);
  // Put back before the result is looked at, so a failed read restores the target too.
  backend.SetTarget(previous);
  if (!read) {
    Log::Error(std::string("RenderTexture: cannot read pixels: ") + SDL_GetError());
    return false;
  }
  Texture2D::CopyBlock(*block, 0, 0, into.pixels(), destX, destY, w, h);
  return true;
}

std::unique_ptr<Texture2D> RenderTexture::ToTexture2D() const {
  auto t = std::make_unique<Texture2D>(width(), height());
  if (!ReadPixels(*t, 0, 0, width(), height())) return nullptr;
  // ReadPixels fills only the CPU pixels; this publishes them under the new texture's name.
  t->Apply();
  return t;
}

}  // namespace engine
