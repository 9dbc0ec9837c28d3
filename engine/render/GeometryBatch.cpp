#include "engine/render/GeometryBatch.h"

namespace engine {

namespace {
// SDL takes vertex indices as int; batches stay far below this.
constexpr size_t kMaxVertices = 1 << 16;
}  // namespace

void GeometryBatch::Switch(SDL_Texture* texture) {
  if (texture != texture_ || vertices_.size() >= kMaxVertices) {
    Flush();
    texture_ = texture;
  }
}

void GeometryBatch::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  Switch(texture);
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, 4, kQuad, 6);
}

void GeometryBatch::Flush() {
  if (!vertices_.empty() && renderer_) {
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
  }
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
