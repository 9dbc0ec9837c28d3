#pragma once
// A masked sprite drawn with SDL's fixed blend modes only, so it works on
// every SDL renderer. Within the drawing's region R, on four scratch targets:
//   K  = where the sprite may show (mask coverage m inside, 1 - m outside),
//   IK = 1 - K,
//   P  = sprite colour x alpha x K           (sprite over black, MOD K),
//   Q  = 1 - alpha x K                       (K, sprite in black, ADD IK),
// then the output is multiplied by Q (MOD) and P is added (ADD):
//   out = out x (1 - a K) + s a K, normal blending restricted to K.
// The alpha of the output is left as it was.
#include "engine/render/RenderBackend.h"

namespace engine {

class SdlBackend;

void DrawMaskedWithPasses(SdlBackend& backend, const MaskedQuad& drawing, TextureCache& scratch);

}  // namespace engine
