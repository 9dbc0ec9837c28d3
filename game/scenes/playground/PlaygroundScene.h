#pragma once

namespace playground {
inline constexpr const char* kPlaygroundScene = "Playground";
// The second engine show-case: bouncing balls, a spring in a maze, a rigged
// dinosaur, particles, a rainbow trail, a round window and a TV.
void RegisterPlaygroundScene();
}  // namespace playground
