#include "engine/anim/CardFlip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace engine {

float CardFlip::progress() const {
  if (!turning_) return 0;
  // Frame times add up to a hair under the duration; that counts as there.
  if (duration <= 0 || elapsed_ + 1e-6 >= duration) return 1;
  return Mathf::Clamp01(static_cast<float>(elapsed_ / duration));
}

void CardFlip::Start() {
  if (!turning_) Show(faceUp_);
}

void CardFlip::Flip() {
  if (turning_) {
    // Back the way it came: the eased turn is symmetric, so the width and the
    // side shown carry on from where they are.
    elapsed_ = std::max(0.0, duration - elapsed_);
  } else {
    restScaleX_ = transform().localScale().x;
    elapsed_ = 0;
    turning_ = true;
  }
  faceUp_ = !faceUp_;
  if (duration <= 0) Finish();
}

void CardFlip::FlipTo(bool up) {
  if (faceUp_ != up) Flip();
}

void CardFlip::SetFaceUp(bool up) {
  if (turning_) {
    turning_ = false;
    SetWidth(1);
  }
  faceUp_ = up;
  Show(up);
}

void CardFlip::Update() {
  if (!turning_) return;
  elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  float t = progress();
  if (t >= 1) {
    Finish();
    return;
  }
  float angle = kPi * Mathf::SmoothStep(0, 1, t);
  // Past the edge the side it is turning to shows.
  Show(angle < kPi / 2 ? !faceUp_ : faceUp_);
  SetWidth(std::fabs(std::cos(angle)));
}

void CardFlip::OnDisable() {
  if (!turning_) return;
  turning_ = false;
  SetWidth(1);
  Show(faceUp_);
}

void CardFlip::OnCloned(const CloneMap& map) {
  map.Remap(face);
  map.Remap(back);
}

void CardFlip::Finish() {
  turning_ = false;
  elapsed_ = 0;
  SetWidth(1);
  Show(faceUp_);
  onFlipped(faceUp_);
}

void CardFlip::Show(bool showFace) {
  showingFace_ = showFace;
  if (GameObject* f = face.get(); f && f->activeSelf() != showFace) f->SetActive(showFace);
  if (GameObject* b = back.get(); b && b->activeSelf() == showFace) b->SetActive(!showFace);
}

void CardFlip::SetWidth(float factor) {
  Vector3 s = transform().localScale();
  s.x = restScaleX_ * factor;
  transform().SetLocalScale(s);
}

}  // namespace engine
