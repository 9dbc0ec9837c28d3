#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/software/OffscreenCanvas.h"
#include "engine/render/text/TextCache.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/TextureCache.h"
#include "engine/ui/CanvasRenderer.h"

namespace engine {

namespace {
Graphics* gCurrent = nullptr;

// Preloading a picture also makes its texture at the size it will most
// likely be drawn (natural size on this output), so the first frame of a
// scene does not stall on rasterising.
bool PreloadPicture(const std::string& name) {
  const PictureSource& source = Pictures::Get(name);
  if (!source.ok) return false;
  if (gCurrent && gCurrent->renderer()) gCurrent->textures().Get(source, source.size * gCurrent->designScale());
  return true;
}

struct DrawEntry {
  int64_t order;
  Renderer* renderer;
};
}  // namespace

struct Graphics::Impl {
  GraphicsOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // headless target
  bool ownsVideo = false;
  Runtime* runtime = nullptr;
  uint64_t runtimeId = 0;
  int hookId = 0;

  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextCache> text;
  GeometryBatch batch;
  // Headless camera targets, by picture name, and those left to SDL.
  std::unordered_map<std::string, std::unique_ptr<OffscreenCanvas>> offscreen;
  std::unordered_set<std::string> sdlTargets;

  // World draw order of the previous frame, refreshed in place while the set
  // of renderers stays the same.
  std::vector<DrawEntry> drawList;
  uint64_t drawListVersion = 0;
  int lastDrawCalls = 0;
  int lastComposited = 0;

  bool CreateHeadless(int width, int height);
  void DestroyDevice();
  void MakeCaches();
  void Render(Graphics& g);
  void DrawWorld(RenderContext& ctx, const Camera& camera);
  void DrawIntoTarget(Graphics& g, Camera& camera);
  bool DrawIntoCanvas(Graphics& g, Camera& camera, RenderTexture& target, SDL_Texture* texture);
  RenderContext Context(Graphics& g, SDL_Renderer* into, GeometryBatch& with, Vector2 outputSize);
  RenderContext TargetContext(Graphics& g, const Camera& camera, const RenderTexture& target, SDL_Renderer* into,
                              GeometryBatch& with);
  void SortDrawList();
};

void Graphics::Impl::MakeCaches() {
  // Headless we own the target surface, so copies onto it can be blended
  // by our compositor from CPU copies of the textures.
  textures = std::make_unique<TextureCache>(renderer, surface != nullptr);
  text = std::make_unique<TextCache>(renderer, surface != nullptr);
  batch.SetRenderer(renderer);
  batch.SetTarget(surface);
}

bool Graphics::Impl::CreateHeadless(int width, int height) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  renderer = SDL_CreateSoftwareRenderer(surface);
  return renderer != nullptr;
}

void Graphics::Impl::DestroyDevice() {
  offscreen.clear();
  sdlTargets.clear();
  batch.SetRenderer(nullptr);
  batch.SetTarget(nullptr);
  // Textures belong to the renderer: release them first.
  text.reset();
  textures.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  if (surface) SDL_FreeSurface(surface);
  surface = nullptr;
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

Graphics::Graphics() : impl_(std::make_unique<Impl>()) {}

Graphics::~Graphics() {
  if (impl_->runtime && Runtime::TryCurrent() == impl_->runtime && impl_->runtime->id() == impl_->runtimeId)
    impl_->runtime->RemoveHook(impl_->hookId);
  impl_->DestroyDevice();
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (gCurrent == this) gCurrent = nullptr;
}

bool Graphics::Init(const GraphicsOptions& options) {
  impl_->DestroyDevice();
  impl_->options = options;
  if (options.headless) {
    if (!impl_->CreateHeadless(options.width, options.height)) {
      Log::Error(std::string("Graphics: cannot create the off-screen renderer: ") + SDL_GetError());
      impl_->DestroyDevice();
      return false;
    }
  } else {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Graphics: cannot start video: ") + SDL_GetError());
        return false;
      }
      impl_->ownsVideo = true;
    }
    impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
      Log::Error(std::string("Graphics: cannot open the window: ") + SDL_GetError());
      return false;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, flags);
    if (!impl_->renderer) {
      Log::Warning(std::string("Graphics: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
      impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl_->renderer) {
      Log::Error(std::string("Graphics: cannot create a renderer: ") + SDL_GetError());
      impl_->DestroyDevice();
      return false;
    }
  }
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  impl_->MakeCaches();
  gCurrent = this;
  Assets::AddPreloader(".svg", PreloadPicture);
  Assets::AddPreloader(".png", PreloadPicture);
  return true;
}

void Graphics::Attach(Runtime& runtime) {
  if (impl_->runtime && Runtime::TryCurrent() == impl_->runtime && impl_->runtime->id() == impl_->runtimeId)
    impl_->runtime->RemoveHook(impl_->hookId);
  impl_->runtime = &runtime;
  impl_->runtimeId = runtime.id();
  impl_->hookId = runtime.AddHook(FrameStage::Draw, [this] { DrawFrame(); });
}

