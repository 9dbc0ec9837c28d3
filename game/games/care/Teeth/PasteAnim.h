#pragma once
// The paste tube's tap area: a tap squeezes the paste onto the brush.
#include "engine/core/Component.h"

namespace Teeth {

class PasteAnim : public engine::Component {
 public:
  void OnPointerUpAsButton(const engine::PointerEventData& data) override;
};

}  // namespace Teeth
