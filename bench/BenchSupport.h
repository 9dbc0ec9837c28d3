#pragma once
// What every benchmark program starts with: no window, the build's assets,
// timed frames and the median of a run of samples.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace bench {

// Headless video, and the asset folder next to the build's bench/ folder.
inline void UseBuiltAssets() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  char* base = SDL_GetBasePath();
  std::string root = engine::AssetPaths::FindRootNear(base ? std::string(base) + ".." : ".");
  SDL_free(base);
  if (root.empty()) root = engine::AssetPaths::FindRootNear(".");
  engine::AssetPaths::SetRoot(root);
}

// A runtime on a manual clock drawing off-screen, with a camera in the
// active scene: what a benchmark of one frame's drawing stands on.
struct HeadlessDrawing {
  engine::Runtime rt{std::make_unique<engine::ManualClock>()};
  engine::Graphics graphics;
  bool ok = false;

  explicit HeadlessDrawing(engine::DrawingBackend backend = engine::DrawingBackend::Automatic) {
    ok = graphics.Init({.headless = true, .backend = backend});
    if (!ok) return;
    graphics.Attach(rt);
    engine::SceneManager::GetActiveScene().CreateObject("Main Camera").AddComponent<engine::Camera>();
  }
};

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Wall-clock microseconds of each of `frames` calls of `frame`, after `warmup`
// calls that are not timed. `afterTimed` runs after each timed call, outside
// its time (a check on what the frame left).
template <class Frame, class After = void (*)()>
std::vector<double> TimeFrames(
    int warmup, int frames, Frame frame, After afterTimed = [] {}) {
  std::vector<double> times;
  for (int f = 0; f < warmup + frames; ++f) {
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    if (f < warmup) continue;
    times.push_back(us);
    afterTimed();
  }
  return times;
}

}  // namespace bench
