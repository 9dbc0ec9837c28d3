#pragma once
// The teeth's contact area: brushing counts while the brush head (a body
// tagged "Player") touches it, with the brushing sound.
#include "engine/core/Component.h"
#include "game/services/ManagerSound.h"

namespace Teeth {

class Teeths : public engine::Component {
 public:
  static constexpr const char* kBrushHeadTag = "Player";
  ManagerSound::Sound mss;  // the brushing sound

  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  void Silence();
};

}  // namespace Teeth
