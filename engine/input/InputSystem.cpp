/*
 * Turns queued events into per-frame key, button and pointer state, and calls the pointer
 * dispatcher as that state changes. Each frame clears the old edges, handles the queue in order,
 * flushes drags and finally rebuilds the touch list. Pointer entries outlive their release by one
 * frame so that the end of a touch can be reported, and the mouse entry stays for hovering.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/PointerDispatch.h"
#include "engine/input/PointerSpaces.h"

namespace engine {
namespace {
InputSystem* current = nullptr;
}  // namespace

InputSystem::InputSystem() {
  if (current) Log::Warning("InputSystem: a second input system replaces the current one");
  current = this;
}

InputSystem::~InputSystem() {
  // The stored pointer is only compared, and is followed only if it is still the current runtime.
  if (runtime_ && Runtime::TryCurrent() == runtime_) runtime_->RemoveHook(hookId_);
  // A system that has already been replaced must not clear its successor.
  if (current == this) current = nullptr;
}

InputSystem* InputSystem::Current() { return current; }

void InputSystem::Attach(Runtime& runtime) {
  // Attaching again drops the earlier hook first, or one frame would be processed twice.
  if (runtime_ && Runtime::TryCurrent() == runtime_) runtime_->RemoveHook(hookId_);
  runtime_ = &runtime;
  hookId_ = runtime.AddHook(FrameStage::Input, [this] { ProcessFrame(); });
}

void InputSystem::Push(const InputEvent& event) { queue_.push_back(event); }

// Only Handle changes pointers_: callbacks can queue events but never reach the
// vector, so references into it stay valid across the dispatch calls.
void InputSystem::ProcessFrame() {
  BeginFrame();
  // Events queued by the callbacks themselves wait for the next frame.
  auto events = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied before callbacks push into it.
  queue_.clear();
  for (size_t i = 0; i < events.size(); ++i) {
    // Of a run of moves of one pointer only the last matters: drags are per
    // frame, and each move costs a hit-test.
    const InputEvent& e = events[i];
    // Three moves of one pointer followed by its up leave only the third move; an event of another
    // kind or pointer in between ends the run.
    bool superseded = e.type == InputEvent::Type::PointerMove && i + 1 < events.size() &&
                      events[i + 1].type == InputEvent::Type::PointerMove && events[i + 1].pointerId == e.pointerId;
    if (!superseded) Handle(e);
  }
  for (auto& p : pointers_) PointerDispatch::FlushDrag(p);
  // Built last, so callbacks run during this stage still read the previous frame's touch list.
  RebuildTouches();
}

void InputSystem::BeginFrame() {
  // Held state survives. A press and release within one frame leave both down and up set, with
  // held false.
  for (auto& k : keys_) k.down = k.up = false;
  for (auto& b : buttons_) b.down = b.up = false;
  std::erase_if(pointers_, [](const PointerState& p) { return !p.pressed && !p.isMouse(); });
  for (auto& p : pointers_) {
    p.endedThisFrame = false;
    p.phase = TouchPhase::Stationary;
    // The base for this frame's touch delta.
    p.frameStartPosition = p.position;
  }
}

void InputSystem::Handle(const InputEvent& e) {
  using T = InputEvent::Type;
  switch (e.type) {
    case T::PointerDown: PointerDown(e.pointerId, e.position); break;
    case T::PointerMove: PointerMove(e.pointerId, e.position); break;
    case T::PointerUp: PointerUp(e.pointerId, e.position); break;
    case T::PointerLeave:
      if (PointerState* p = Find(e.pointerId)) PointerDispatch::Leave(*p);
      break;
    case T::KeyDown:
      // Count is one past the last slot of the array.
      if (e.key != Key::None && e.key != Key::Count) keys_[static_cast<size_t>(e.key)].Press();
      break;
    case T::KeyUp:
      if (e.key != Key::None && e.key != Key::Count) keys_[static_cast<size_t>(e.key)].Release();
      break;
    case T::MouseButtonDown:
      // Button 0 is refused here because the primary pointer drives it.
      if (e.button > 0 && ValidButton(e.button)) buttons_[e.button].Press();
      break;
    case T::MouseButtonUp:
      if (e.button > 0 && ValidButton(e.button)) buttons_[e.button].Release();
      break;
  }
}

PointerState* InputSystem::Find(int id) {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

const PointerState* InputSystem::pointer(int id) const {
  for (auto& p : pointers_)
    if (p.id == id) return &p;
  return nullptr;
}

void InputSystem::PointerDown(int id, Vector2 position) {
  PointerState* p = Find(id);
  if (p && p->pressed) {
    PointerMove(id, position);  // a second down without an up: keep the press going
    return;
  }
  if (!p) {
    pointers_.push_back(PointerState{});
    p = &pointers_.back();
    p->id = id;
    p->frameStartPosition = position;
  }
  p->pressed = true;
  p->phase = TouchPhase::Began;
  p->pressOrder = ++pressCounter_;
  p->position = position;
  // The first press owns button 0 until it ends. If finger 1 joins finger 0 and finger 0 lifts,
  // button 0 is released; finger 1 does not inherit it, but the next new press can take it.
  if (!primaryId_) {
    primaryId_ = id;
    buttons_[0].Press();
  }
  if (primaryId_ == id || p->isMouse()) pointerPosition_ = position;
  PointerDispatch::Down(*p);
}

void InputSystem::PointerMove(int id, Vector2 position) {
  PointerState* p = Find(id);
  if (!p) {
    // The mouse may move without a press, so its entry is created on first sight.
    if (id != PointerEventData::kMouseId) return;  // a finger that never went down
    pointers_.push_back(PointerState{});
    p = &pointers_.back();
    p->id = id;
    p->phase = TouchPhase::Stationary;
    p->frameStartPosition = position;
  } else if (p->position == position) {
    return;
  }
  p->position = position;
  // Began lasts the whole frame, even if the pointer also moves in it.
  if (p->pressed && p->phase != TouchPhase::Began) p->phase = TouchPhase::Moved;
  if (primaryId_ == id || p->isMouse()) pointerPosition_ = position;
  PointerDispatch::Moved(*p);
}

void InputSystem::PointerUp(int id, Vector2 position) {
  PointerState* p = Find(id);
  if (!p || !p->pressed) return;
  // Runs while still pressed, so travel to the release point is dispatched as a move before the
  // up.
  PointerMove(id, position);
  p->pressed = false;
  p->endedThisFrame = true;
  p->phase = TouchPhase::Ended;
  if (primaryId_ == id) {
    primaryId_.reset();
    buttons_[0].Release();
  }
  PointerDispatch::Up(*p);
}

void InputSystem::RebuildTouches() {
  std::vector<const PointerState*> listed;
  for (auto& p : pointers_)
    if (p.pressed || p.endedThisFrame) listed.push_back(&p);
  // Entries can be reused by later presses, so their storage order is not the press order.
  std::sort(listed.begin(), listed.end(),
            [](const PointerState* a, const PointerState* b) { return a->pressOrder < b->pressOrder; });
  touches_.clear();
  for (const PointerState* p : listed)
    touches_.push_back(Touch{p->id, p->phase, p->position, p->position - p->frameStartPosition,
                             PointerSpaces::WindowToDesign(p->position)});
}

Touch InputSystem::touch(int index) const {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

}  // namespace engine
