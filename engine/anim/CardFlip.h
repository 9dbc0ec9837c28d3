#pragma once
// Turns a card over about its vertical axis, as seen from straight ahead: the
// card's width (its local scale x) closes to nothing, the side shown changes
// at the edge, and the width opens again. The two sides are objects under the
// card (pictures, texts, anything); `back` is active while the card shows its
// back, `face` while it shows its face.
//
// A turn lasts `duration` seconds of game time (or real time), eased in and
// out. Asking for the other side mid-turn turns back the way it came, with no
// jump. A card starts face down; SetFaceUp puts it either way at once.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace engine {

class CardFlip : public Component {
 public:
  Handle<GameObject> face;
  Handle<GameObject> back;
  float duration = 0.4f;
  bool useUnscaledTime = false;
  // After a turn ends: true when the face is up.
  Event<bool> onFlipped;

  // The side the card rests on, or is turning to.
  bool faceUp() const { return faceUp_; }
  // The side shown at this moment.
  bool showingFace() const { return showingFace_; }
  bool turning() const { return turning_; }
  // 0 to 1 through the current turn (0 when resting).
  float progress() const;

  // Turns to the other side (or back, mid-turn).
  void Flip();
  // Turns to that side, if the card is not resting on it or turning to it.
  void FlipFaceUp() { FlipTo(true); }
  void FlipFaceDown() { FlipTo(false); }
  // That side at once, ending any turn without onFlipped.
  void SetFaceUp(bool up);

  void Start() override;
  void Update() override;
  // A turn cut short ends at once on the side it was going to.
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void FlipTo(bool up);
  void Show(bool face);
  void SetWidth(float factor);
  void Finish();

  bool faceUp_ = false;
  bool showingFace_ = false;
  bool turning_ = false;
  double elapsed_ = 0;
  float restScaleX_ = 1;
};

}  // namespace engine
