#pragma once
// Draws a masked sprite's quad with only SDL's fixed blend modes, so that it
// works on every renderer, the software one included (which has no custom
// blend modes). Within the quad's screen rectangle R, on four scratch
// targets:
//   K  = where the sprite may show (mask coverage m inside, 1 - m outside),
//   IK = 1 - K,
//   P  = sprite colour x alpha x K           (sprite over black, MOD K),
//   Q  = 1 - alpha x K                       (K, sprite in black, ADD IK),
// then the output is multiplied by Q (MOD) and P is added (ADD):
//   out = out x (1 - a K) + s a K, normal blending restricted to K.
// Masks are drawn as white coverage textures (SpriteMask::CoverageTexture).
// The alpha of the output is left as it was.
#include <SDL_render.h>

#include <string>
#include <vector>

#include "engine/render/RenderContext.h"
#include "engine/render/drawables/SpriteMaskInteraction.h"

namespace engine {

class Renderer;

class SpriteMaskCompositor {
 public:
  static void DrawQuad(RenderContext& context, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
                       SpriteMaskInteraction interaction, const Renderer& renderer);

  struct MaskQuad {
    SDL_Texture* texture;
    SDL_Vertex corners[4];
  };

 private:
  static void DrawPlainAroundMasks(RenderContext& ctx, SDL_Texture* texture, const SDL_Vertex (&quad)[4],
                                   const SDL_Rect& maskArea, SDL_Rect& region);
  // One masked drawing, kept until the frame is drawn: the passes run within
  // whatever part of its rectangle has to be drawn.
  struct MaskJob {
    RenderContext ctx;
    SDL_Texture* texture = nullptr;
    SDL_Vertex quad[4];
    std::vector<MaskQuad> masks;
    bool inside = true;
    std::string size;  // names the scratch targets
    int width = 0, height = 0;
    void Draw(const SDL_Rect& area) const;
    bool DrawOwn(const SDL_Rect& area) const;
    bool OwnPictures() const;
  };
};

}  // namespace engine
