#pragma once

namespace scenes {
// "Transition": the cover laid over a scene change.
void RegisterTransitionScene();
}  // namespace scenes
