#pragma once

namespace Medical {
// The game "Medical".
void RegisterScene();
}  // namespace Medical
