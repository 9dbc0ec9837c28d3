#pragma once
// The more-apps panel's list: dragging it up and down moves its content
// within the list's rectangle (the content's height follows its entries).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class CrossPromoManagerList : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> content;
  float rowHeight = 330;
  int columns = 3;

  void LateUpdate() override;
  void OnPointerDrag(const engine::PointerEventData& data) override;

 private:
  float Overflow() const;
};
