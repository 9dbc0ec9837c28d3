#pragma once
// One drawing of a frame onto the output, with the renderer state it was
// made in, kept until the frame is drawn (see GeometryBatch).
#include <SDL_render.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

struct DrawCommand {
  // Draws itself into the rectangle it is given (output pixels).
  using CustomDraw = std::function<void(const SDL_Rect& area)>;
  enum class Kind : uint8_t { Geometry, Copy, Fill, Clear, Custom };
  Kind kind = Kind::Geometry;
  SDL_Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;  // the texture's, or the renderer's untextured
  SDL_Color color{255, 255, 255, 255};
  SDL_Rect source{0, 0, 0, 0}, to{0, 0, 0, 0};  // copies
  SDL_FRect toF{0, 0, 0, 0};                    // mirrored copies and fills
  int flip = SDL_FLIP_NONE;
  size_t vertexBegin = 0, vertexCount = 0, indexBegin = 0, indexCount = 0;
  // Renderer state when it was made.
  SDL_Rect viewport{0, 0, 0, 0};
  bool clipped = false;
  SDL_Rect clip{0, 0, 0, 0};  // relative to the viewport
  SDL_Rect bounds{0, 0, 0, 0};
  uint64_t signature = 0;
  std::vector<SDL_Texture*> uses;
  CustomDraw custom;
  // Drawn in pieces it gives exactly the pixels it gives whole. SDL's
  // rasteriser and scaled blitter round differently once clipped, so what
  // they draw is only ever drawn whole.
  bool splittable = false;
  // A drawing of its own that says it may be cut.
  bool cuttable = false;

  // Where a copy lands, relative to the viewport. As SDL draws them, a plain
  // copy goes to whole pixels, a mirrored one to its float rectangle.
  SDL_FRect CopyDestination() const {
    if (flip != SDL_FLIP_NONE) return toF;
    return {static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.w), static_cast<float>(to.h)};
  }
};

}  // namespace engine
