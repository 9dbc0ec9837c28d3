#pragma once
// A label with a text per language: one frame after it starts it shows the
// text of the profile's language, if it has one. UpdateText applies it at
// once instead, for a label whose owner changes it while it is shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class AutotranslatedRichText : public engine::Component {
 public:
  struct Translation {
    std::string Language;  // code, as in Main::Languages
    std::string Text;
  };

  std::vector<Translation> translations;  // the first entry of a code wins

  void Start() override;
  // Cancels the pending start and applies the text now.
  void UpdateText();
  void ChangeText();

 private:
  engine::Routine StartNextFrame();
  engine::RoutineHandle pending_;
};
