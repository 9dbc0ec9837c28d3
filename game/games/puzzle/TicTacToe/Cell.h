#pragma once
// One square of the board: a touch on it is the child's move there.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/services/RunHandle.h"

namespace TicTacToe {

class Controller;

class Cell : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // set by the controller
  int index = 0;
  engine::Vector3 startPos;

  void Start() override;
  void OnPointerDown(const engine::PointerEventData& data) override;

  // Drops the cell for 2 s by the controller's fall speed a frame, then puts
  // it back where it started.
  engine::Routine FallAnim();
};

}  // namespace TicTacToe
