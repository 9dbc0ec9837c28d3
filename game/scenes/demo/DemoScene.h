#pragma once

namespace demo {
inline constexpr const char* kDemoScene = "Demo";
// The engine show-case: sprites, a draggable dinosaur, a button and one line per script.
void RegisterDemoScene();
}  // namespace demo
