#pragma once
// What must be drawn again when a frame is drawn over the last one. Each
// frame's drawings are summed up as a number for everything that decides
// their pixels and the rectangle they can touch. Drawings found in both
// frames in the same relative order leave their pixels as they were;
// everything else - gone, new, changed or reordered - marks its old and new
// rectangles. Any pixel outside the marks is covered by exactly the same
// drawings, in the same order, in both frames, so it already holds its new
// value.
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

namespace engine {

struct DrawnItem {
  uint64_t signature = 0;
  SDL_Rect bounds{0, 0, 0, 0};  // output pixels it may change
};

// Rectangles (inside width x height, not overlapping) to draw again, made
// of whole tiles of `tile` pixels, `also` marked besides. Empty when nothing
// changed.
std::vector<SDL_Rect> FrameDamage(const std::vector<DrawnItem>& previous, const std::vector<DrawnItem>& current,
                                  int width, int height, const std::vector<SDL_Rect>& also = {}, int tile = 16);

}  // namespace engine
