#pragma once
// The tray's area: the tweezers' tip over it means a thorn let go now lands
// in the tray.
#include "engine/core/Component.h"

namespace Medical {

class Bandeja : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Medical
