/*
 * Moves one vehicle from a finger's press to its resting place. A press the controller grants
 * makes the body dynamic, Update then steers it after the finger, and letting go picks the closest
 * snap point that Fits accepts and starts Slide towards it. When the slide ends, the body is
 * kinematic again and the controller hears that the vehicle has settled. The finger's id ties
 * these steps together, so other fingers cannot steer or release the vehicle.
 */
#include "game/games/action/RushHour/RushHourDrag.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/PointerSpaces.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/games/action/RushHour/Controller.h"

using namespace engine;

namespace RushHour {
namespace {

// World units the physics step is asked to move a vehicle at a time: well
// under what the physics would rather jump than sweep.
constexpr float kMaxStep = 1.0f;

}  // namespace

Rigidbody2D* RushHourDrag::body() const { return GetComponent<Rigidbody2D>(); }

void RushHourDrag::OnCloned(const CloneMap& map) { map.Remap(driver); }

void RushHourDrag::SetMoving(bool moving) {
  Rigidbody2D* b = body();
  if (!b) return;
  b->SetVelocity({0, 0});
  b->SetBodyType(moving ? RigidbodyType2D::Dynamic : RigidbodyType2D::Kinematic);
}

void RushHourDrag::OnPointerDown(const PointerEventData& data) {
  Controller* c = cc().get();
  // A refused grab leaves the vehicle untouched, so nothing may be changed before this line.
  if (!c || !c->Grab(*this)) return;
  if (SkeletonAnimation* d = driver.get()) {
    d->SetAnimation(0, "action", false);
    d->AddAnimation(0, "idle", true, 0);
  }
  pointerId = data.pointerId;
  startPos = data.worldPosition;
  lastTouch_ = data.worldPosition;
  const Vector3 p = transform().position();
  // The offset keeps the grabbed spot under the finger: centre at 2.0 and touch at 2.3 give -0.3,
  // so a finger at 3.0 asks for a centre at 2.7.
  offset = {p.x - data.worldPosition.x, p.y - data.worldPosition.y};
  isDragging = true;
  SetMoving(true);
}

void RushHourDrag::OnPointerUp(const PointerEventData& data) {
  Controller* c = cc().get();
  if (!isDragging || data.pointerId != pointerId || !c || c->newLevel) return;
  Release(data.worldPosition);
}

void RushHourDrag::Update() {
  Controller* c = cc().get();
  Rigidbody2D* b = body();
  if (!c || !b || !b->simulated()) return;
  if (!isDragging || c->newLevel) {
    // A running slide moves the body itself, so the velocity is cleared only when none is under
    // way.
    if (!sliding()) b->SetVelocity({0, 0});
    return;
  }
  const InputSystem* input = InputSystem::Current();
  const PointerState* finger = input ? input->pointer(pointerId) : nullptr;
  if (finger)
    if (auto world = PointerSpaces::WindowToWorld(finger->position)) lastTouch_ = *world;
  // A finger that is gone without its release (lifted off the window) lets go too.
  if (!finger || !finger->pressed) {
    Release(lastTouch_);
    return;
  }
  MoveTowards(lastTouch_ + offset);
}

void RushHourDrag::MoveTowards(Vector2 target) {
  Rigidbody2D* b = body();
  if (!b) return;
  const Vector2 now = b->position();
  // The other coordinate is the body's own, so a finger straying sideways adds nothing to the
  // step.
  Vector2 to = canX ? Vector2{target.x, now.y} : Vector2{now.x, target.y};
  Vector2 step = to - now;
  const float length = std::sqrt(step.x * step.x + step.y * step.y);
  if (length > kMaxStep) step = step * (kMaxStep / length);
  b->MovePosition(now + step);
}

bool RushHourDrag::Fits(Vector3 point) const {
  Controller* c = cc().get();
  if (!c || c->cellSize <= 0) return false;
  const float centre = canX ? point.x : point.y;
  const float low = canX ? c->boardMin.x : c->boardMin.y, high = canX ? c->boardMax.x : c->boardMax.y;
  // With cells of 1, a board from 0 to 6 and a half length of 1, a centre at 2 gives a near end at
  // 1 and fits; a centre at 1.5 gives 0.5, between two lines, and does not.
  const float front = centre - halfLength - low;  // from the board's edge to its near end
  constexpr float kSlack = 0.01f;
  if (front < -kSlack || centre + halfLength > high + kSlack) return false;
  const float cells = front / c->cellSize;
  return std::fabs(cells - std::round(cells)) < kSlack;
}

void RushHourDrag::Release(Vector2 touch) {
  isDragging = false;
  endPos = touch + offset;
  Controller* c = cc().get();
  if (!c) return;
  const Vector3 target = c->GetClosestCell({endPos.x, endPos.y, 0}, [this](Vector3 p) { return Fits(p); });
  slide_ = StartRoutine(Slide({target.x, target.y}));
  c->Released(*this);
}

Routine RushHourDrag::Slide(Vector2 target) {
  Handle<RushHourDrag> self(this);
  Rigidbody2D* b = body();
  if (!b) co_return;
  const Vector2 from = b->position();
  // carSpeed is a duration in seconds, the same for short and long slides; at 0 the loop is
  // skipped and only the final move remains.
  const float time = cc() ? cc()->carSpeed : 0;
  for (float t = 0; t < time; t += Time::deltaTime) {
    self->MoveTowards(from + (target - from) * (t / time));
    co_await NextFrame{};
  }
  // The last move lands on the place itself (unless a vehicle is in the way);
  // it must have been stepped before the body turns kinematic, which no
  // vehicle stops.
  self->MoveTowards(target);
  // FixedUpdate raises the counter, so the loop ends only once a physics step has begun after the
  // last move was asked for.
  const int64_t asked = self->fixedSteps_;
  while (self->fixedSteps_ <= asked) co_await NextFrame{};
  co_await NextFrame{};
  self->SetMoving(false);
  if (SkeletonAnimation* d = self->driver.get()) d->SetAnimation(0, "idle", true);
  if (Controller* c = cc().get()) c->Settled(*self);
}

void RushHourDrag::Leave() {
  isDragging = false;
  // The stopped slide never reaches its own Settled call, so Leave makes that call itself.
  StopRoutine(slide_);
  if (Rigidbody2D* b = body()) b->SetSimulated(false);
  if (Controller* c = cc().get()) c->Settled(*this);
}

}  // namespace RushHour
