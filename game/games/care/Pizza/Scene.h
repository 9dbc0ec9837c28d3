#pragma once

namespace Pizza {
// Registers the "Pizza" scene.
void RegisterScene();
}  // namespace Pizza
