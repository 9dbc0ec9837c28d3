#pragma once
// An upright picture stretched into an RGBA32 surface we own, as SDL's
// software renderer draws SDL_RenderCopyExF without rotation: nearest
// texels, colour and alpha modulation, mirroring, and the blend modes of
// SoftwareTriangles.h (premultiplied texels only with BLEND and ADD).
#include <SDL_blendmode.h>
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "engine/render/software/TexelView.h"

struct SDL_Surface;

namespace engine {

// Draws `source` (texels inside the texture) stretched over `to` (target
// pixels): every pixel whose centre lies inside `to` takes the source texel
// under that centre, never one outside `source`. Only pixels inside `clip`
// and the surface change. `target` must be an unlocked RGBA32 surface.
// Returns false, having drawn nothing, for what this does not draw (another
// surface format or blend mode, premultiplied texels with MOD or NONE, a
// source not inside the texture, a destination that is not finite or is
// beyond a million pixels), so the caller can hand it to SDL.
bool CopyScaled(const TexelView& texture, const SDL_Rect& source, const SDL_FRect& to, SDL_Color tint, bool flipX,
                bool flipY, SDL_BlendMode blend, const SDL_Rect& clip, SDL_Surface& target);

}  // namespace engine
