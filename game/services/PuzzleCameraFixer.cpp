/*
 * Sets the camera's size and position by blending two framings, on waking and whenever
 * ConfigureCamera is called. One search finds the framing nearest the screen's ratio, a second the
 * nearest among the rest.
 */
#include "game/services/PuzzleCameraFixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

void PuzzleCameraFixer::Awake() {
  if (!cam) cam = GetComponent<engine::Camera>();
  ConfigureCamera();
}

int PuzzleCameraFixer::Nearest(float ratio, int except) {
  int best = -1;
  float bestDifference = 0;
  for (int i = 0; i < static_cast<int>(cameraValues.size()); ++i) {
    if (i == except) continue;
    difference = std::fabs(cameraValues[static_cast<size_t>(i)].aspectRatio - ratio);
    if (best < 0 || difference < bestDifference) {
      best = i;
      bestDifference = difference;
    }
  }
  return best;
}

void PuzzleCameraFixer::ConfigureCamera() {
  engine::Camera* camera = cam.get();
  // With two framings or more, both searches return a valid index, never -1.
  if (!camera || cameraValues.size() < 2) {
    engine::Log::Warning("PuzzleCameraFixer: needs a camera and at least two framings");
    return;
  }
  engine::Vector2 screen = engine::Graphics::CurrentOutputSize();
  float r = screen.x / screen.y;
  const CameraValues& a = cameraValues[static_cast<size_t>(Nearest(r, -1))];
  const CameraValues& b = cameraValues[static_cast<size_t>(Nearest(r, static_cast<int>(&a - cameraValues.data())))];
  // Two framings of one shape cannot be told apart: keep the nearer one.
  float span = b.aspectRatio - a.aspectRatio;
  // For a at 1.78 with size 5, b at 1.33 with size 6 and r = 1.6, f is -0.18 / -0.45 = 0.4 and the
  // size 5.4. When both framings lie on one side of r, f clamps to 0 and the nearer is used whole.
  float f = span != 0 ? std::clamp((r - a.aspectRatio) / span, 0.0f, 1.0f) : 0.0f;
  camera->orthographicSize = a.size + (b.size - a.size) * f;
  camera->transform().SetLocalPosition(a.position + (b.position - a.position) * f);
}
