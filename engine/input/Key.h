#pragma once
// Keyboard keys the game reads. Escape doubles as the device back key.
#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  None,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Count
};

// "W", "Escape", "Space", "Up", "Return", "7", ... (case-insensitive); "Back"
// is Escape and "Enter" is Return.
std::optional<Key> KeyFromName(std::string_view name);
// The canonical name KeyFromName reads back; "None" for Key::None.
std::string_view KeyName(Key key);

}  // namespace engine
