#pragma once
// A caries spot of an enlarged tooth, drilled away by rubbing it with the
// drill in phase 4; drilling it uncovers the germ that hid under it.
#include "engine/core/Handle.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/Dentist/Clean.h"

namespace Dentist {

class Caries : public Clean {
 public:
  engine::Handle<engine::SpriteRenderer> cariesPiece;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace Dentist
