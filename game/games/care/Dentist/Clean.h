#pragma once
// A spot that is cleaned by rubbing it with a tool's tip: a small tooth's
// tartar or dirt, or a caries spot of an enlarged tooth. `timer` is the
// rubbing still needed; `alpha` the spot's opacity when the tip last came
// onto it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"

namespace Dentist {

class Clean : public engine::Component {
 public:
  engine::Handle<engine::CircleCollider2D> col;
  engine::Handle<engine::ParticleSystem> particles;  // scene: played when it is cleaned, or none
  bool ready = false;
  float timer = 0;
  float alpha = 1;
  bool cleaned = false;

  void Awake() override;
  void Start() override;

  virtual void StartClean();
  virtual void Cleaned(bool coli);

 protected:
  // The contact area, found again if the object was never awake.
  engine::CircleCollider2D* Area();
};

}  // namespace Dentist
