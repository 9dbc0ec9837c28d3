/*
 * Looks through the translations once at start, comparing codes exactly, and swaps in the first
 * match's sprite; without a match the picture stays as it was. A later language change does not
 * reach a picture that has already started.
 */
#include "game/progress/AutotranslatedImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/progress/ManagerUser.h"

void AutotranslatedImage::Start() {
  const std::string& code = ManagerUser::UserInfo().Language;
  for (const Translation& entry : translations) {
    if (entry.Language != code) continue;
    if (auto* image = GetComponent<engine::Image>())
      image->sprite = entry.sprite;
    else if (auto* sprite = GetComponent<engine::SpriteRenderer>())
      sprite->sprite = entry.sprite;
    engine::Log::Warning("Language: " + code);
    return;
  }
  engine::Log::Warning("Language: NOPE");
}
