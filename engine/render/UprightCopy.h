#pragma once
// Recognises a quad that is a plain texture copy: upright, one colour, and
// its texture rectangle following the same edges (possibly mirrored).
// Backends that copy faster than they map triangles draw such quads as copies.
#include <SDL_render.h>

namespace engine {

struct UprightCopy {
  SDL_Rect source{0, 0, 0, 0};  // texels
  SDL_FRect to{0, 0, 0, 0};     // target pixels
  SDL_Color tint{255, 255, 255, 255};
  int flip = SDL_FLIP_NONE;
  bool empty = false;  // covers nothing (zero area or fully transparent)
};

// False when the quad is not an upright copy of a `textureWidth` x
// `textureHeight` texture.
bool AsUprightCopy(const SDL_Vertex (&corners)[4], int textureWidth, int textureHeight, UprightCopy& out);

}  // namespace engine
