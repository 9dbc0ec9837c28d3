#pragma once
// Collects textured triangles and sends them to SDL_RenderGeometry in as few
// calls as possible: consecutive drawings with the same texture share one
// call. Anything that draws with the renderer directly flushes first.
#include <SDL_render.h>

#include <vector>

namespace engine {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer = nullptr) : renderer_(renderer) {}
  void SetRenderer(SDL_Renderer* renderer) {
    Flush();
    renderer_ = renderer;
  }

  // Triangles with their own indices (relative to `vertices`).
  void Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
  // Four corners in order around the quad.
  void AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]);
  void Flush();

  int drawCalls() const { return drawCalls_; }
  void ResetStats() { drawCalls_ = 0; }

 private:
  void Switch(SDL_Texture* texture);
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int drawCalls_ = 0;
};

}  // namespace engine
