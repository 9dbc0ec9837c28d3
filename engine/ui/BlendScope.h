#pragma once
// Draws what a graphic adds to the batch in its blend mode: for anything but
// Normal the batch is flushed on entry and exit, so only this graphic's
// triangles (and texture copies) are drawn in that mode.
#include <SDL_render.h>

#include "engine/ui/Graphic.h"

namespace engine {

class BlendScope {
 public:
  BlendScope(const UiDrawContext& context, SDL_Texture* texture, Graphic::BlendMode mode);
  ~BlendScope();
  BlendScope(const BlendScope&) = delete;
  BlendScope& operator=(const BlendScope&) = delete;

 private:
  const UiDrawContext* context_ = nullptr;  // null when nothing was switched
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode drawMode_ = SDL_BLENDMODE_BLEND;
  SDL_BlendMode textureMode_ = SDL_BLENDMODE_BLEND;
};

}  // namespace engine
