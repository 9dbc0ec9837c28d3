/*
 * Update picks up a press that began on the root's subtree and tracks that one pointer by its id,
 * storing design positions, until the pointer ends, disappears or Drop is called.
 */
#include "engine/ui/PressFollower.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"

namespace engine {
namespace {

// Climbs from the object to the top of its tree; the root itself counts as within, and null does
// not.
bool IsWithin(const GameObject* g, const GameObject& root) {
  for (const Transform* t = g ? &g->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

bool PressFollower::Update(const GameObject& root) {
  const InputSystem* input = InputSystem::Current();
  if (!input) {
    Drop();
    return false;
  }
  // The end is cleared one Update late, so ended() and position() can be read throughout the frame
  // of release.
  if (ended_) Drop();
  if (!following_) {
    for (int i = 0; i < Input::touchCount(); ++i) {
      Touch touch = Input::GetTouch(i);
      // Only a touch in its first frame is taken up, which is why a dropped press is not caught
      // again while still held.
      if (touch.phase != TouchPhase::Began) continue;
      const PointerState* p = input->pointer(touch.fingerId);
      if (!p || !IsWithin(p->pressedObject.get(), root)) continue;
      following_ = true;
      pointerId_ = touch.fingerId;
      pressPosition_ = PointerSpaces::WindowToDesign(p->pressPosition);
      pressedObject_ = p->pressedObject;
      break;
    }
    if (!following_) return false;
  }
  const PointerState* p = input->pointer(pointerId_);
  // A pointer just released is no longer pressed but still passes here, giving one last true
  // result with its final position.
  if (!p || (!p->pressed && !p->endedThisFrame)) {
    Drop();
    return false;
  }
  position_ = PointerSpaces::WindowToDesign(p->position);
  ended_ = !p->pressed;
  return true;
}

void PressFollower::Drop() {
  following_ = ended_ = false;
  pressedObject_.Reset();
}

}  // namespace engine
