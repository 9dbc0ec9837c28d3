// Frame cost of 50 Sprocket rigs animating (tracks, poses and drawing,
// headless), each on its own animation and phase, with a blink track on
// every other one. Prints the median frame time.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {

constexpr int kRigs = 50;
constexpr int kWarmup = 20;
constexpr int kFrames = 120;

}  // namespace

int main(int, char**) {
  bench::UseBuiltAssets();

  bench::HeadlessDrawing drawing;
  if (!drawing.ok) return 1;
  Runtime& rt = drawing.rt;
  AnimationSystem::Install(rt);

  Scene& scene = SceneManager::GetActiveScene();
  const char* animations[] = {"idle", "walk", "happy", "action"};
  for (int i = 0; i < kRigs; ++i) {
    GameObject& go = scene.CreateObject("Sprocket");
    go.transform().SetPosition({-6.0f + 1.3f * (i % 10), -3.4f + 1.5f * (i / 10)});
    go.transform().SetLocalScale(0.4f);
    auto& rig = go.AddComponent<SkeletonAnimation>();
    rig.rig = "sprocket";
    rig.sortingOrder = i;
    const char* name = animations[i % 4];
    rig.SetAnimation(0, name, true);
    if (i % 2 == 0) rig.SetAnimation(1, "blink", true);
    rig.Advance(0.037f * static_cast<float>(i));  // spread the phases
  }

  const std::vector<double> times = bench::TimeFrames(kWarmup, kFrames, [&rt] { rt.Frame(1.0 / 60.0); });
  std::printf("skeleton_frame_cost: %.0f us\n", bench::Median(times));
  return 0;
}
