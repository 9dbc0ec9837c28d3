// Frame cost of the engine (update and draw, headless) for 2,000 sprites and
// 200 UI images, against a bare SDL_Renderer loop drawing the same sprites
// with the same textures on the same renderer, in the same run.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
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
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using WallClock = std::chrono::steady_clock;

namespace {

constexpr int kSprites = 2000;
constexpr int kImages = 200;
constexpr int kWarmup = 10;
constexpr int kFrames = 60;

struct Placed {
  SDL_Rect rect;
  double angle;
  SDL_Texture* texture;
};

}  // namespace

int main(int, char**) {
  bench::UseBuiltAssets();

  bench::HeadlessDrawing drawing;
  if (!drawing.ok) return 1;
  Runtime& rt = drawing.rt;
  Graphics& graphics = drawing.graphics;
  Random::InitState(1);

  Scene& scene = SceneManager::GetActiveScene();
  std::vector<SpriteRenderer*> sprites;
  const char* pictures[] = {"art/demo/star.svg", "art/demo/sun.svg", "art/demo/cloud.svg"};
  for (int i = 0; i < kSprites; ++i) {
    GameObject& go = scene.CreateObject("S");
    go.transform().SetLocalPosition({Random::Range(-6.5f, 6.5f), Random::Range(-3.6f, 3.6f)});
    go.transform().SetLocalRotation(Random::Range(0.0f, 360.0f));
    go.transform().SetLocalScale(Random::Range(0.2f, 0.5f));
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite(pictures[i % 3]);
    sr.sortingOrder = i % 7;
    sprites.push_back(&sr);
  }
  GameObject& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  for (int i = 0; i < kImages; ++i) {
    GameObject& go = GameObject::Create("I", &canvas.transform());
    go.AddComponent<RectTransform>().Place({0, 0}, {20.0f + 60.0f * (i % 20), 40.0f + 70.0f * (i / 20)}, {56, 56});
    go.AddComponent<Image>(Sprite("art/ui/icon_star.svg"));
  }

  std::vector<double> engineTimes;
  for (int f = 0; f < kWarmup + kFrames; ++f) {
    auto t0 = WallClock::now();
    rt.Frame(1.0 / 60.0);
    double us = std::chrono::duration<double, std::micro>(WallClock::now() - t0).count();
    if (f >= kWarmup) engineTimes.push_back(us);
  }

  // The same sprites, by hand: one RenderCopyEx each with the engine's textures.
  SDL_Renderer* r = graphics.renderer();
  Camera* cam = Camera::main();
  Affine2D toScreen = cam->worldToScreenMatrix();
  std::vector<Placed> placed;
  for (SpriteRenderer* sr : sprites) {
    Vector2 c[4];
    sr->GetWorldCorners(c);
    Vector2 a = toScreen.Apply(c[0]), b = toScreen.Apply(c[2]);
    Vector2 mid = (a + b) * 0.5f;
    float w = (toScreen.Apply(c[1]) - a).Length(), h = (toScreen.Apply(c[3]) - a).Length();
    placed.push_back(
        {{static_cast<int>(mid.x - w / 2), static_cast<int>(mid.y - h / 2), static_cast<int>(w), static_cast<int>(h)},
         -sr->transform().rotation(),
         sr->lastTexture().texture});
  }
  std::vector<Placed> ui;
  for (int i = 0; i < kImages; ++i)
    ui.push_back({{20 + 60 * (i % 20), 40 + 70 * (i / 20), 56, 56}, 0, placed[0].texture});
  std::vector<double> bareTimes;
  for (int f = 0; f < kWarmup + kFrames; ++f) {
    auto t0 = WallClock::now();
    SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
    SDL_RenderClear(r);
    for (auto& p : placed) SDL_RenderCopyEx(r, p.texture, nullptr, &p.rect, p.angle, nullptr, SDL_FLIP_NONE);
    for (auto& p : ui) SDL_RenderCopy(r, p.texture, nullptr, &p.rect);
    SDL_RenderPresent(r);
    double us = std::chrono::duration<double, std::micro>(WallClock::now() - t0).count();
    if (f >= kWarmup) bareTimes.push_back(us);
  }

  double engineUs = bench::Median(engineTimes), bareUs = bench::Median(bareTimes);
  std::printf("engine_sprite_frame_us: %.0f us\n", engineUs);
  std::printf("bare_sdl_sprite_frame_us: %.0f us\n", bareUs);
  std::printf("engine_sprite_frame_ratio: %.2f x\n", engineUs / bareUs);
  return 0;
}
