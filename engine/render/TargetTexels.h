#pragma once
// Texels of target textures whose frames our own code drew on a surface it
// keeps (OffscreenCanvas), so copies of them can be drawn by our code too.
// An entry holds only while the texture keeps the version it was published
// with: drawn into, uploaded or destroyed, it no longer counts.
#include "engine/render/TexelView.h"

struct SDL_Texture;

namespace engine::TargetTexels {

void Publish(SDL_Texture* texture, const TexelView& texels);
void Withdraw(SDL_Texture* texture);
// False when nothing valid is published for the texture.
bool Find(SDL_Texture* texture, TexelView& texels);

}  // namespace engine::TargetTexels
