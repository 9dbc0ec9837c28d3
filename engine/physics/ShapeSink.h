#pragma once
// Turns collider outlines into Box2D fixtures, refusing shapes Box2D would
// reject (too small, too thin, points too close), and small conversions
// between our vectors and Box2D's.
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics {

inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A convex polygon of 3 to 8 points; false when degenerate.
bool MakePolygon(const Vector2* points, int count, b2PolygonShape& out);
// A box of `size` centred at `center`, turned by `degrees`.
bool MakeBox(Vector2 center, Vector2 size, float degrees, b2PolygonShape& out);

class ShapeSink {
 public:
  ShapeSink(b2Body& body, const b2FixtureDef& def, std::vector<b2Fixture*>& out) : body_(body), def_(def), out_(out) {}

  void AddCircle(Vector2 center, float radius);
  void AddPolygon(const Vector2* points, int count);
  // An open line that collides on both sides: two one-sided chains, one each way.
  void AddLine(const std::vector<Vector2>& points);

 private:
  void Add(const b2Shape& shape);

  b2Body& body_;
  b2FixtureDef def_;
  std::vector<b2Fixture*>& out_;
};

}  // namespace engine::physics
