/*
 * Sorts SDL events by type, scales their positions to drawable pixels and pushes the matching
 * InputEvents to the InputSystem. The only state kept between events is fingers_, which maps an
 * SDL finger id to a pointer id from finger down to finger up.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/render/Graphics.h"

namespace engine {

// The first two hints stop SDL from making mouse events out of touches and touches out of the
// mouse. The third delivers the Android back button as SDLK_AC_BACK, which KeyFromKeycode maps to
// Escape.
void SdlInput::ConfigureHints() {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// Letters and digits are mapped by offset, so Key must keep A to Z and Digit0 to Digit9
// consecutive and in order: SDLK_c is two past SDLK_a and gives Key::C.
std::optional<Key> SdlInput::KeyFromKeycode(int32_t code) {
  if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
  if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
  // SDL numbers keypad 0 after keypad 9, so it falls outside this range and is handled in the
  // switch.
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDLK_KP_1));
  switch (code) {
    case SDLK_KP_0: return Key::Digit0;
    case SDLK_SPACE: return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_TAB: return Key::Tab;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    default: return std::nullopt;
  }
}

// SDL reports the mouse in window points, which differ from drawable pixels
// on high-density screens.
Vector2 SdlInput::MouseToWindowPixels(int x, int y) {
  Vector2 p{static_cast<float>(x), static_cast<float>(y)};
  Graphics* g = Graphics::Current();
  if (!g || !g->window()) return p;
  int w = 0, h = 0;
  SDL_GetWindowSize(g->window(), &w, &h);
  Vector2 out = g->outputSize();
  // Sizes of zero would divide by zero or collapse the point to the origin, so it stays unscaled.
  if (w <= 0 || h <= 0 || out.x <= 0 || out.y <= 0) return p;
  // In a 400 by 300 window with 800 by 600 output, (100, 50) becomes (200, 100).
  return {p.x * out.x / static_cast<float>(w), p.y * out.y / static_cast<float>(h)};
}

// Finger coordinates run from 0 to 1 across the window. Without a Graphics the design size stands
// in, which agrees with WindowToDesign passing points through unchanged.
Vector2 SdlInput::FingerToWindowPixels(float x, float y) {
  Graphics* g = Graphics::Current();
  Vector2 out = g ? g->outputSize() : Vector2{Graphics::kDesignWidth, Graphics::kDesignHeight};
  return {x * out.x, y * out.y};
}

// Only a finger down creates an entry. Motion or release of an unknown finger gives -1, which
// Translate must drop because -1 is also the mouse's pointer id.
int SdlInput::FingerPointer(int64_t fingerId, bool create) {
  if (auto it = fingers_.find(fingerId); it != fingers_.end()) return it->second;
  if (!create) return -1;
  auto used = [this](int candidate) {
    for (auto& [finger, pointer] : fingers_)
      if (pointer == candidate) return true;
    return false;
  };
  // With ids 0 and 2 taken, the search stops at 1.
  int id = 0;
  while (used(id)) ++id;
  fingers_[fingerId] = id;
  return id;
}

bool SdlInput::Translate(const SDL_Event& e, InputSystem& input) {
  using T = InputEvent::Type;
  constexpr int kMouse = PointerEventData::kMouseId;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // Only the left button drives the pointer; right and middle become button events 1 and 2
      // without a position.
      if (e.button.button == SDL_BUTTON_LEFT)
        input.Push(InputEvent::Pointer(down ? T::PointerDown : T::PointerUp, kMouse,
                                       MouseToWindowPixels(e.button.x, e.button.y)));
      else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE)
        input.Push(InputEvent::Button(down ? T::MouseButtonDown : T::MouseButtonUp,
                                      e.button.button == SDL_BUTTON_RIGHT ? 1 : 2));
      return true;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      input.Push(InputEvent::Pointer(T::PointerMove, kMouse, MouseToWindowPixels(e.motion.x, e.motion.y)));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = FingerPointer(static_cast<int64_t>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN);
      if (id < 0) return true;
      T type = e.type == SDL_FINGERDOWN ? T::PointerDown : e.type == SDL_FINGERUP ? T::PointerUp : T::PointerMove;
      input.Push(InputEvent::Pointer(type, id, FingerToWindowPixels(e.tfinger.x, e.tfinger.y)));
      // Erased last, since the lookup above still needs the entry; the id is then free for the
      // next finger.
      if (e.type == SDL_FINGERUP) fingers_.erase(static_cast<int64_t>(e.tfinger.fingerId));
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is swallowed, so a held key queues a single KeyDown.
      if (e.key.repeat) return true;
      if (auto k = KeyFromKeycode(e.key.keysym.sym))
        input.Push(InputEvent::KeyEvent(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, *k));
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_LEAVE) return false;
      input.Push(InputEvent::Pointer(T::PointerLeave, kMouse, {}));
      return true;
    default: return false;
  }
}

}  // namespace engine