Graphics* Graphics::Current() { return gCurrent; }
SDL_Renderer* Graphics::renderer() const { return impl_->renderer; }
SDL_Window* Graphics::window() const { return impl_->window; }
bool Graphics::headless() const { return impl_->options.headless; }
TextureCache& Graphics::textures() { return *impl_->textures; }
TextCache& Graphics::text() { return *impl_->text; }
int Graphics::lastDrawCalls() const { return impl_->lastDrawCalls; }
int Graphics::lastComposited() const { return impl_->lastComposited; }
long long Graphics::lastDamagedPixels() const { return impl_->batch.lastDamagedPixels(); }

Vector2 Graphics::outputSize() const {
  if (impl_->surface) return {static_cast<float>(impl_->surface->w), static_cast<float>(impl_->surface->h)};
  int w = 0, h = 0;
  if (impl_->renderer) SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  if (w <= 0 || h <= 0) return {static_cast<float>(impl_->options.width), static_cast<float>(impl_->options.height)};
  return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Graphics::CurrentOutputSize() {
  return gCurrent ? gCurrent->outputSize() : Vector2{kDesignWidth, kDesignHeight};
}

void Graphics::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  impl_->options.width = width;
  impl_->options.height = height;
  if (impl_->options.headless) {
    // The software renderer is bound to its surface: make both again.
    impl_->DestroyDevice();
    if (!impl_->CreateHeadless(width, height)) {
      Log::Error(std::string("Graphics: cannot resize the off-screen renderer: ") + SDL_GetError());
      return;
    }
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    impl_->MakeCaches();
    return;
  }
  if (impl_->window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    if (w != width || h != height) SDL_SetWindowSize(impl_->window, width, height);
  }
}

float Graphics::designScale() const {
  Vector2 out = outputSize();
  return std::max(std::min(out.x / kDesignWidth, out.y / kDesignHeight), 1e-4f);
}

Vector2 Graphics::canvasSize() const { return outputSize() / designScale(); }

Vector2 Graphics::ScreenToDesign(Vector2 pixels) const { return pixels / designScale(); }

Vector2 Graphics::DesignToScreen(Vector2 design) const { return design * designScale(); }

void Graphics::Impl::SortDrawList() {
  // Insertion sort: last frame's order is almost always still right, so
  // this is one pass; creation index breaks ties, so it is also stable.
  for (size_t i = 1; i < drawList.size(); ++i) {
    DrawEntry e = drawList[i];
    size_t j = i;
    while (j > 0 && drawList[j - 1].order > e.order) {
      drawList[j] = drawList[j - 1];
      --j;
    }
    drawList[j] = e;
  }
}

void Graphics::Impl::DrawWorld(RenderContext& ctx, const Camera& camera) {
  if (drawListVersion != Renderer::registryVersion()) {
    drawList.clear();
    for (Renderer* r : Renderer::all()) drawList.push_back({0, r});
    drawListVersion = Renderer::registryVersion();
    for (auto& e : drawList) e.order = e.renderer->drawOrder();
    std::sort(drawList.begin(), drawList.end(),
              [](const DrawEntry& a, const DrawEntry& b) { return a.order < b.order; });
  } else {
    for (auto& e : drawList) e.order = e.renderer->drawOrder();
    SortDrawList();
  }
  for (const DrawEntry& e : drawList) {
    Renderer* r = e.renderer;
    if (!r->attached() || r->gameObject().pendingDestroy() || !r->isActiveAndEnabled()) continue;
    if (!r->gameObject().scene().isLoaded() || !camera.Draws(r->gameObject().layer)) continue;
    r->Draw(ctx);
  }
  ctx.batch->Flush();
}

RenderContext Graphics::Impl::Context(Graphics& g, SDL_Renderer* into, GeometryBatch& with, Vector2 outputSize) {
  RenderContext ctx;
  ctx.renderer = into;
  ctx.batch = &with;
  ctx.textures = textures.get();
  ctx.text = text.get();
  ctx.outputSize = outputSize;
  ctx.designScale = g.designScale();
  return ctx;
}

RenderContext Graphics::Impl::TargetContext(Graphics& g, const Camera& camera, const RenderTexture& target,
                                            SDL_Renderer* into, GeometryBatch& with) {
  RenderContext ctx = Context(g, into, with, target.size());
  ctx.cameraTarget = true;
  ctx.worldToScreen = camera.worldToScreenMatrix(ctx.outputSize);
  return ctx;
}

