#pragma once

namespace Operations {
// The game "Operations".
void RegisterScene();
}  // namespace Operations
