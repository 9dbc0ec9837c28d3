#pragma once
// One framing of a camera, made for one screen shape.
#include <string>

#include "engine/core/Math.h"

struct CameraValues {
  std::string name;
  float aspectRatio = 0;  // width / height
  engine::Vector3 position;
  float size = 0;  // the camera's half-height in world units
};
