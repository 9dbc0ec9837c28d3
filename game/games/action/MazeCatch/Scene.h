#pragma once

namespace MazeCatch {
// The game "MazeCatch".
void RegisterScene();
}  // namespace MazeCatch
