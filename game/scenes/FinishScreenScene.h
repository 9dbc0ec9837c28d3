#pragma once

namespace scenes {
// The finish screen laid over every play when it ends, "FinishScreen".
void RegisterFinishScreenScene();
}  // namespace scenes
