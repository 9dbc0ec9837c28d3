// Frame cost of 5,000 live star particles (simulation and drawing, headless)
// from one looping system that keeps its count steady.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kParticles = 5000;
constexpr int kWarmup = 180;  // three seconds: births and deaths in balance
constexpr int kFrames = 120;

}  // namespace

int main(int, char**) {
  bench::UseBuiltAssets();

  bench::HeadlessDrawing drawing;
  if (!drawing.ok) return 1;
  Runtime& rt = drawing.rt;
  Random::InitState(1);

  Scene& scene = SceneManager::GetActiveScene();
  auto& ps = scene.CreateObject("Stars").AddComponent<ParticleSystem>();
  ps.sprite = Sprite("art/frame/star_particle.svg");
  ps.maxParticles = kParticles;
  ps.shape = ParticleSystem::Shape::Circle;
  ps.radius = 3;
  ps.startLifetime = {1.5f, 2.5f};
  // More births than room, so the count stays at the maximum.
  ps.rateOverTime = kParticles * 0.7f;
  ps.startSpeed = {0.5f, 2};
  ps.startSize = {0.1f, 0.3f};
  ps.startRotation = {0, 360};
  ps.rotationSpeed = {-90, 90};
  ps.gravityModifier = 0.1f;
  ps.sizeOverLifetime = ParticleCurve::Linear(1, 0.3f);
  ps.colorOverLifetime = ParticleGradient::FadeOut(Color::Rgb(0xffd23f));

  int lowest = kParticles;
  const std::vector<double> times = bench::TimeFrames(
      kWarmup, kFrames, [&rt] { rt.Frame(1.0 / 60.0); }, [&] { lowest = std::min(lowest, ps.particleCount()); });
  std::printf("particles_frame_cost: %.0f us\n", bench::Median(times));
  // Not a figure: a check that the count really stayed near the maximum.
  std::fprintf(stderr, "particles live at least: %d\n", lowest);
  return 0;
}
