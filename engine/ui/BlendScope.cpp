/*
 * Switches the renderer, and the texture if there is one, to additive blending while the object
 * lives, then puts back the modes it found. It keeps a pointer to the context, so context and
 * texture must outlive it.
 */
#include "engine/ui/BlendScope.h"

#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"

namespace engine {

BlendScope::BlendScope(const UiDrawContext& context, SDL_Texture* texture, Graphic::BlendMode mode) {
  // Returning here leaves context_ null, which makes the destructor do nothing.
  if (mode == Graphic::BlendMode::Normal || !context.render.renderer || !context.render.batch) return;
  context_ = &context;
  texture_ = texture;
  // Triangles queued earlier must go out before the mode changes, or they would be added too.
  context.render.batch->Flush();
  // Untextured triangles take the renderer's mode, textured ones the texture's.
  SDL_GetRenderDrawBlendMode(context.render.renderer, &drawMode_);
  SDL_SetRenderDrawBlendMode(context.render.renderer, SDL_BLENDMODE_ADD);
  if (texture_) {
    SDL_GetTextureBlendMode(texture_, &textureMode_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_ADD);
  }
}

BlendScope::~BlendScope() {
  if (!context_) return;
  // This scope's own triangles have to be drawn before the old modes return.
  context_->render.batch->Flush();
  SDL_SetRenderDrawBlendMode(context_->render.renderer, drawMode_);
  if (texture_) SDL_SetTextureBlendMode(texture_, textureMode_);
}

}  // namespace engine
