#pragma once
// A place on the choice shelf, or the confirm button: a tap chooses its
// brush or paste, or confirms the pair.
#include "engine/core/Component.h"

namespace Teeth {

class ChoiceButton : public engine::Component {
 public:
  enum class Kind { Brush, Paste, Confirm };
  Kind kind = Kind::Brush;  // scene
  int index = 0;            // scene

  void OnPointerUpAsButton(const engine::PointerEventData& data) override;
};

}  // namespace Teeth
