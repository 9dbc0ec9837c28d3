#pragma once

namespace scenes {
// The main menu, "Menu".
void RegisterMenuScene();
}  // namespace scenes
