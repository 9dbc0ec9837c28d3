#pragma once

namespace scenes {
// "Language": the language screen, opened merged into the active scene from
// the top bar. Its buttons are named by their codes, the close button
// "CloseButton".
void RegisterLanguageScene();
}  // namespace scenes
