/*
 * Holds the physics settings and the layer matrix as static state, and passes gravity, transform
 * syncing and refiltering on to the per-scene worlds. The matrix stores a pair twice, as bit b of
 * row a and bit a of row b, and both writers update the two sides before asking the current system
 * to refilter. Reading gravity or changing the matrix goes through Find and so creates nothing,
 * while setting gravity goes through Get and WorldFor, which make what is missing.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Physics2D::ResetSettings() {
  queriesHitTriggers = true;
  queriesStartInColliders = true;
  autoSyncTransforms = true;
  velocityIterations = 8;
  positionIterations = 3;
  defaultGravity = {0, -9.81f};
  std::fill(std::begin(layerCollisionMasks_), std::end(layerCollisionMasks_), ~0u);
}

Vector2 Physics2D::gravity() { return GetGravity(SceneManager::GetActiveScene()); }

void Physics2D::SetGravity(Vector2 g) { SetGravity(SceneManager::GetActiveScene(), g); }

Vector2 Physics2D::GetGravity(Scene& scene) {
  if (PhysicsSystem* sys = PhysicsSystem::Find())
    if (physics::PhysicsWorld* w = sys->FindWorld(scene)) return w->gravity();
  return defaultGravity;
}

// If this call is what creates the system, the Physics2D settings are reset on the way.
void Physics2D::SetGravity(Scene& scene, Vector2 g) { PhysicsSystem::Get().WorldFor(scene).SetGravity(g); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return;
  // Ignoring layers 3 and 5 clears bit 5 of row 3, then bit 3 of row 5; other bits stay.
  auto set = [ignore](uint32_t& mask, int bit) { mask = ignore ? mask & ~(1u << bit) : mask | (1u << bit); };
  set(layerCollisionMasks_[a], b);
  set(layerCollisionMasks_[b], a);
  if (PhysicsSystem* sys = PhysicsSystem::Find()) sys->RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !LayersCollide(a, b); }

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount ? layerCollisionMasks_[layer] : ~0u;
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
  if (layer < 0 || layer >= LayerMask::kLayerCount) return;
  // Kept symmetric, as collisions are.
  for (int other = 0; other < LayerMask::kLayerCount; ++other) {
    // A mask of 1 for layer 2 leaves only bit 0 in row 2, sets bit 2 in row 0 and clears bit 2 in
    // the other rows.
    const bool on = (mask >> other) & 1u;
    const uint32_t bitOther = 1u << other, bitLayer = 1u << layer;
    layerCollisionMasks_[layer] = on ? layerCollisionMasks_[layer] | bitOther : layerCollisionMasks_[layer] & ~bitOther;
    layerCollisionMasks_[other] = on ? layerCollisionMasks_[other] | bitLayer : layerCollisionMasks_[other] & ~bitLayer;
  }
  if (PhysicsSystem* sys = PhysicsSystem::Find()) sys->RefilterAll();
}

void Physics2D::SyncTransforms() {
  if (PhysicsSystem* sys = PhysicsSystem::Find())
    for (auto& w : sys->worlds()) w->SyncTransforms();
}

bool Physics2D::IsTouching(const Collider2D& a, const Collider2D& b) { return a.IsTouching(b); }

}  // namespace engine
