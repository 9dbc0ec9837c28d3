#pragma once
// Calls a callback when its interface element is tapped (pressed and released
// over it). The label and picture are for whoever builds the element.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ActionOnClickUI : public engine::Component {
 public:
  std::function<void()> function;
  engine::Handle<engine::Text> text;
  engine::Handle<engine::Image> image;

  void OnPointerUpAsButton(const engine::PointerEventData&) override;
};
