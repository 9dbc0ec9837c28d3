#pragma once
// One of Nutmeg's claws: the dirt to brush off, then the dull film to polish
// away, each a set of slots of her rig whose opacity falls while the claw
// tool ("LittleMedicinalColl") rubs it. Rubbing adds up over touches; the
// claw is clean when its first slot is below a tenth.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"

namespace Medical {

class Nails : public engine::Component {
 public:
  std::vector<std::string> dirtyCepillo;  // scene: the dirt slots
  std::vector<std::string> dirtyPulido;   // scene: the dullness slots
  std::vector<std::string> current;
  bool cleaned = false;
  bool phaseOne = true;
  float time = 3;
  float alpha = 1, desiredalpha = 0;
  engine::Handle<engine::BoxCollider2D> col;
  engine::Handle<engine::ParticleSystem> particles;  // scene: the sparkle after polishing

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void ParepareNail();
  void ResetClean();
  void Removingalpha();
  void Cleaned();
};

}  // namespace Medical
