/*
 * Forwards each query to the current input system and substitutes false, zero or an empty touch
 * when there is none.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"

namespace engine {
namespace {
// Looked up on every call, so a replaced or destroyed system is not held here.
const InputSystem* Sys() { return InputSystem::Current(); }
}  // namespace

bool Input::GetMouseButtonDown(int button) { return Sys() && Sys()->buttonDown(button); }
bool Input::GetMouseButton(int button) { return Sys() && Sys()->buttonHeld(button); }
bool Input::GetMouseButtonUp(int button) { return Sys() && Sys()->buttonUp(button); }

Vector2 Input::mousePosition() { return Sys() ? Sys()->pointerPosition() : Vector2{}; }
// Without an input system this still converts window point (0, 0), so the result need not be zero.
Vector2 Input::pointerDesignPosition() { return PointerSpaces::WindowToDesign(mousePosition()); }
Vector2 Input::pointerWorldPosition() { return PointerSpaces::WindowToWorld(mousePosition()).value_or(Vector2{}); }

int Input::touchCount() { return Sys() ? Sys()->touchCount() : 0; }
Touch Input::GetTouch(int index) { return Sys() ? Sys()->touch(index) : Touch{}; }

bool Input::GetKeyDown(Key key) { return Sys() && Sys()->keyDown(key); }
bool Input::GetKey(Key key) { return Sys() && Sys()->keyHeld(key); }
bool Input::GetKeyUp(Key key) { return Sys() && Sys()->keyUp(key); }

}  // namespace engine
