#pragma once
// Sweeping a shape along a straight line until it first touches another
// (translation only). Conservative advancement on Box2D's distance: the
// distance between convex shapes is convex along the sweep, so stepping by
// distance over closing speed never passes the first touch.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

namespace engine::physics {

struct CastContact {
  float fraction = 0;   // of the translation, at the first touch
  b2Vec2 point{0, 0};   // on the target's surface
  b2Vec2 normal{0, 0};  // from the target towards the swept shape; zero when it started inside
  bool startedInside = false;
};

bool CastShape(const b2Shape& shape, const b2Transform& start, b2Vec2 translation, const b2Shape& target,
               int32 targetChild, const b2Transform& targetTransform, CastContact& out);

}  // namespace engine::physics
