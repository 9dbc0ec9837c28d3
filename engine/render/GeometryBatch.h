#pragma once
// Collects triangles and hands them to the backend in as few calls as
// possible: consecutive drawings with the same texture and blend mode share
// one call. Anything that draws some other way flushes first.
//
// The output's clear waits for the frame's first drawing: when that is an
// opaque picture at full opacity over the whole output (a scene's
// background), every pixel of the clear would be painted over, so it is not
// made.
#include <SDL_render.h>

#include <vector>

namespace engine {

class RenderBackend;

// Textures marked with this user data hold no transparent pixel, so a copy
// at full opacity may overwrite instead of blend.
inline char kOpaqueTextureTag = 0;
// A single white pixel: a copy of it is a filled rectangle of the copy's colour.
inline char kPlainWhiteTextureTag = 0;

class GeometryBatch {
 public:
  explicit GeometryBatch(RenderBackend* backend = nullptr) : backend_(backend) {}
  GeometryBatch(const GeometryBatch&) = delete;
  GeometryBatch& operator=(const GeometryBatch&) = delete;

  void SetBackend(RenderBackend* backend);
  RenderBackend* backend() const { return backend_; }

  // Triangles with their own indices (relative to `vertices`).
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Four corners in order around the quad.
  void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  // Hands over everything so far, a held clear first.
  void Flush();
  // Clears the current target (the output, `width` x `height`) before the
  // next drawing, unless that drawing covers all of it (see above).
  void HoldClear(SDL_Color colour, int width, int height);
  // Blend mode of untextured triangles (textured ones use their texture's).
  void SetBlend(SDL_BlendMode blend);
  SDL_BlendMode blend() const { return blend_; }

 private:
  void Switch(SDL_Texture* texture);
  void Settle();
  bool Covers(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) const;

  RenderBackend* backend_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  bool clearHeld_ = false;
  SDL_Color clearColour_{0, 0, 0, 255};
  int clearWidth_ = 0, clearHeight_ = 0;
};

}  // namespace engine
