#pragma once
// One radish: it follows the finger that holds it, counts while it lies on
// the cloud, and parks on the cloud when let go there (elsewhere it goes).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/RunHandle.h"

namespace Operations {

class Controller;

class PacifierOperation : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set when it wakes
  static constexpr const char* kCloudTag = "MiddleNail";

  bool isDragging = false;
  bool onCloud = false;
  int countedIn = -1;  // the controller's sum number when it was counted

  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void MouseUp();
};

}  // namespace Operations
