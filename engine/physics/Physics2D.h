#pragma once
// The physics front: settings, gravity per scene, the layer collision matrix,
// and queries (point, circle and box overlap; ray, circle and box casts).
//
// Queries run against one scene's world: the active scene unless a scene is
// given. With autoSyncTransforms (the default) objects moved by code since the
// last step are brought up to date first. Unbounded distances stop at
// kMaxQueryDistance.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class Scene;

struct Physics2D {
  static constexpr uint32_t AllLayers = 0xffffffffu;
  static constexpr uint32_t IgnoreRaycastLayer = 1u << 2;
  static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
  static constexpr float kMaxQueryDistance = 1000.0f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Settings. A new runtime's PhysicsSystem puts them back to these values.
  static inline bool queriesHitTriggers = true;
  static inline bool queriesStartInColliders = true;  // a cast from inside a collider hits it at distance 0
  static inline bool autoSyncTransforms = true;
  static inline int velocityIterations = 8;
  static inline int positionIterations = 3;
  static inline Vector2 defaultGravity{0, -9.81f};  // for scenes that set none
  static void ResetSettings();

  // Gravity of the active scene, or of a given one.
  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  static Vector2 GetGravity(Scene& scene);
  static void SetGravity(Scene& scene, Vector2 g);

  // Layer collision matrix (all pairs collide by default). Layers are 0-31.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  // Bit b set: `layer` collides with layer b.
  static uint32_t GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, uint32_t mask);

  // Pushes transforms moved by code to their bodies in every world.
  static void SyncTransforms();
  // Whether the two colliders touch (or overlap, for triggers) after the last step.
  static bool IsTouching(const Collider2D& a, const Collider2D& b);

  // Overlaps. The single forms return the collider with the lowest z; the All
  // forms sort by z. Colliders are reported once however many shapes they have.
  static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(Scene& scene, Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Scene& scene, Vector2 point,
                                                  uint32_t layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Scene& scene, Vector2 center, float radius,
                                   uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Scene& scene, Vector2 center, float radius,
                                                   uint32_t layerMask = DefaultRaycastLayers);
  // `angle` in degrees.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, uint32_t layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapBox(Scene& scene, Vector2 center, Vector2 size, float angle,
                                uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Scene& scene, Vector2 center, Vector2 size, float angle,
                                                uint32_t layerMask = DefaultRaycastLayers);

  // Casts: the first hit, or every collider hit (nearest hit each), nearest first.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D Raycast(Scene& scene, Vector2 origin, Vector2 direction, float distance = kInfinity,
                              uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> RaycastAll(Scene& scene, Vector2 origin, Vector2 direction,
                                              float distance = kInfinity, uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D Linecast(Scene& scene, Vector2 start, Vector2 end, uint32_t layerMask = DefaultRaycastLayers);

  static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kInfinity,
                                 uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D CircleCast(Scene& scene, Vector2 origin, float radius, Vector2 direction,
                                 float distance = kInfinity, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                 float distance = kInfinity, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> CircleCastAll(Scene& scene, Vector2 origin, float radius, Vector2 direction,
                                                 float distance = kInfinity, uint32_t layerMask = DefaultRaycastLayers);
  // `angle` in degrees.
  static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = kInfinity,
                              uint32_t layerMask = DefaultRaycastLayers);
  static RaycastHit2D BoxCast(Scene& scene, Vector2 origin, Vector2 size, float angle, Vector2 direction,
                              float distance = kInfinity, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                              float distance = kInfinity, uint32_t layerMask = DefaultRaycastLayers);
  static std::vector<RaycastHit2D> BoxCastAll(Scene& scene, Vector2 origin, Vector2 size, float angle,
                                              Vector2 direction, float distance = kInfinity,
                                              uint32_t layerMask = DefaultRaycastLayers);

 private:
  friend class PhysicsSystem;
  static inline uint32_t layerCollisionMasks_[LayerMask::kLayerCount] = {
      ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
      ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};

 public:
  // Hot path of the contact filter.
  static bool LayersCollide(int layerA, int layerB) {
    if (layerA < 0 || layerA >= LayerMask::kLayerCount || layerB < 0 || layerB >= LayerMask::kLayerCount) return true;
    return (layerCollisionMasks_[layerA] >> layerB) & 1u;
  }
};

}  // namespace engine
