#pragma once
// Splitting a simple polygon into convex pieces small enough for Box2D: ear
// clipping into triangles, then merging neighbours while the union stays
// convex and within the vertex limit.
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

constexpr int kMaxPieceVertices = 8;  // Box2D's b2_maxPolygonVertices

// Pieces are counter-clockwise. Repeated and collinear points are dropped;
// fewer than three distinct points give no pieces. Either winding is accepted.
std::vector<std::vector<Vector2>> SplitIntoConvex(const std::vector<Vector2>& outline,
                                                  int maxVertices = kMaxPieceVertices);

// Even-odd rule; points on the boundary may go either way.
bool PointInPolygon(const std::vector<Vector2>& polygon, Vector2 p);

}  // namespace engine::physics
