// Frame cost of the engine (update and draw) for 2,000 turned sprites and 200
// UI images, drawn through SDL's software renderer off-screen (the engine's
// SDL backend), against a bare SDL loop drawing the same pictures at the same
// raster sizes with a software renderer of its own on a surface of its own:
// one SDL_RenderGeometry per turned sprite and one SDL_RenderCopy per upright
// image, as the engine hands them over. The ratio is the engine's overhead.
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "engine/assets/Pictures.h"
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
constexpr const char* kIcon = "art/ui/icon_star.svg";

struct Turned {
  SDL_Texture* texture;
  SDL_Vertex corners[4];
};

// The bare loop's own renderer and textures.
struct BareSdl {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::map<std::pair<std::string, int>, SDL_Texture*> textures;

  BareSdl(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
  }
  ~BareSdl() {
    for (auto& [key, t] : textures) SDL_DestroyTexture(t);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  // The picture rasterised at the engine's raster height, once per height.
  SDL_Texture* Texture(const char* picture, int height) {
    SDL_Texture*& kept = textures[{picture, height}];
    if (kept) return kept;
    SurfacePtr pixels = Pictures::RasterizeSvg(Pictures::Get(picture), 0, height);
    if (!pixels) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, pixels.get());
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    kept = t;
    return t;
  }
};

}  // namespace

int main(int, char**) {
  bench::UseBuiltAssets();

  bench::HeadlessDrawing drawing(DrawingBackend::Sdl);
  if (!drawing.ok) return 1;
  Runtime& rt = drawing.rt;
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
  std::vector<SDL_Rect> images;
  for (int i = 0; i < kImages; ++i) {
    GameObject& go = GameObject::Create("I", &canvas.transform());
    const SDL_Rect at{20 + 60 * (i % 20), 40 + 70 * (i / 20), 56, 56};
    go.AddComponent<RectTransform>().Place({0, 0}, {static_cast<float>(at.x), static_cast<float>(at.y)},
                                           {static_cast<float>(at.w), static_cast<float>(at.h)});
    go.AddComponent<Image>(Sprite(kIcon));
    images.push_back(at);
  }

  // Rasters settle at the sizes drawn before the bare loop copies them.
  for (int f = 0; f < kWarmup; ++f) rt.Frame(1.0 / 60.0);

  // The same drawings by hand, in the engine's order (sorting order, then
  // creation), with textures of the engine's raster sizes.
  const Vector2 size = drawing.graphics.outputSize();
  BareSdl bare(static_cast<int>(size.x), static_cast<int>(size.y));
  if (!bare.renderer) return 1;
  Camera* cam = Camera::main();
  const Affine2D toScreen = cam->worldToScreenMatrix();
  std::vector<Turned> turned;
  for (int order = 0; order < 7; ++order)
    for (int i = order; i < kSprites; i += 7) {
      SpriteRenderer* sr = sprites[static_cast<size_t>(i)];
      SDL_Texture* texture = bare.Texture(pictures[i % 3], sr->lastTexture().height);
      if (!texture) return 1;
      Vector2 c[4];
      sr->GetWorldCorners(c);
      const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
      Turned t{texture, {}};
      for (int k = 0; k < 4; ++k) {
        const Vector2 p = toScreen.Apply(c[k]);
        t.corners[k] = {{p.x, p.y}, {255, 255, 255, 255}, {uv[k][0], uv[k][1]}};
      }
      turned.push_back(t);
    }
  int iconHeight = 0;
  for (const PictureTexture& t : drawing.graphics.textures().TexturesOf(kIcon))
    iconHeight = std::max(iconHeight, t.height);
  SDL_Texture* icon = bare.Texture(kIcon, iconHeight);
  if (!icon) return 1;
  const Color bg = cam->backgroundColor;
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  SDL_Renderer* r = bare.renderer;
  auto bareFrame = [&] {
    SDL_SetRenderDrawColor(r, bg.R8(), bg.G8(), bg.B8(), 255);
    SDL_RenderClear(r);
    for (const Turned& t : turned) SDL_RenderGeometry(r, t.texture, t.corners, 4, kQuad, 6);
    for (const SDL_Rect& at : images) SDL_RenderCopy(r, icon, nullptr, &at);
    SDL_RenderPresent(r);
  };
  // Frames of the two in turn, so that both see the same load of a shared
  // machine.
  std::vector<double> engineTimes, bareTimes;
  for (int f = 0; f < kWarmup + kFrames; ++f) {
    auto t0 = WallClock::now();
    rt.Frame(1.0 / 60.0);
    auto t1 = WallClock::now();
    bareFrame();
    auto t2 = WallClock::now();
    if (f < kWarmup) continue;
    engineTimes.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    bareTimes.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }

  double engineUs = bench::Median(engineTimes), bareUs = bench::Median(bareTimes);
  std::printf("engine_sprite_frame_us: %.0f us\n", engineUs);
  std::printf("bare_sdl_sprite_frame_us: %.0f us\n", bareUs);
  std::printf("engine_sprite_frame_ratio: %.2f x\n", engineUs / bareUs);
  return 0;
}
