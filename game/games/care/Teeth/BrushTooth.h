#pragma once
// A tool dragged by one finger: the water hose (isHose) or the toothbrush.
// It follows its finger from where it was taken and jumps back to its place
// when the finger lifts, wherever that is. The hose sprays and washes while
// it is held; the brush works only where its head touches the teeth.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "game/services/ManagerSound.h"

namespace Teeth {

class BrushTooth : public engine::Component {
 public:
  bool isHose = false;  // scene
  engine::Vector3 startPos;
  engine::Vector3 offset;
  bool clicked = false;
  engine::Handle<engine::BoxCollider2D> col;  // where it is taken
  engine::Handle<engine::ParticleSystem> ps;  // scene: the hose's water
  ManagerSound::Sound mss;                    // the hose's sound
  int pointer = 0;                            // the finger that holds it

  void Awake() override;
  void Start() override;
  void Update() override;
  // A tool hidden while it is held lets go, and falls silent.
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  void Release();
};

}  // namespace Teeth
