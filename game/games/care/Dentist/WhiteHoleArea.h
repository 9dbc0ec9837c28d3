#pragma once
// The hole of an enlarged tooth. Phase 6 fills it with paste blobs, which its
// own sprite mask keeps inside the hole; when every paste point is covered
// the blobs set into a smooth green filling. Phase 7 lasers the filling away
// while the held laser stays on the hole.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteMask.h"
#include "engine/render/drawables/SpriteRenderer.h"

namespace Dentist {

class PasteDot;

class WhiteHoleArea : public engine::Component {
 public:
  engine::Handle<engine::BoxCollider2D> col;          // scene
  engine::Handle<engine::SpriteRenderer> greenPaste;  // scene
  engine::Handle<engine::SpriteRenderer> hole;        // scene
  engine::Handle<engine::ParticleSystem> particles;   // scene: the laser's effect
  engine::Handle<engine::GameObject> pasteTrash;      // scene: holds the blobs
  std::vector<engine::Handle<PasteDot>> pasteDots;    // scene
  bool secondphase = false;
  engine::Handle<engine::SpriteMask> spriteMask;
  float alpha = 0;
  float timer = 0;
  bool cleaned = false;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  void StartWhitehole();
  void StartLaser();
  void FinishLaser();
  void FinishWhitehole();
  engine::Routine Delay();

 private:
  float PasteOpacity() const;
  void SetPasteOpacity(float a);
};

}  // namespace Dentist
