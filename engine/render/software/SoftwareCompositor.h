#pragma once
// Blends kept pictures (SoftwarePixels) straight into an RGBA32 surface, as
// SDL's software renderer does an unscaled copy with alpha blending and
// colour and alpha modulation, but run by run: transparent runs are skipped,
// opaque ones copied, only edges and see-through parts blended. A picture of
// one colour is a filled rectangle, so it is drawn at any scale.
#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Surface;

namespace engine {

class SoftwarePixels;

struct CompositeCopy {
  SDL_Rect source;  // inside the picture
  SDL_Rect to;      // on the target: the source's size, unless the picture is uniform
  SDL_Color tint{255, 255, 255, 255};
  bool flipX = false, flipY = false;
  SDL_Rect clip;  // target pixels that may change
};

// `target` must be an unlocked RGBA32 surface. False (nothing drawn) when
// the copy is not one this can draw: a source outside the picture, or
// scaling a picture that is not uniform.
bool Composite(const SoftwarePixels& picture, const CompositeCopy& copy, SDL_Surface& target);

}  // namespace engine
