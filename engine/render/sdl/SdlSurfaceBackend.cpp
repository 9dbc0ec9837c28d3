/*
 * Creates an off-screen surface with a software renderer drawing into it, and owns both.
 */
#include "engine/render/sdl/SdlSurfaceBackend.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SdlSurfaceBackend::SdlSurfaceBackend(int width, int height)
    : SdlSurfaceBackend(
          SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32)) {}

SdlSurfaceBackend::SdlSurfaceBackend(SDL_Surface* surface)
    : SdlBackend(surface ? SDL_CreateSoftwareRenderer(surface) : nullptr), surface_(surface) {}

// The renderer draws into the surface, so it goes first; either may be null after a failed
// creation.
SdlSurfaceBackend::~SdlSurfaceBackend() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
