/*
 * Switches the batch, and the texture if there is one, to additive blending until the scope ends,
 * then restores the modes found on entry.
 */
#include "engine/ui/BlendScope.h"

#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"

namespace engine {

BlendScope::BlendScope(const UiDrawContext& context, SDL_Texture* texture, Graphic::BlendMode mode) {
  if (mode == Graphic::BlendMode::Normal || !context.render.batch) return;
  context_ = &context;
  texture_ = texture;
  context.render.batch->Flush();
  // Untextured triangles take the batch's mode, textured ones the texture's.
  drawMode_ = context.render.batch->blend();
  context.render.batch->SetBlend(SDL_BLENDMODE_ADD);
  if (texture_) {
    SDL_GetTextureBlendMode(texture_, &textureMode_);
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_ADD);
  }
}

BlendScope::~BlendScope() {
  if (!context_) return;
  // Flushes while the additive modes still hold; restoring them first would draw the queued
  // triangles in the old mode.
  context_->render.batch->Flush();
  context_->render.batch->SetBlend(drawMode_);
  if (texture_) SDL_SetTextureBlendMode(texture_, textureMode_);
}

}  // namespace engine
