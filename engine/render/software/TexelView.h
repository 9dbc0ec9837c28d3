#pragma once
// Read-only access to a picture's texels: R, G, B, A bytes in memory
// (SDL_PIXELFORMAT_RGBA32), rows `pitch` bytes apart. A picture of one
// colour may be given as that colour with a pitch of 0.
#include <cstdint>

namespace engine {

struct TexelView {
  const uint8_t* pixels = nullptr;
  int pitch = 0, width = 0, height = 0;
  bool premultiplied = false;  // colour already multiplied by alpha
};

}  // namespace engine
