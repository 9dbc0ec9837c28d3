#pragma once
// Draws a masked sprite's quad: finds the masks that act on its renderer and
// reach its rectangle, and hands the backend the sprite, the masks' coverage
// quads and the region they may change (RenderBackend::DrawMasked). Masks
// are drawn as white coverage textures (SpriteMask::CoverageTexture).
#include <SDL_render.h>

#include "engine/render/RenderContext.h"
#include "engine/render/drawables/SpriteMaskInteraction.h"

namespace engine {

class Renderer;

class SpriteMaskCompositor {
 public:
  static void DrawQuad(RenderContext& context, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
                       SpriteMaskInteraction interaction, const Renderer& renderer);
};

}  // namespace engine
