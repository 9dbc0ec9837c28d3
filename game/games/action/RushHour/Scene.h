#pragma once

namespace RushHour {
// The game "RushHour".
void RegisterScene();
}  // namespace RushHour
