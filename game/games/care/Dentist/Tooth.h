#pragma once
// A small tooth of the open mouth: dirty, perhaps with tartar over the dirt,
// perhaps with a caries mark that shows only through the scanner's lens until
// the x-ray. Phase 1 rubs the tartar off, phase 2 brushes the dirt off every
// tooth, phase 3 scans the teeth with caries.
#include "engine/core/Handle.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/Dentist/Clean.h"

namespace Dentist {

class Tooth : public Clean {
 public:
  bool hasSarro = false;   // scene
  bool hasCaries = false;  // scene
  engine::Handle<engine::SpriteRenderer> currCleaning;
  engine::Handle<engine::SpriteRenderer> spriteSarro;  // scene
  engine::Handle<engine::SpriteRenderer> spriteDirty;  // scene
  engine::Handle<engine::SpriteRenderer> caries;       // scene

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  void StartClean() override;
  void Cleaned(bool coli) override;
};

}  // namespace Dentist
