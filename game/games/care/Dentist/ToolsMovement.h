#pragma once
// A dentist's tool: grabbed by its body (bigCol), worked with its tip
// (littleCol, on a child tagged as a tip, so teeth and targets react to the
// tip alone and never to a tool lying on them). The controller moves a held
// tool with its finger; one finger holds it at a time.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"

namespace engine {
class Collider2D;
}

namespace Dentist {

class ToolsMovement : public engine::Component {
 public:
  static constexpr std::string_view kTipTag = "ToolTip";
  static bool IsTip(const engine::Collider2D& collider);

  engine::Vector3 startPos;                          // its local position when it starts
  engine::Handle<engine::BoxCollider2D> bigCol;      // scene: where it is grabbed
  engine::Handle<engine::BoxCollider2D> littleCol;   // scene: its working tip
  engine::Handle<engine::ParticleSystem> particles;  // scene: its own effect, or none
  bool moveToInitialPos = false;                     // scene: it slides in by an offset
  engine::Vector3 home;                              // where it rests, and goes back to

  void Start() override;
  // A tool hidden while it is held lets go of the finger.
  void OnDisable() override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;

  void PrepareTool();
  void Used();
  void ExitTool();
  engine::Vector3 tipPosition() const;
};

}  // namespace Dentist
