/*
 * Plays the star counter's animations, doing nothing when the animator is gone or, for the popup,
 * inactive in the hierarchy.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/progress/Main.h"

// The stars counter's animations.

void Main::EnableStars(bool enabled) {
  engine::Animator* cloud = starsCloud.get();
  if (!cloud || !cloud->gameObject().activeInHierarchy()) return;
  cloud->Play(enabled ? "Popup_In" : "Popup_Out");
}

void Main::PlayStarsTextGet() {
  if (auto* a = starsTextAnim.get()) a->Play("StarsTextGet");
}
