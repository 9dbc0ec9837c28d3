#pragma once

namespace SubwaySurfer {
// The game "SubwaySurfer".
void RegisterScene();
}  // namespace SubwaySurfer
