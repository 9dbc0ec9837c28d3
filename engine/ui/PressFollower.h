#pragma once
// Follows one pointer pressed on an object or on anything below it. Pointer
// callbacks go only to the object hit, so an element whose children take the
// touches (a scrolling list of items, a slider and its handle) watches the
// pointers instead: a press counts when it begins on the element's subtree.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class PressFollower {
 public:
  // Once a frame. While nothing is followed, takes up a press that began this
  // frame on `root` or below it; then follows it until it ends. True while a
  // press is followed (also in the frame it ends).
  bool Update(const GameObject& root);
  bool following() const { return following_; }
  // The press ended this frame; position() is where.
  bool ended() const { return ended_; }
  // Design pixels where the press began and where the pointer is now.
  Vector2 pressPosition() const { return pressPosition_; }
  Vector2 position() const { return position_; }
  // What the press began on (the object hit, or something below it).
  GameObject* pressedObject() const { return pressedObject_.get(); }
  // Stops following; the same press is not taken up again.
  void Drop();

 private:
  bool following_ = false;
  bool ended_ = false;
  int pointerId_ = 0;
  Vector2 pressPosition_, position_;
  Handle<GameObject> pressedObject_;
};

}  // namespace engine
