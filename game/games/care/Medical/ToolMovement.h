#pragma once
// One of the check-up's tools: grabbed by its body (baseCollider) and
// worked with its tip (littleCollider, on a child whose name says what it
// can touch: "Littlecoll" the tweezers, "LittleMedicinalColl" the heart's
// stethoscope and the claw tools, "EstetosCol" the lungs' stethoscope). The
// controller moves a held tool with its finger; one finger holds it. While
// the tool waits for the child, its glow pulses behind it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"

namespace Medical {

class ToolMovement : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> baseCollider;    // scene: where it is grabbed
  engine::Handle<engine::BoxCollider2D> littleCollider;  // scene: its tip
  engine::Handle<engine::ParticleSystem> particles;      // scene: its working effect, or none
  engine::Handle<engine::GameObject> glow;               // scene: the pulse that says "take me"
  bool soundTool = false;                                // scene: it sounds while held; otherwise on contact
  bool onlyInteract = false;                             // scene: it ignores touches (the pump is tapped, not carried)
  bool rotation = false;                                 // scene: it turns while held
  float angleRot = 0;                                    // scene: the held angle, degrees
  float rotationDur = 0.5f;
  float startAngle = 0;
  bool canSound = false;
  engine::RoutineHandle routine;

  void Start() override;
  // A tool hidden while it is held lets go of the finger.
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  bool PlaySound() const { return canSound && soundTool; }
  void PlayParticle();
  void StopParticle();
  void Glow(bool on);
  engine::Routine Rotation();
  engine::Routine CounterRotation();
};

}  // namespace Medical
