#include "game/games/action/MazeCatch/MazeGrumble.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/action/MazeCatch/Controller.h"

using namespace engine;

namespace MazeCatch {
namespace {

// Looked at in this order: up, left, down, right.
constexpr std::array<Vector2, 4> kDirections = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
// How far back a bump puts it, per unit of its velocity.
constexpr float kStepBack = 0.05f;

}  // namespace

void MazeGrumble::OnEnable() {
  if (CircleCollider2D* c = col.get()) c->SetEnabled(true);
  seeking_ = true;
  waitFrames_ = 1;  // from the next frame on
}

void MazeGrumble::OnCloned(const CloneMap& map) {
  map.Remap(body);
  map.Remap(col);
  map.Remap(picture);
}

void MazeGrumble::Place(Vector2 at) {
  caught = false;
  Stop();
  transform().SetPosition({at.x, at.y, 0});
  if (CircleCollider2D* c = col.get()) c->SetEnabled(true);
  seeking_ = true;
  waitFrames_ = 1;
}

void MazeGrumble::Update() {
  if (caught || !seeking_) return;
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (SetGlimmetDir()) seeking_ = false;
}

bool MazeGrumble::SetGlimmetDir() {
  const Controller* c = cc().get();
  if (!c) return false;
  const Vector2 here(transform().position());
  avariableDir.clear();
  for (Vector2 d : kDirections)
    if (!Physics2D::BoxCast(gameObject().scene(), here, c->compySize, 0, d, kProbeDistance, c->compyLayer))
      avariableDir.push_back(d);
  if (avariableDir.empty()) return false;
  const Vector2 d = avariableDir[static_cast<size_t>(Random::Range(0, static_cast<int>(avariableDir.size())))];
  currDirection = d * c->compySpeed;
  if (Rigidbody2D* b = body.get()) b->SetVelocity(currDirection);
  Face(d);
  avariableDir.clear();
  return true;
}

void MazeGrumble::Face(Vector2 d) {
  SpriteRenderer* p = picture.get();
  if (!p) return;
  // The picture looks right; it turns to look up or down, and mirrors to look left.
  float turn = 0;
  if (d.y > 0) turn = 90;
  if (d.y < 0) turn = 270;
  p->transform().SetLocalRotation(turn);
  if (d.x < 0) p->flipX = true;
  if (d.x > 0 || d.y != 0) p->flipX = false;
}

void MazeGrumble::Stop() {
  currDirection = {};
  if (Rigidbody2D* b = body.get()) b->SetVelocity({});
}

void MazeGrumble::OnTriggerEnter2D(Collider2D& other) {
  if (caught) return;
  const GameObject& o = other.gameObject();
  if (o.CompareTag("Enemy")) return;  // glimmets pass each other by
  if (o.CompareTag("Player") && moving()) {
    Stop();
    caught = true;
    if (CircleCollider2D* c = col.get()) c->SetEnabled(false);
    if (Controller* c = cc().get()) c->CatchGlimmet(*this);
    return;
  }
  // A wall (or the hero, met standing still): back off and run another way.
  const Vector3 at = transform().position();
  transform().SetPosition({at.x - kStepBack * currDirection.x, at.y - kStepBack * currDirection.y, 0});
  if (!SetGlimmetDir()) {
    // Nowhere to go yet: stand still and look again every frame rather than
    // run on through the wall.
    Stop();
    seeking_ = true;
    waitFrames_ = 0;
  }
}

}  // namespace MazeCatch
