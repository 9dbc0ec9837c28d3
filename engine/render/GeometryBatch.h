#pragma once
// Collects textured triangles and sends them to SDL_RenderGeometry in as few
// calls as possible: consecutive drawings with the same texture share one
// call. Anything that draws with the renderer directly flushes first.
//
// SDL's software renderer maps textures onto triangles in 32-bit fixed point,
// which overflows (wrong pixels, even crashes) for large triangles with large
// textures. On that renderer upright quads are drawn as texture copies and
// other triangles are split until they are small enough.
#include <SDL_render.h>

#include <vector>

namespace engine {
// Textures marked with this user data hold no transparent pixel, so a copy
// at full opacity may overwrite instead of blend.
inline char kOpaqueTextureTag = 0;
// A single white pixel: a copy of it is a filled rectangle of the copy's colour.
inline char kPlainWhiteTextureTag = 0;
}  // namespace engine

namespace engine {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer = nullptr) { SetRenderer(renderer); }
  void SetRenderer(SDL_Renderer* renderer);
  // The surface the software renderer draws into when we own it (headless):
  // unscaled copies onto it are blended by our own compositor. Null: every
  // copy goes through SDL.
  void SetTarget(SDL_Surface* surface);

  // Our compositor on (the default) or off for every batch; tests and the
  // benchmark compare the two.
  static void SetOwnCompositor(bool on);
  static bool ownCompositor();

  // Triangles with their own indices (relative to `vertices`).
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Four corners in order around the quad.
  void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  void Flush();

  // Renderer calls made since ResetStats (geometry batches and copies).
  int drawCalls() const { return drawCalls_; }
  // Of those, copies our compositor blended.
  int composited() const { return composited_; }
  void ResetStats() { drawCalls_ = composited_ = 0; }

 private:
  void Switch(SDL_Texture* texture);
  bool CopyUpright(SDL_Texture* texture, const SDL_Vertex (&c)[4]);
  // Blends a copy into the target ourselves; false to leave it to SDL.
  bool Composite(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& to, SDL_Color tint, int flip);
  void AddSplit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texelLimit, int depth);

  SDL_Renderer* renderer_ = nullptr;
  bool software_ = false;
  SDL_Surface* target_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
  int composited_ = 0;
};

}  // namespace engine