// Headless, our own code draws the camera on a surface of its own; false to
// leave it to SDL.
bool Graphics::Impl::DrawIntoCanvas(Graphics& g, Camera& camera, RenderTexture& target, SDL_Texture* texture) {
  std::unique_ptr<OffscreenCanvas>& canvas = offscreen[target.pictureName()];
  if (!canvas) canvas = std::make_unique<OffscreenCanvas>();
  if (!canvas->Prepare(target.width(), target.height())) return false;
  RenderContext ctx = TargetContext(g, camera, target, canvas->renderer(), canvas->batch());
  const Color bg = camera.backgroundColor;
  ctx.batch->BeginFrame();
  ctx.batch->Clear({bg.R8(), bg.G8(), bg.B8(), bg.A8()});
  DrawWorld(ctx, camera);
  ctx.batch->EndFrame();
  // A frame like the last one leaves the texture (and its version) alone,
  // so nothing showing it is drawn again.
  if (ctx.batch->lastDamagedPixels() == 0 && canvas->Holds(texture)) return true;
  return canvas->Upload(texture);
}

void Graphics::Impl::DrawIntoTarget(Graphics& g, Camera& camera) {
  RenderTexture* target = camera.targetTexture.get();
  if (!renderer || !target) return;
  SDL_Texture* texture = textures->Target(target->pictureName(), target->width(), target->height()).texture;
  if (!texture) return;
  batch.Flush();
  if (surface && GeometryBatch::ownCompositor() && !sdlTargets.count(target->pictureName())) {
    if (DrawIntoCanvas(g, camera, *target, texture)) return;
    // Once per target: SDL draws it from now on.
    sdlTargets.insert(target->pictureName());
    offscreen.erase(target->pictureName());
    Log::Warning("Graphics: camera target '" + target->pictureName() +
                 "' could not be drawn by our own code; SDL draws it");
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  SetDrawTarget(renderer, texture);
  const Color bg = camera.backgroundColor;
  SDL_SetRenderDrawColor(renderer, bg.R8(), bg.G8(), bg.B8(), bg.A8());
  SDL_RenderClear(renderer);
  RenderContext ctx = TargetContext(g, camera, *target, renderer, batch);
  DrawWorld(ctx, camera);
  batch.Flush();
  SetDrawTarget(renderer, previous);
}

void Graphics::RenderCamera(Camera& camera) { impl_->DrawIntoTarget(*this, camera); }

void Graphics::Impl::Render(Graphics& g) {
  if (!renderer) return;
  batch.ResetStats();
  for (Camera* c : Camera::all())
    if (c->targetTexture && c->attached() && !c->gameObject().pendingDestroy() && c->isActiveAndEnabled() &&
        c->gameObject().scene().isLoaded())
      DrawIntoTarget(g, *c);
  Camera* camera = Camera::main();
  Color bg = camera ? camera->backgroundColor : Color::Black();
  SetDrawTarget(renderer, nullptr);
  SDL_RenderSetViewport(renderer, nullptr);
  batch.BeginFrame();
  batch.Clear({bg.R8(), bg.G8(), bg.B8(), 255});

  RenderContext ctx = Context(g, renderer, batch, g.outputSize());
  if (camera && !camera->targetTexture) {
    ctx.worldToScreen = camera->worldToScreenMatrix(ctx.outputSize);
    DrawWorld(ctx, *camera);
  }
  DrawCanvases(ctx);
  batch.EndFrame();
  text->EndFrame();
  textures->EndFrame();
  lastDrawCalls = batch.drawCalls();
  lastComposited = batch.composited();
}

void Graphics::DrawFrame() {
  impl_->Render(*this);
  if (impl_->renderer) SDL_RenderPresent(impl_->renderer);
}

Color Graphics::ReadPixel(int x, int y) const {
  if (impl_->surface) {
    if (x < 0 || y < 0 || x >= impl_->surface->w || y >= impl_->surface->h) return Color::Clear();
    const auto* row = static_cast<const uint8_t*>(impl_->surface->pixels) + y * impl_->surface->pitch;
    Uint8 r, gr, b, a;
    SDL_GetRGBA(reinterpret_cast<const uint32_t*>(row)[x], impl_->surface->format, &r, &gr, &b, &a);
    return {r / 255.0f, gr / 255.0f, b / 255.0f, a / 255.0f};
  }
  if (!impl_->renderer) return Color::Clear();
  SDL_Rect rect{x, y, 1, 1};
  uint32_t pixel = 0;
  if (SDL_RenderReadPixels(impl_->renderer, &rect, SDL_PIXELFORMAT_RGBA32, &pixel, 4) != 0) return Color::Clear();
  const auto* c = reinterpret_cast<const uint8_t*>(&pixel);
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

bool Graphics::SaveScreenshot(const std::string& path) {
  if (!impl_->renderer) {
    Log::Error("Graphics: cannot save screenshot '" + path + "': no renderer");
    return false;
  }
  SDL_Surface* shot = nullptr;
  if (impl_->surface) {
    shot = impl_->surface;
  } else {
    // After present the back buffer is undefined: draw the same frame again
    // (nothing has moved since) and read it before it is shown.
    impl_->Render(*this);
    Vector2 size = outputSize();
    shot = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                          SDL_PIXELFORMAT_RGBA32);
    if (shot &&
        SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
      SDL_FreeSurface(shot);
      shot = nullptr;
    }
  }
  bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) Log::Error("Graphics: cannot save screenshot '" + path + "': " + SDL_GetError());
  if (shot && shot != impl_->surface) SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
