#include "game/scenes/HubScenes.h"

namespace scenes {
void RegisterHubScenes() {}
}  // namespace scenes
