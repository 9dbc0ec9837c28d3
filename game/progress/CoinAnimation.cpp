/*
 * Moves a coin along two curves by adding up frame time, then ends it with a burst of stars. Start
 * builds the curves and puts the coin at its first point at once; Update advances it until
 * `eventTime`, where Die destroys the object.
 */
#include "game/progress/CoinAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/drawables/ParticleSystem.h"

void CoinAnimation::Start() {
  anim.x = engine::AnimationCurve::Smooth({{0, start.x}, {duration / 2, mid.x}, {duration, end.x}});
  anim.y = engine::AnimationCurve::Smooth({{0, start.y}, {duration / 2, mid.y}, {duration, end.y}});
  anim.eventTime = duration;
  anim.time = 0;
  anim.playing = true;
  Sample();
}

void CoinAnimation::Update() {
  if (!anim.playing) return;
  anim.time += engine::Time::deltaTime;
  Sample();
  if (anim.time >= anim.eventTime) {
    // Cleared before Die, so a further Update cannot burst the stars again.
    anim.playing = false;
    Die();
  }
}

void CoinAnimation::Sample() {
  engine::Vector3 p = transform().localPosition();
  transform().SetLocalPosition({anim.x.Evaluate(anim.time), anim.y.Evaluate(anim.time), p.z});
}

void CoinAnimation::Die() {
  if (engine::ParticleSystem* stars = ps.get()) {
    stars->transform().SetPosition({end.x, end.y, 0});
    stars->Emit(7);
  }
  engine::Destroy(&gameObject());
}
