/*
 * Assembles the tutorial hand: one object carries the picture, button, animator and Hand, with a
 * ripple picture as its child. Add makes a canvas of its own and calls AddTo, which does the
 * assembly and also serves canvases that already exist. Everything is laid out around the
 * fingertip, so a position given to Hand is where the finger points.
 */
#include "game/frame/HandBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace Lumora {
namespace {

const char* const kPicture = "art/hand/hand.svg";
const char* const kRipplePicture = "art/hand/tap_ring.svg";
const char* const kAnimation = "anim/hand";

// hand.svg is 160 x 200; the fingertip sits at (62, 22), which is where the
// hand points and what it shrinks toward when it presses.
const Vector2 kPictureSize{160, 200};
// As fractions of the picture: 62 / 160 = 0.3875 across and 22 / 200 = 0.11 down.
const Vector2 kFingertip{62.0f / 160.0f, 22.0f / 200.0f};
const Vector2 kRippleSize{120, 120};

}  // namespace

Hand& HandBuilder::Add(Scene& scene, int sortingOrder) {
  GameObject& root = scene.CreateObject("HandCanvas");
  root.AddComponent<Canvas>().sortingOrder = sortingOrder;
  Hand& hand = AddTo(root);
  hand.Pos(Vector3{Canvas::size().x / 2, Canvas::size().y / 2, 0});
  return hand;
}

Hand& HandBuilder::AddTo(GameObject& canvas) {
  GameObject& go = GameObject::Create(kObjectName, &canvas.transform());
  auto& rt = go.AddComponent<RectTransform>();
  // Anchoring to the canvas origin makes anchoredPosition the design-pixel position that Hand::Pos
  // and Hand::position work with.
  rt.SetAnchors({0, 0}, {0, 0});
  rt.pivot = kFingertip;
  rt.sizeDelta = kPictureSize;

  auto& image = go.AddComponent<Image>(Sprite(kPicture));
  // The hand points at what the child must touch; it never takes that touch.
  image.raycastTarget = false;
  auto& button = go.AddComponent<Button>();
  auto& hand = go.AddComponent<Hand>();
  Handle<Hand> self(hand);
  button.onClick.Add([self] {
    if (Hand* h = self.get()) h->ButtonCallback();
  });

  GameObject& ripple = GameObject::Create("Ripple", &go.transform());
  auto& rrt = ripple.AddComponent<RectTransform>();
  // The same fraction, now within the hand's own rectangle, centres the ripple on the fingertip,
  // and it travels along as a child.
  rrt.SetAnchors(kFingertip, kFingertip);
  rrt.pivot = {0.5f, 0.5f};
  rrt.sizeDelta = kRippleSize;
  auto& ring = ripple.AddComponent<Image>(Sprite(kRipplePicture));
  ring.raycastTarget = false;
  // Alpha 0: the ring is enabled but cannot be seen until its colour is changed.
  ring.color = Color{1, 1, 1, 0};

  auto& animator = go.AddComponent<Animator>();
  animator.controller = kAnimation;

  hand.animator = animator;
  hand.button = button;
  hand.image = image;
  // Replaces Hand's constant default, with which a travel would arrive in its first frame.
  hand.moveCurve = AnimationCurve::EaseInOut();
  return hand;
}

std::vector<std::string> HandBuilder::Assets() { return {kPicture, kRipplePicture}; }

}  // namespace Lumora
