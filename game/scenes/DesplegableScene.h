#pragma once

namespace scenes {
// "Desplegable": the top bar, merged into the start-up scene and kept for the
// whole run.
void RegisterDesplegableScene();
}  // namespace scenes
