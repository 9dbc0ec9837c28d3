#pragma once
// The input state of one runtime. Events are queued (by the SDL pump and by
// scripted input alike) and processed in order on the runtime's Input stage:
// key and button edges, touches, hit-testing and the pointer callbacks. The
// static Input front reads the current system.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/PointerState.h"
#include "engine/input/Touch.h"

namespace engine {

class Runtime;

class InputSystem {
 public:
  static constexpr int kMouseButtons = 3;

  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* Current();

  // Joins the runtime's Input stage; leaves it again in the destructor.
  void Attach(Runtime& runtime);
  // Queued for the next Input stage.
  void Push(const InputEvent& event);
  // The Input stage: clears last frame's edges, then handles the queue.
  void ProcessFrame();

  bool keyHeld(Key k) const { return Slot(keys_, k).held; }
  bool keyDown(Key k) const { return Slot(keys_, k).down; }
  bool keyUp(Key k) const { return Slot(keys_, k).up; }
  // Button 0 is the primary pointer: the left mouse button, or the first
  // finger down while no other pointer was. 1 and 2 are right and middle.
  bool buttonHeld(int b) const { return ValidButton(b) && buttons_[b].held; }
  bool buttonDown(int b) const { return ValidButton(b) && buttons_[b].down; }
  bool buttonUp(int b) const { return ValidButton(b) && buttons_[b].up; }
  // Window pixels of the mouse, or of the primary finger.
  Vector2 pointerPosition() const { return pointerPosition_; }

  // Pointers held now or released this frame, in the order they went down.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch touch(int index) const;
  const PointerState* pointer(int id) const;
  size_t queuedEvents() const { return queue_.size(); }

 private:
  struct Edge {
    bool held = false, down = false, up = false;
    void Press() {
      if (!held) down = true;
      held = true;
    }
    void Release() {
      if (held) up = true;
      held = false;
    }
  };
  static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }
  static const Edge& Slot(const std::array<Edge, static_cast<size_t>(Key::Count)>& keys, Key k) {
    return keys[static_cast<size_t>(k)];
  }

  void BeginFrame();
  void Handle(const InputEvent& e);
  void PointerDown(int id, Vector2 position);
  void PointerMove(int id, Vector2 position);
  void PointerUp(int id, Vector2 position);
  PointerState* Find(int id);
  void RebuildTouches();

  std::vector<InputEvent> queue_;
  std::array<Edge, static_cast<size_t>(Key::Count)> keys_{};
  std::array<Edge, kMouseButtons> buttons_{};
  std::vector<PointerState> pointers_;
  std::vector<Touch> touches_;
  std::optional<int> primaryId_;
  Vector2 pointerPosition_;
  uint64_t pressCounter_ = 0;
  Runtime* runtime_ = nullptr;
  int hookId_ = 0;
};

}  // namespace engine
