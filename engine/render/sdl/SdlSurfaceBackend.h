#pragma once
// SDL's own software renderer drawing into an off-screen surface: headless
// runs that must draw exactly as SDL does (the sprite benchmark's like-for-
// like comparison with a bare SDL loop).
#include "engine/render/sdl/SdlBackend.h"

struct SDL_Surface;

namespace engine {

class SdlSurfaceBackend : public SdlBackend {
 public:
  SdlSurfaceBackend(int width, int height);
  ~SdlSurfaceBackend() override;
  SdlSurfaceBackend(const SdlSurfaceBackend&) = delete;
  SdlSurfaceBackend& operator=(const SdlSurfaceBackend&) = delete;

  bool ok() const { return surface_ && renderer_; }
  SDL_Surface* surface() const { return surface_; }

 private:
  explicit SdlSurfaceBackend(SDL_Surface* surface);
  SDL_Surface* surface_;
};

}  // namespace engine
