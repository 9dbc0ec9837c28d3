/*
 * Builds InputEvents and pushes them to the current InputSystem, so a true result means queued,
 * not yet handled.
 */
#include "engine/input/ScriptedInput.h"

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerSpaces.h"

namespace engine {
namespace {

bool Queue(const InputEvent& e) {
  InputSystem* sys = InputSystem::Current();
  if (!sys) {
    Log::Error("ScriptedInput: no input system is running");
    return false;
  }
  sys->Push(e);
  return true;
}

// Converts with the Graphics present at the call; without one the design point is queued
// unchanged. The id goes in as given, without SdlInput's finger table, so id 0 is also what a
// first real finger gets.
bool QueuePointer(InputEvent::Type type, Vector2 design, int id) {
  return Queue(InputEvent::Pointer(type, id, PointerSpaces::DesignToWindow(design)));
}

}  // namespace

bool ScriptedInput::Press(Vector2 design, int id) { return QueuePointer(InputEvent::Type::PointerDown, design, id); }
bool ScriptedInput::Move(Vector2 design, int id) { return QueuePointer(InputEvent::Type::PointerMove, design, id); }
bool ScriptedInput::Release(Vector2 design, int id) { return QueuePointer(InputEvent::Type::PointerUp, design, id); }
bool ScriptedInput::KeyDown(Key key) { return Queue(InputEvent::KeyEvent(InputEvent::Type::KeyDown, key)); }
bool ScriptedInput::KeyUp(Key key) { return Queue(InputEvent::KeyEvent(InputEvent::Type::KeyUp, key)); }

}  // namespace engine
