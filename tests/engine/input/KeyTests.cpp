/*
 * Checks the key name table, the mapping from SDL keycodes to keys, and the translation of SDL
 * events into queued engine events. Translate returns true for an event it recognises even when it
 * queues nothing, and false for one that is not input. The queued events change pointer state only
 * when ProcessFrame runs, so the last test counts the queue first and reads the pointers
 * afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/SdlInput.h"

using namespace engine;

namespace {

TEST(KeyTest, NamesReadBackAndAliasesWork) {
  // Every value from 1 up to Count needs a name of its own: a key without one, or two keys sharing
  // one, would not read back as itself.
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    Key k = static_cast<Key>(i);
    EXPECT_EQ(KeyFromName(KeyName(k)), k) << KeyName(k);
  }
  struct Case {
    const char *name;
    std::optional<Key> key;
  };
  const Case cases[] = {
      {"w", Key::W},          {"ESCAPE", Key::Escape}, {"Back", Key::Escape},
      {"enter", Key::Return}, {"7", Key::Digit7},      {"Up", Key::Up},
      {"", std::nullopt},     {"None", std::nullopt},  {"F13", std::nullopt}};
  for (const Case &c : cases)
    EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;
}

TEST(KeyTest, SdlKeycodesMapIncludingTheDeviceBackKey) {
  struct Case {
    SDL_Keycode code;
    std::optional<Key> key;
  };
  // Keypad keys fold onto the main ones, so Enter and 0 read the same from either place. A key the
  // engine does not know gives nullopt, not a default key.
  const Case cases[] = {{SDLK_w, Key::W},
                        {SDLK_l, Key::L},
                        {SDLK_AC_BACK, Key::Escape},
                        {SDLK_ESCAPE, Key::Escape},
                        {SDLK_KP_ENTER, Key::Return},
                        {SDLK_KP_0, Key::Digit0},
                        {SDLK_5, Key::Digit5},
                        {SDLK_LEFT, Key::Left},
                        {SDLK_F1, std::nullopt}};
  for (const Case &c : cases)
    EXPECT_EQ(SdlInput::KeyFromKeycode(c.code), c.key) << c.code;
}

// SDL gives finger positions as fractions of the window, 0 to 1. SDL_zero clears the whole union
// first, so fields not set here read as zero.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInputTest, FingersGetTheLowestFreeIdAtWindowPixels) {
  InputSystem input;
  SdlInput sdl;
  EXPECT_TRUE(sdl.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f), input));
  EXPECT_TRUE(sdl.Translate(Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f), input));
  EXPECT_TRUE(sdl.Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f), input));
  EXPECT_TRUE(sdl.Translate(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.0f),
                            input)); // takes the freed id 0
  EXPECT_TRUE(sdl.Translate(Finger(SDL_FINGERMOTION, 555, 0.1f, 0.1f),
                            input)); // never went down
  SDL_Event touchMouse;
  SDL_zero(touchMouse);
  touchMouse.type = SDL_MOUSEBUTTONDOWN;
  touchMouse.button.which = SDL_TOUCH_MOUSEID;
  touchMouse.button.button = SDL_BUTTON_LEFT;
  EXPECT_TRUE(sdl.Translate(touchMouse, input)); // a copy of a touch: dropped
  SDL_Event repeat;
  SDL_zero(repeat);
  repeat.type = SDL_KEYDOWN;
  repeat.key.repeat = 1;
  repeat.key.keysym.sym = SDLK_w;
  EXPECT_TRUE(sdl.Translate(repeat, input));
  SDL_Event other;
  SDL_zero(other);
  other.type = SDL_QUIT;
  EXPECT_FALSE(sdl.Translate(other, input));

  // Three finger downs and one up. The unknown finger's motion, the touch's mouse copy and the key
  // repeat were accepted but queued nothing.
  ASSERT_EQ(input.queuedEvents(), 4u);
  input.ProcessFrame();
  const PointerState *a = input.pointer(0);
  const PointerState *b = input.pointer(1);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->pressed); // finger 7 reused id 0 after 9001 lifted
  // Fractions are scaled by the 1334 x 750 window: 0.25 across is 333.5 pixels, and 1.0 down is
  // 750 for finger 42, which holds id 1.
  EXPECT_EQ(a->position, (Vector2{1334 * 0.25f, 0}));
  EXPECT_EQ(b->position, (Vector2{0, 750}));
  // Finger 9001's lift and finger 7's press share id 0 within the frame: one
  // touch.
  EXPECT_EQ(input.touchCount(), 2);
}

} // namespace
