#pragma once

namespace Tetris {
// The game "Tetris".
void RegisterScene();
}  // namespace Tetris
