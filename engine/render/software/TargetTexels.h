#pragma once
// Texels of target textures whose frames our own code drew on a surface it
// keeps (OffscreenCanvas), so copies of them can be drawn by our code too.
// An entry holds only while the texture keeps the version it was published
// with: drawn into, uploaded or destroyed, it no longer counts.
//
// Each publication also says which texels changed since the one before, so
// a copy of the texture on screen needs drawing again only where they land.
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/render/software/TexelView.h"

struct SDL_Texture;

namespace engine::TargetTexels {

struct Published {
  TexelView texels;
  // The same for as long as one canvas publishes into the texture.
  uint64_t content = 0;
  // Counts publications; `changed` holds the texels the last one changed.
  uint64_t serial = 0;
  std::vector<SDL_Rect> changed;
};

// `unbroken`: nothing but this canvas changed the texture since its last
// publication (see Holds), so `changed` is all that differs.
void Publish(SDL_Texture* texture, const TexelView& texels, uint64_t content, bool unbroken,
             std::vector<SDL_Rect> changed);
// The texture still holds what was published last.
bool Holds(SDL_Texture* texture);
void Withdraw(SDL_Texture* texture);
// Null when nothing valid is published for the texture.
const Published* Find(SDL_Texture* texture);

}  // namespace engine::TargetTexels
