/*
 * Turns changes of a PointerState into component callbacks. Down, Moved, FlushDrag, Up and Leave
 * update the state, build a PointerEventData from it and hand that to Send, which calls the
 * components of one object. Hover changes all go through SetHovered. Moved only marks a drag as
 * pending; FlushDrag turns however many moves came before it into one callback, and Up flushes
 * first so the last movement arrives before the release.
 */
#include "engine/input/PointerDispatch.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/input/PointerSpaces.h"
#include "engine/input/PointerTarget.h"

namespace engine::PointerDispatch {
namespace {

using Callback = void (Component::*)(const PointerEventData&);

// Each delta is the difference of two converted positions rather than a converted difference, so
// it holds even where a conversion shifts the origin. With dragFrom (100, 50) and position (130,
// 50), delta is (30, 0).
PointerEventData MakeData(const PointerState& p) {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.designPosition = PointerSpaces::WindowToDesign(p.position);
  d.worldPosition = PointerSpaces::WindowToWorld(p.position).value_or(Vector2{});
  d.delta = p.position - p.dragFrom;
  d.designDelta = d.designPosition - PointerSpaces::WindowToDesign(p.dragFrom);
  d.worldDelta = d.worldPosition - PointerSpaces::WindowToWorld(p.dragFrom).value_or(Vector2{});
  d.pressPosition = p.pressPosition;
  d.pressDesignPosition = PointerSpaces::WindowToDesign(p.pressPosition);
  d.pressWorldPosition = PointerSpaces::WindowToWorld(p.pressPosition).value_or(Vector2{});
  d.pressed = p.pressed;
  d.pressedObject = p.pressedObject;
  d.hoveredObject = p.hoveredObject;
  return d;
}

bool Reachable(const GameObject* g) { return g && g->activeInHierarchy() && !g->pendingDestroy(); }

// The handles are a snapshot: components added by a callback get nothing from this round.
// Component and target are checked again before each call, so a callback that deactivates the
// object stops the rest.
void Send(const Handle<GameObject>& target, Callback callback, const char* what, const PointerEventData& data) {
  GameObject* g = target.get();
  if (!Reachable(g)) return;
  Runtime& rt = Runtime::Current();
  // Callbacks may add, remove or destroy components and objects.
  std::vector<Handle<Component>> components;
  for (auto& c : g->components()) components.emplace_back(c.get());
  for (auto& h : components) {
    Component* c = h.get();
    if (!c || c->pendingDestroyOrRemoved() || !c->isActiveAndEnabled() || !Reachable(target.get())) continue;
    rt.Invoke(*c, what, [c, callback, &data] { (c->*callback)(data); });
  }
}

Handle<GameObject> TargetUnder(const PointerState& p) {
  return Handle<GameObject>(
      FindPointerTarget(PointerSpaces::WindowToDesign(p.position), PointerSpaces::WindowToWorld(p.position)));
}

// The new object is stored before either callback runs, so Exit and Enter both report it as
// hoveredObject.
void SetHovered(PointerState& p, const Handle<GameObject>& now) {
  if (p.hoveredObject == now) return;
  Handle<GameObject> before = p.hoveredObject;
  p.hoveredObject = now;
  if (before) Send(before, &Component::OnPointerExit, "OnPointerExit", MakeData(p));
  if (now) Send(now, &Component::OnPointerEnter, "OnPointerEnter", MakeData(p));
}

}  // namespace

void Down(PointerState& p) {
  Handle<GameObject> target = TargetUnder(p);
  p.pressPosition = p.dragFrom = p.position;
  p.dragPending = false;
  p.pressedObject = target;
  SetHovered(p, target);
  Send(target, &Component::OnPointerDown, "OnPointerDown", MakeData(p));
}

void Moved(PointerState& p) {
  if (p.pressed || p.isMouse()) SetHovered(p, TargetUnder(p));
  if (p.pressed) p.dragPending = true;
}

// dragFrom catches up only after MakeData has used it, so the next delta starts where this one
// ended.
void FlushDrag(PointerState& p) {
  if (!p.dragPending) return;
  p.dragPending = false;
  if (p.pressedObject) Send(p.pressedObject, &Component::OnPointerDrag, "OnPointerDrag", MakeData(p));
  p.dragFrom = p.position;
}

void Up(PointerState& p) {
  FlushDrag(p);
  // Taken before OnPointerUp runs, so a callback that moves or hides the object cannot change
  // whether this counts as a click.
  Handle<GameObject> under = TargetUnder(p);
  Handle<GameObject> pressed = p.pressedObject;
  PointerEventData data = MakeData(p);
  Send(pressed, &Component::OnPointerUp, "OnPointerUp", data);
  if (pressed && under == pressed) Send(pressed, &Component::OnPointerUpAsButton, "OnPointerUpAsButton", data);
  p.pressedObject.Reset();
  // A finger lifted is over nothing; the mouse still hovers where it is.
  SetHovered(p, p.isMouse() ? TargetUnder(p) : Handle<GameObject>());
}

void Leave(PointerState& p) { SetHovered(p, Handle<GameObject>()); }

}  // namespace engine::PointerDispatch
