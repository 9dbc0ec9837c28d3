#pragma once
// A loading spinner that ticks round in fixed steps, at most one step a frame.
#include "engine/core/Component.h"

class LoadingGif : public engine::Component {
 public:
  float angle = 30;
  float time = 0.1f;
  float t = 0;

  void Update() override;
};

// Scales its sprite so that the picture covers the whole camera view,
// cropping one axis.
class Background : public engine::Component {
 public:
  void Start() override;
};

// Marks the start-up in the log.
class Config : public engine::Component {
 public:
  void Start() override;
};
