/*
 * Sets the label's English text by two routes, the routine from Awake or a direct UpdateText,
 * which meet in changeText.
 */
#include "game/services/AutotranslatedLegacyText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace AdvertisingManager {

void AutotranslatedLegacyText::Awake() {
  // `marked` is read only here, so UpdateText must also stop a routine that is already waiting.
  if (!marked) pending_ = StartRoutine(ChangeNextFrame());
}

engine::Routine AutotranslatedLegacyText::ChangeNextFrame() {
  co_await engine::NextFrame{};
  changeText();
}

void AutotranslatedLegacyText::UpdateText() {
  marked = true;
  pending_.Stop();
  changeText();
}

void AutotranslatedLegacyText::changeText() {
  for (const Translation& entry : translations) {
    if (entry.Language != "en") continue;
    if (auto* label = GetComponent<engine::Text>()) label->text = entry.Text;
    return;
  }
}

}  // namespace AdvertisingManager
