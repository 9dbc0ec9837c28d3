#pragma once

namespace game {
// Registers every scene builder of the game with the engine's registry.
void RegisterScenes();
}  // namespace game
