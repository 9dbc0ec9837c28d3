#pragma once
// Turns SDL's mouse, finger and keyboard events into queued InputEvents. SDL
// reports fingers by large ids in normalised coordinates; they become pointer
// ids 0, 1, 2, ... (the lowest one free) at window pixels. Mouse events SDL
// synthesises from touches are dropped, so one touch is one pointer.
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

union SDL_Event;

namespace engine {

class InputSystem;

class SdlInput {
 public:
  // Keeps touches and the mouse apart; call before SDL_Init.
  static void ConfigureHints();
  static std::optional<Key> KeyFromKeycode(int32_t sdlKeycode);

  // Queues what the event means for input; false when it is not an input event.
  bool Translate(const SDL_Event& event, InputSystem& input);

 private:
  int FingerPointer(int64_t fingerId, bool create);
  static Vector2 MouseToWindowPixels(int x, int y);
  static Vector2 FingerToWindowPixels(float x, float y);

  std::map<int64_t, int> fingers_;
};

}  // namespace engine
