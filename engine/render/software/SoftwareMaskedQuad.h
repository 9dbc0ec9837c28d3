#pragma once
// A masked sprite's quad drawn straight into an RGBA32 output we own, as
// SpriteMaskCompositor's passes draw it with SDL's blend modes, but on the
// CPU and only within `area`: the masks' coverage K (m inside, 1 - m
// outside) and the sprite over clear are rasterised into scratch surfaces,
// then out = out x (1 - a K) + s a K, the output's alpha left as it was.
// Every pixel depends only on where it is, so the drawing may be cut.
#include <SDL_rect.h>
#include <SDL_render.h>

#include <vector>

#include "engine/render/software/TexelView.h"

struct SDL_Surface;

namespace engine {

struct MaskCover {
  TexelView texels;
  SDL_Vertex corners[4];
};

// False, having drawn nothing, when this cannot draw it (the caller then
// uses SDL's passes).
bool DrawMaskedQuad(const TexelView& sprite, const SDL_Vertex (&quad)[4], const std::vector<MaskCover>& masks,
                    bool inside, const SDL_Rect& area, SDL_Surface& output);

}  // namespace engine
