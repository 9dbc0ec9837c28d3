#include "engine/render/drawables/LineRenderer.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {
// Fan steps are at most this many degrees apart: round enough at any size.
constexpr float kStepDegrees = 20;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Rotate(Vector2 v, float radians) {
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void LineRenderer::SetPosition(int index, Vector2 position) {
  if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector2 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vector2{};
}

// A fan of triangles about `centre` sweeping `turn` radians from the offset
// `from` to the offset `to` (screen space, length `radius`). Its ends are
// exactly the segments' corners, so no hairline shows between them.
void LineRenderer::AddFan(Vector2 centre, Vector2 from, Vector2 to, float turn, float radius, SDL_Color color) {
  int steps = std::clamp(static_cast<int>(std::ceil(std::fabs(turn) / (kStepDegrees * kDeg2Rad))), 1, 32);
  if (radius < 0.5f) steps = 1;
  int base = static_cast<int>(vertices_.size());
  vertices_.push_back(MakeVertex(centre, color, 0, 0));
  for (int s = 0; s <= steps; ++s) {
    Vector2 offset = s == 0 ? from : s == steps ? to : Rotate(from, turn * static_cast<float>(s) / steps);
    vertices_.push_back(MakeVertex(centre + offset, color, 0, 0));
  }
  for (int s = 0; s < steps; ++s) indices_.insert(indices_.end(), {base, base + 1 + s, base + 2 + s});
}

void LineRenderer::Draw(RenderContext& ctx) {
  size_t n = positions.size();
  if (n < 2) return;
  // Points on screen, and how far along the line each one is (0..1).
  const Affine2D toScreen = useWorldSpace ? ctx.worldToScreen : ctx.worldToScreen * transform().localToWorldMatrix();
  world_.resize(n);
  for (size_t i = 0; i < n; ++i) world_[i] = toScreen.Apply(positions[i]);
  bool closed = loop && n > 2;
  if (closed) world_.push_back(world_.front());
  size_t points = world_.size();
  along_.assign(points, 0);
  for (size_t i = 1; i < points; ++i) along_[i] = along_[i - 1] + Vector2::Distance(world_[i - 1], world_[i]);
  float total = along_.back();
  if (!(total > 0)) return;
  for (float& a : along_) a /= total;

  // World widths to screen pixels, by the camera's scale.
  const float pixels = std::sqrt(std::fabs(ctx.worldToScreen.Determinant())) * widthMultiplier;
  auto halfWidth = [&](size_t i) { return 0.5f * pixels * Mathf::LerpUnclamped(startWidth, endWidth, along_[i]); };
  auto colorAt = [&](size_t i) { return ToSdl(Color::Lerp(startColor, endColor, along_[i])); };

  vertices_.clear();
  indices_.clear();
  Vector2 previousDir;
  bool havePrevious = false;
  Vector2 firstDir;
  for (size_t i = 0; i + 1 < points; ++i) {
    Vector2 d = world_[i + 1] - world_[i];
    float length = d.Length();
    if (length < 1e-4f) continue;
    d = d / length;
    Vector2 normal{-d.y, d.x};
    float w0 = halfWidth(i), w1 = halfWidth(i + 1);
    SDL_Color c0 = colorAt(i), c1 = colorAt(i + 1);
    // Round the corner on its outer side, from the previous segment's edge
    // to this one's.
    if (havePrevious && roundCorners) {
      float turn = std::atan2(Cross(previousDir, d), Vector2::Dot(previousDir, d));
      Vector2 prevNormal{-previousDir.y, previousDir.x};
      // A left turn opens on the right (-normal) side, and the other way round.
      float side = turn > 0 ? -w0 : w0;
      if (std::fabs(turn) > 1e-3f) AddFan(world_[i], prevNormal * side, normal * side, turn, w0, c0);
    }
    if (!havePrevious) firstDir = d;
    // Two halves either side of the centre line, whose points are also the
    // fans' centres: no T-junctions for the rasteriser to leave gaps at.
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back(MakeVertex(world_[i] + normal * w0, c0, 0, 0));
    vertices_.push_back(MakeVertex(world_[i], c0, 0, 0));
    vertices_.push_back(MakeVertex(world_[i] - normal * w0, c0, 0, 0));
    vertices_.push_back(MakeVertex(world_[i + 1] - normal * w1, c1, 0, 0));
    vertices_.push_back(MakeVertex(world_[i + 1], c1, 0, 0));
    vertices_.push_back(MakeVertex(world_[i + 1] + normal * w1, c1, 0, 0));
    indices_.insert(indices_.end(), {base, base + 1, base + 4, base, base + 4, base + 5, base + 1, base + 2, base + 3,
                                     base + 1, base + 3, base + 4});
    previousDir = d;
    havePrevious = true;
  }
  if (!havePrevious) return;
  if (closed && roundCorners) {
    // The corner where the loop closes.
    float turn = std::atan2(Cross(previousDir, firstDir), Vector2::Dot(previousDir, firstDir));
    Vector2 prevNormal{-previousDir.y, previousDir.x};
    float w = halfWidth(points - 1);
    Vector2 firstNormal{-firstDir.y, firstDir.x};
    float side = turn > 0 ? -w : w;
    if (std::fabs(turn) > 1e-3f)
      AddFan(world_.back(), prevNormal * side, firstNormal * side, turn, w, colorAt(points - 1));
  } else if (!closed && roundCaps) {
    Vector2 startNormal{-firstDir.y, firstDir.x};
    AddFan(world_.front(), startNormal * halfWidth(0), startNormal * -halfWidth(0), kPi, halfWidth(0), colorAt(0));
    Vector2 endNormal{-previousDir.y, previousDir.x};
    float w = halfWidth(points - 1);
    AddFan(world_.back(), endNormal * -w, endNormal * w, kPi, w, colorAt(points - 1));
  }
  ctx.batch->Add(nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                 static_cast<int>(indices_.size()));
}

}  // namespace engine
