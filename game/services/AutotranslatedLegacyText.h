#pragma once
// A plain label of the advertising screens with a text per language. The
// advertising screens do not read the game's profile, so it always shows the
// English entry: one frame after it wakes, unless `marked`, or at once on
// UpdateText.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace AdvertisingManager {

class AutotranslatedLegacyText : public engine::Component {
 public:
  struct Translation {
    std::string Language;  // code
    std::string Text;
  };

  std::vector<Translation> translations;  // the first entry of a code wins
  bool marked = false;                    // set once the text was applied on request

  void Awake() override;
  // Sets `marked`, cancels the pending change and applies the text now.
  void UpdateText();
  // The "en" entry's text on the label; nothing without one.
  void changeText();

 private:
  engine::Routine ChangeNextFrame();
  engine::RoutineHandle pending_;
};

}  // namespace AdvertisingManager
