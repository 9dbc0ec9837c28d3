#pragma once
// Lines its interface element up, horizontally, with the top bar's back
// button when it starts; its height on screen stays where it was.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class RectTransform;
}

class Reposition : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> rectTransform;  // its own, when unset
  engine::Handle<engine::RectTransform> backButton;     // the top bar's, when unset

  void Start() override;
};
