#pragma once

namespace scenes {
// The grown-ups' gate, "ParentalControl".
void RegisterParentalControlScene();
}  // namespace scenes
