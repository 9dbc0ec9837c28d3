#pragma once

namespace scenes {
// The three heroes' hubs: "Orrin&Sprocket", "Hollis&Pumble" and "Lila&Nutmeg".
void RegisterHubScenes();
}  // namespace scenes
