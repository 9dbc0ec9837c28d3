/*
 * Gathers triangles until the texture changes, the batch fills up or something must be drawn
 * directly, then sends them to the backend in one call. Drawing order is kept by flushing before
 * each such step. A held clear and pending triangles do not coexist: HoldClear flushes first, and
 * Add settles the clear before it appends.
 */
#include "engine/render/GeometryBatch.h"

#include "engine/render/RenderBackend.h"
#include "engine/render/UprightCopy.h"

namespace engine {

namespace {
// SDL takes vertex indices as int; batches stay far below this.
constexpr size_t kMaxVertices = 1 << 16;
}  // namespace

void GeometryBatch::SetBackend(RenderBackend* backend) {
  // Pending work belongs to the old backend, so it goes out before the pointer changes.
  Flush();
  clearHeld_ = false;
  backend_ = backend;
  texture_ = nullptr;
}

void GeometryBatch::SetBlend(SDL_BlendMode blend) {
  if (blend == blend_) return;
  // Untextured triangles already gathered must be drawn with the blend mode they were added under.
  if (!texture_) Flush();
  blend_ = blend;
}

void GeometryBatch::Switch(SDL_Texture* texture) {
  if (texture != texture_ || vertices_.size() >= kMaxVertices) {
    Flush();
    texture_ = texture;
  }
}

void GeometryBatch::HoldClear(SDL_Color colour, int width, int height) {
  Flush();
  clearHeld_ = backend_ != nullptr;
  clearColour_ = colour;
  clearWidth_ = width;
  clearHeight_ = height;
}

void GeometryBatch::Settle() {
  if (!clearHeld_) return;
  clearHeld_ = false;
  backend_->Clear(clearColour_);
}

// True only if the quad surely overwrites every output pixel; any doubt returns false, which
// merely costs a clear.
bool GeometryBatch::Covers(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) const {
  SDL_Rect clip;
  if (!texture || SDL_GetTextureUserData(texture) != &kOpaqueTextureTag || backend_->target() || backend_->clip(clip))
    return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &blend);
  if (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_NONE) return false;
  for (const SDL_Vertex& v : corners)
    if (v.color.a != 255) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  UprightCopy copy;
  if (!AsUprightCopy(corners, tw, th, copy) || copy.empty) return false;
  // Every pixel centre inside, with room for copies rounded to whole pixels.
  constexpr float kMargin = 0.25f;
  // On an output 1280 wide, a copy from 0.25 to 1279.75 still holds the outermost pixel centres,
  // 0.5 and 1279.5.
  return copy.to.x <= kMargin && copy.to.y <= kMargin && copy.to.x + copy.to.w >= clearWidth_ - kMargin &&
         copy.to.y + copy.to.h >= clearHeight_ - kMargin;
}

void GeometryBatch::Add(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                        int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0 || !backend_) return;
  Settle();
  Switch(texture);
  // Read after Switch, which may have emptied the batch. With 4 vertices waiting, a quad's indices
  // 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
}

void GeometryBatch::AddQuad(SDL_Texture* texture, const SDL_Vertex (&corners)[4]) {
  if (!backend_) return;
  // Has to be decided before Settle, which would make the clear.
  if (clearHeld_ && Covers(texture, corners)) clearHeld_ = false;  // painted over whole
  Settle();
  if (texture && backend_->wantsUprightCopies()) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    UprightCopy copy;
    if (AsUprightCopy(corners, tw, th, copy)) {
      if (copy.empty) return;
      // The direct copy bypasses the batch, so triangles added earlier must reach the backend
      // first to stay underneath.
      Flush();
      if (SDL_GetTextureUserData(texture) == &kPlainWhiteTextureTag)
        // Stretching one pixel over a panel is the slowest copy there is.
        backend_->Fill(copy.to, copy.tint, copy.tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      else
        backend_->Copy(texture, copy.source, copy.to, copy.tint, copy.flip);
      return;
    }
  }
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, 4, kQuad, 6);
}

void GeometryBatch::Flush() {
  // Makes the clear even when nothing was drawn after it.
  if (backend_) Settle();
  if (!vertices_.empty() && backend_)
    backend_->Geometry(texture_, blend_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  // Emptied without a backend too, so old triangles cannot reach one set later.
  vertices_.clear();
  indices_.clear();
}

}  // namespace engine
