/*
 * Sets a label from the first translation whose code equals the profile's language, either through
 * a routine one frame after Start or directly through UpdateText; without a match the label keeps
 * its text.
 */
#include "game/progress/AutotranslatedRichText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/progress/ManagerUser.h"

// Waits a frame, so a scene that fills its labels in Start has done so first.
void AutotranslatedRichText::Start() { pending_ = StartRoutine(StartNextFrame()); }

engine::Routine AutotranslatedRichText::StartNextFrame() {
  co_await engine::NextFrame{};
  ChangeText();
}

void AutotranslatedRichText::UpdateText() {
  // Stopped first, so the delayed start does not apply the text a second time.
  pending_.Stop();
  ChangeText();
}

void AutotranslatedRichText::ChangeText() {
  const std::string& code = ManagerUser::UserInfo().Language;
  for (const Translation& entry : translations) {
    if (entry.Language != code) continue;
    if (auto* label = GetComponent<engine::Text>()) label->text = entry.Text;
    return;
  }
  engine::Log::Warning("AutotranslatedRichText: Language not found (" + code + ")");
}
