#pragma once

namespace Memory {
// The game "Memory".
void RegisterScene();
}  // namespace Memory
