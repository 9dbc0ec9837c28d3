#pragma once

namespace scenes {
// "Menu" until the real main menu takes its place: the three pairs on the
// valley and the album button; each reacts to a tap with a little hop.
void RegisterMenuPlaceholderScene();
}  // namespace scenes
