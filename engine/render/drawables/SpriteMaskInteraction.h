#pragma once
// How a sprite meets the sprite masks around it: drawn regardless, only
// inside the masks, or only outside them.
namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace engine
