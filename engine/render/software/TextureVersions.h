#pragma once
// A number for what each texture holds, so a drawing recorded with a texture
// can tell whether it would still look the same: it changes whenever the
// texture's pixels are uploaded or drawn into, and a texture made at the
// address of a destroyed one never inherits its number.
//
// One listener (the frame's deferred drawings) hears of a change before it
// happens, while the old pixels can still be drawn.
#include <cstdint>

struct SDL_Texture;

namespace engine::TextureVersions {

// The texture's current number (a new one for a texture not seen before).
uint64_t Of(SDL_Texture* texture);
// Its pixels are about to change.
void Changing(SDL_Texture* texture);
// It is about to be destroyed.
void Destroying(SDL_Texture* texture);

using Listener = void (*)(SDL_Texture* texture, void* user);
void SetListener(Listener listener, void* user);
void ClearListener(void* user);

}  // namespace engine::TextureVersions
