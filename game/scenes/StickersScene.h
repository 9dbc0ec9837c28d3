#pragma once

namespace scenes {
// The sticker album, "Stickers".
void RegisterStickersScene();
}  // namespace scenes
