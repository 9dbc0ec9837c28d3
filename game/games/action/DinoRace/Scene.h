#pragma once

namespace DinoRace {
// The game "DinoRace".
void RegisterScene();
}  // namespace DinoRace
