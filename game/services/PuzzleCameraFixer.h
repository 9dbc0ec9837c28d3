#pragma once
// Frames its camera for the screen's shape: between the two framings whose
// aspect ratios are nearest the screen's, interpolated by where the screen's
// ratio falls between them (never beyond either).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/CameraValues.h"

namespace engine {
class Camera;
}

class PuzzleCameraFixer : public engine::Component {
 public:
  // At least two, with different aspect ratios.
  std::vector<CameraValues> cameraValues;
  engine::Handle<engine::Camera> cam;  // the camera on this object when unset
  float difference = 0;                // scratch of the nearest-ratio search

  void Awake() override;
  void ConfigureCamera();

 private:
  // Index of the framing nearest `ratio`, skipping `except`; the first on a tie.
  int Nearest(float ratio, int except);
};
