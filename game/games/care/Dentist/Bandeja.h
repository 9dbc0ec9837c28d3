#pragma once
// The tray's trigger area: the tweezers' tip over it means a leftover let go
// now lands in the tray.
#include "engine/core/Component.h"

namespace Dentist {

class Bandeja : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Dentist
