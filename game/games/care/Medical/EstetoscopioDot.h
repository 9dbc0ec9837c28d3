#pragma once
// A listening spot on Nutmeg: the lungs' stethoscope ("EstetosCol") touching
// it makes Nutmeg cough, and the next spot comes.
#include "engine/core/Component.h"

namespace Medical {

class EstetoscopioDot : public engine::Component {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Medical
