#pragma once

namespace Counting {
// The game "Counting".
void RegisterScene();
}  // namespace Counting
