/*
 * Sets up the drawing device, either a window with an SDL renderer or an off-screen backend, and
 * draws the running scenes with it once per frame. Init makes the backend first and then the
 * texture cache, text cache and batch that point to it; teardown goes the other way. Attach hooks
 * DrawFrame into the runtime's draw stage. Each frame fills the cameras' textures first, then
 * draws the main camera's world and the overlay passes on the output, and ends with the caches'
 * end-of-frame work before presenting. Preloaders and static queries reach the device through one
 * current instance.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullBackend.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/render/sdl/SdlSurfaceBackend.h"
#include "engine/render/software/SoftwareBackend.h"
#include "engine/render/text/TextCache.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/TextureCache.h"

namespace engine {

namespace {
// The instance that last finished Init, cleared when that instance is destroyed. Preloading and
// CurrentOutputSize must cope with null.
Graphics* gCurrent = nullptr;

// Made on first use, so a pass can be added before any Graphics exists. The list is shared by all
// instances and outlives them.
std::vector<Graphics::OverlayPass>& OverlayPasses() {
  static std::vector<Graphics::OverlayPass> passes;
  return passes;
}

// Preloading a picture also makes its texture at the size it will most
// likely be drawn (natural size on this output), so the first frame of a
// scene does not stall on rasterising, and the scene change that follows
// keeps it. The pictures a frame preloads are made together, before it draws.
bool PreloadPicture(const std::string& name) {
  const PictureSource& source = Pictures::Get(name);
  if (!source.ok) return false;
  // Without a device the picture is still loaded and the preload counts as done; only its texture
  // is left to be made when it is drawn.
  if (gCurrent && gCurrent->backend()) gCurrent->textures().QueuePreload(source);
  return true;
}

// Keeps the draw order next to the renderer so sorting need not ask for it at each comparison. The
// pointer is not owned and holds only while the registry version is unchanged.
struct DrawEntry {
  int64_t order;
  Renderer* renderer;
};

// A backend that reports failure is dropped and null returned; no other kind is tried in its
// place.
std::unique_ptr<RenderBackend> OffscreenBackend(DrawingBackend kind, int width, int height) {
  switch (kind) {
    case DrawingBackend::Sdl: {
      auto b = std::make_unique<SdlSurfaceBackend>(width, height);
      if (b->ok()) return b;
      break;
    }
    case DrawingBackend::Null: {
      auto b = std::make_unique<NullBackend>(width, height);
      if (b->ok()) return b;
      break;
    }
    default: {
      auto b = std::make_unique<SoftwareBackend>(width, height);
      if (b->ok()) return b;
      break;
    }
  }
  return nullptr;
}
}  // namespace

struct Graphics::Impl {
  GraphicsOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* windowRenderer = nullptr;
  std::unique_ptr<RenderBackend> backend;
  // Set only when Init started SDL's video itself, so the destructor does not shut down video that
  // the host program had running.
  bool ownsVideo = false;
  Runtime* runtime = nullptr;
  // Kept beside the pointer because a later runtime could be created at the same address; the id
  // tells them apart.
  uint64_t runtimeId = 0;
  int hookId = 0;

  std::unique_ptr<TextureCache> textures;
  std::unique_ptr<TextCache> text;
  GeometryBatch batch;
  // The first frame of a scene is drawn once into a backend that draws
  // nothing, to learn which rasters it needs; they are then made side by
  // side instead of one after another as the drawing reaches them.
  Handle<Scene> askedFor;
  std::unique_ptr<RenderBackend> asker;

  // World draw order of the previous frame, refreshed in place while the set
  // of renderers stays the same.
  std::vector<DrawEntry> drawList;
  // Registry version the draw list was built from. When it differs, the pointers in the list may
  // be stale and the list is rebuilt.
  uint64_t drawListVersion = 0;
  int lastDrawCalls = 0;
  int lastComposited = 0;
  long long lastCovered = 0;

  bool CreateOffscreen(int width, int height);
  void DestroyDevice();
  void MakeCaches();
  void Render(Graphics& g);
  // False when this is not a scene's first frame.
  bool MakeFirstFrameTogether(Graphics& g, Camera* camera);
  void DrawWorld(RenderContext& ctx, const Camera& camera);
  void DrawIntoTarget(Graphics& g, Camera& camera);
  RenderContext Context(Graphics& g, Vector2 outputSize);
  void SortDrawList();
};

// The caches and the batch receive a plain pointer to the backend, so this has to run again each
// time the backend is replaced.
void Graphics::Impl::MakeCaches() {
  textures = std::make_unique<TextureCache>(backend.get());
  text = std::make_unique<TextCache>(backend.get());
  batch.SetBackend(backend.get());
}

bool Graphics::Impl::CreateOffscreen(int width, int height) {
  backend = OffscreenBackend(options.backend, width, height);
  return backend != nullptr;
}

// Copes with a device that is only partly built, or not at all, which is why Init can call it both
// at its start and after a failure.
void Graphics::Impl::DestroyDevice() {
  batch.SetBackend(nullptr);
  asker.reset();
  // Textures belong to the renderer: release them first.
  text.reset();
  textures.reset();
  backend.reset();
  // The window's backend was built on this renderer, so it goes first, then the renderer, then the
  // window it draws to.
  if (windowRenderer) SDL_DestroyRenderer(windowRenderer);
  windowRenderer = nullptr;
  if (window) SDL_DestroyWindow(window);
  window = nullptr;
}

Graphics::Graphics() : impl_(std::make_unique<Impl>()) {}

Graphics::~Graphics() {
  // The stored runtime may already be gone. Its address is compared with the current one before it
  // is touched, and the id is read only if they match.
  if (impl_->runtime && Runtime::TryCurrent() == impl_->runtime && impl_->runtime->id() == impl_->runtimeId)
    impl_->runtime->RemoveHook(impl_->hookId);
  impl_->DestroyDevice();
  if (impl_->ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (gCurrent == this) gCurrent = nullptr;
}

// Can be called again: the earlier device is released first. It returns false, with the reason
// logged, when no device could be made, and gCurrent changes only on success.
bool Graphics::Init(const GraphicsOptions& options) {
  impl_->DestroyDevice();
  impl_->options = options;
  if (options.headless) {
    if (!impl_->CreateOffscreen(options.width, options.height)) {
      Log::Error(std::string("Graphics: cannot create the off-screen renderer: ") + SDL_GetError());
      impl_->DestroyDevice();
      return false;
    }
  } else {
    // Video that is already running is used as it is and not marked as ours.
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
    impl_->windowRenderer = SDL_CreateRenderer(impl_->window, -1, flags);
    if (!impl_->windowRenderer) {
      // A machine without an accelerated renderer still gets a window, drawn by SDL's software
      // renderer; Init gives up only if that fails too.
      Log::Warning(std::string("Graphics: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
      impl_->windowRenderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl_->windowRenderer) {
      Log::Error(std::string("Graphics: cannot create a renderer: ") + SDL_GetError());
      impl_->DestroyDevice();
      return false;
    }
    impl_->backend = std::make_unique<SdlBackend>(impl_->windowRenderer);
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->backend->renderer(), &info) == 0) {
    const char* how = !options.headless                         ? ""
                      : options.backend == DrawingBackend::Sdl  ? " (SDL, off-screen)"
                      : options.backend == DrawingBackend::Null ? " (drawing nothing)"
                                                                : " (our own, off-screen)";
    Log::Info(std::string("Graphics: renderer ") + info.name + how);
  }
  impl_->MakeCaches();
  gCurrent = this;
  Assets::AddPreloader(".svg", PreloadPicture);
  Assets::AddPreloader(".png", PreloadPicture);
  return true;
}

// Attaching again moves the hook, so one instance never draws twice per frame. The hook captures
// this object, which is why the destructor removes it.
void Graphics::Attach(Runtime& runtime) {
  if (impl_->runtime && Runtime::TryCurrent() == impl_->runtime && impl_->runtime->id() == impl_->runtimeId)
    impl_->runtime->RemoveHook(impl_->hookId);
  impl_->runtime = &runtime;
  impl_->runtimeId = runtime.id();
  impl_->hookId = runtime.AddHook(FrameStage::Draw, [this] { DrawFrame(); });
}

void Graphics::AddOverlayPass(OverlayPass pass) {
  auto& passes = OverlayPasses();
  // Null and repeated passes are ignored. Passes run in the order they were added, so later ones
  // draw on top.
  if (pass && std::find(passes.begin(), passes.end(), pass) == passes.end()) passes.push_back(pass);
}

Graphics* Graphics::Current() { return gCurrent; }
SDL_Renderer* Graphics::renderer() const { return impl_->backend ? impl_->backend->renderer() : nullptr; }
RenderBackend* Graphics::backend() const { return impl_->backend.get(); }
SDL_Window* Graphics::window() const { return impl_->window; }
bool Graphics::headless() const { return impl_->options.headless; }
// The caches exist only after a successful Init, so this and text() must not be called before it.
TextureCache& Graphics::textures() { return *impl_->textures; }
TextCache& Graphics::text() { return *impl_->text; }
int Graphics::lastDrawCalls() const { return impl_->lastDrawCalls; }
int Graphics::lastComposited() const { return impl_->lastComposited; }
long long Graphics::lastCoveredPixels() const { return impl_->lastCovered; }

// A window's size is asked from its renderer in pixels, which on a high-density display can exceed
// the size in the options. The options are used off-screen, or when the renderer gives no size.
Vector2 Graphics::outputSize() const {
  if (impl_->window) {
    int w = 0, h = 0;
    if (impl_->windowRenderer) SDL_GetRendererOutputSize(impl_->windowRenderer, &w, &h);
    if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
  }
  return {static_cast<float>(impl_->options.width), static_cast<float>(impl_->options.height)};
}

Vector2 Graphics::CurrentOutputSize() {
  return gCurrent ? gCurrent->outputSize() : Vector2{kDesignWidth, kDesignHeight};
}

void Graphics::Resize(int width, int height) {
  // At least one pixel each way, so neither a surface nor a scale is ever built from zero.
  width = std::max(width, 1);
  height = std::max(height, 1);
  impl_->options.width = width;
  impl_->options.height = height;
  if (impl_->options.headless) {
    // An off-screen output is bound to its size: make it and its textures again.
    impl_->DestroyDevice();
    // If this fails there is no backend and no caches. Render, DrawFrame and the pixel readers
    // check for the missing backend and do nothing.
    if (!impl_->CreateOffscreen(width, height)) {
      Log::Error(std::string("Graphics: cannot resize the off-screen renderer: ") + SDL_GetError());
      return;
    }
    impl_->MakeCaches();
    return;
  }
  if (impl_->window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(impl_->window, &w, &h);
    // The window is touched only when its size really differs. Nothing else needs updating, as
    // outputSize asks the renderer each time.
    if (w != width || h != height) SDL_SetWindowSize(impl_->window, width, height);
  }
}

float Graphics::designScale() const {
  Vector2 out = outputSize();
  return std::max(std::min(out.x / kDesignWidth, out.y / kDesignHeight), 1e-4f);
}

// The output measured in design units. One side matches the design size and the other is equal or
// longer: at ratios 2 and 1.5 the width is 2 / 1.5, about 1.33 design widths.
Vector2 Graphics::canvasSize() const { return outputSize() / designScale(); }

Vector2 Graphics::ScreenToDesign(Vector2 pixels) const { return pixels / designScale(); }

Vector2 Graphics::DesignToScreen(Vector2 design) const { return design * designScale(); }

void Graphics::Impl::SortDrawList() {
  // Insertion sort: last frame's order is almost always still right, so
  // this is one pass; creation index breaks ties, so it is also stable.
  for (size_t i = 1; i < drawList.size(); ++i) {
    DrawEntry e = drawList[i];
    size_t j = i;
    // Strictly greater, so entries of equal order never pass each other. For 1, 3, 2 only the 3
    // shifts right before 2 is put in its place.
    while (j > 0 && drawList[j - 1].order > e.order) {
      drawList[j] = drawList[j - 1];
      --j;
    }
    drawList[j] = e;
  }
}

void Graphics::Impl::DrawWorld(RenderContext& ctx, const Camera& camera) {
  // A renderer was added or removed, so the list is built anew and sorted in full, as last frame's
  // order is no help. Otherwise only the orders are refreshed.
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
    // Inactive and dying renderers stay in the list and are skipped here, so switching one off
    // does not force a rebuild by itself.
    if (!r->attached() || r->gameObject().pendingDestroy() || !r->isActiveAndEnabled()) continue;
    if (!r->gameObject().scene().isLoaded() || !camera.Draws(r->gameObject().layer)) continue;
    r->Draw(ctx);
  }
  // Geometry still gathered belongs to the present target and must be out before the caller
  // switches to another.
  ctx.batch->Flush();
}

// Leaves worldToScreen and cameraTarget for the caller to set. The backend and batch are the real
// ones unless the caller replaces them, as the asking pass does.
RenderContext Graphics::Impl::Context(Graphics& g, Vector2 outputSize) {
  RenderContext ctx;
  ctx.backend = backend.get();
  ctx.batch = &batch;
  ctx.textures = textures.get();
  ctx.text = text.get();
  ctx.outputSize = outputSize;
  ctx.designScale = g.designScale();
  return ctx;
}

void Graphics::Impl::DrawIntoTarget(Graphics& g, Camera& camera) {
  RenderTexture* target = camera.targetTexture.get();
  if (!backend || !target) return;
  SDL_Texture* texture = textures->Target(target->pictureName(), target->width(), target->height()).texture;
  if (!texture) return;
  // Geometry gathered so far was meant for the old target, so it is drawn before the switch. The
  // old target is put back at the end, which lets RenderCamera be called in the middle of other
  // drawing.
  batch.Flush();
  SDL_Texture* previous = backend->target();
  backend->SetTarget(texture);
  const Color bg = camera.backgroundColor;
  // The background's own alpha is kept here, so a camera texture can be see-through; the output is
  // cleared with alpha 255.
  backend->Clear({bg.R8(), bg.G8(), bg.B8(), bg.A8()});
  RenderContext ctx = Context(g, target->size());
  ctx.cameraTarget = true;
  ctx.worldToScreen = camera.worldToScreenMatrix(ctx.outputSize);
  DrawWorld(ctx, camera);
  backend->SetTarget(previous);
}

void Graphics::RenderCamera(Camera& camera) { impl_->DrawIntoTarget(*this, camera); }

bool Graphics::Impl::MakeFirstFrameTogether(Graphics& g, Camera* camera) {
  Runtime* rt = Runtime::TryCurrent();
  Scene* active = rt ? rt->scenes().active : nullptr;
  // Only the last scene asked for is remembered, so each change of the active scene asks once,
  // including a return to an earlier scene.
  if (!active || askedFor.get() == active) return false;
  askedFor = Handle<Scene>(*active);
  if (!asker) asker = std::make_unique<NullBackend>(1, 1);
  // A separate batch on the empty backend keeps this pass out of the real batch's record of the
  // frame. The texture and text caches remain the real ones, since they must see the requests.
  GeometryBatch quiet(asker.get());
  RenderContext ctx = Context(g, g.outputSize());
  ctx.backend = asker.get();
  ctx.batch = &quiet;
  textures->BeginAsking();
  for (Camera* c : Camera::all()) {
    RenderTexture* target = c->targetTexture.get();
    // The same conditions as in Render, so the pictures asked for are those the real pass will
    // draw.
    if (!target || !c->attached() || c->gameObject().pendingDestroy() || !c->isActiveAndEnabled() ||
        !c->gameObject().scene().isLoaded())
      continue;
    RenderContext into = Context(g, target->size());
    into.backend = asker.get();
    into.batch = &quiet;
    into.cameraTarget = true;
    into.worldToScreen = c->worldToScreenMatrix(into.outputSize);
    DrawWorld(into, *c);
  }
  if (camera && !camera->targetTexture) {
    ctx.worldToScreen = camera->worldToScreenMatrix(ctx.outputSize);
    DrawWorld(ctx, *camera);
  }
  // Overlay passes and each renderer's Draw therefore run twice in a scene's first frame, once
  // here and once for real.
  for (OverlayPass pass : OverlayPasses()) {
    pass(ctx);
    quiet.Flush();
  }
  quiet.Flush();
  // Asking ends first and yields the requests collected since BeginAsking, which are then made as
  // one group before Render draws.
  textures->MakeTogether(textures->EndAsking());
  return true;
}

void Graphics::Impl::Render(Graphics& g) {
  if (!backend) return;
  Camera* camera = Camera::main();
  // A scene's first frame makes its preloads with what it asks for.
  if (!MakeFirstFrameTogether(g, camera)) textures->RunQueuedPreloads();
  backend->ResetStats();
  // Null for the other backends, which then report zero composited drawings.
  auto* software = dynamic_cast<SoftwareBackend*>(backend.get());
  if (software) software->ResetCounts();
  // Camera textures are filled before the output is drawn, so pictures that show them in the world
  // get this frame's content.
  for (Camera* c : Camera::all())
    if (c->targetTexture && c->attached() && !c->gameObject().pendingDestroy() && c->isActiveAndEnabled() &&
        c->gameObject().scene().isLoaded())
      DrawIntoTarget(g, *c);
  Color bg = camera ? camera->backgroundColor : Color::Black();
  backend->SetTarget(nullptr);
  const Vector2 out = g.outputSize();
  // The clear goes through the batch rather than straight to the backend, so it takes its place in
  // order with the drawings that follow.
  batch.HoldClear({bg.R8(), bg.G8(), bg.B8(), 255}, static_cast<int>(out.x), static_cast<int>(out.y));

  RenderContext ctx = Context(g, g.outputSize());
  // A main camera with a target texture was already drawn into it above, and the output then shows
  // only the background and the overlays.
  if (camera && !camera->targetTexture) {
    ctx.worldToScreen = camera->worldToScreenMatrix(ctx.outputSize);
    DrawWorld(ctx, *camera);
  }
  for (OverlayPass pass : OverlayPasses()) {
    pass(ctx);
    batch.Flush();
  }
  batch.Flush();
  // The texture cache decides whether a scene has gone, and the text cache is told, so this order
  // matters.
  const bool sceneGone = textures->EndFrame();
  text->EndFrame(sceneGone);
  // What the scene held (pictures, text, fonts) goes back to the system.
  if (sceneGone) Heap::Trim();
  // Read after the last flush, so the counts include everything drawn this frame.
  lastDrawCalls = backend->drawCalls();
  lastCovered = backend->coveredPixels();
  lastComposited = software ? software->ownDrawings() : 0;
}

// Presenting is kept out of Render so that SaveScreenshot can draw a frame and read it before it
// is shown.
void Graphics::DrawFrame() {
  impl_->Render(*this);
  if (impl_->backend) impl_->backend->Present();
}

// Positions outside the output, a missing device and a failed read all give the clear colour.
// Bytes are scaled to 0..1, so 51 becomes 0.2.
Color Graphics::ReadPixel(int x, int y) const {
  const Vector2 size = outputSize();
  if (!impl_->backend || x < 0 || y < 0 || x >= static_cast<int>(size.x) || y >= static_cast<int>(size.y))
    return Color::Clear();
  uint8_t c[4] = {0, 0, 0, 0};
  if (!impl_->backend->ReadPixels({x, y, 1, 1}, c, 4)) return Color::Clear();
  return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, c[3] / 255.0f};
}

bool Graphics::SaveScreenshot(const std::string& path) {
  if (!impl_->backend) {
    Log::Error("Graphics: cannot save screenshot '" + path + "': no renderer");
    return false;
  }
  // After present a window's back buffer is undefined: draw the same frame
  // again (nothing has moved since) and read it before it is shown.
  if (impl_->window) impl_->Render(*this);
  const Vector2 size = outputSize();
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  // Stops at the first step that fails: without a surface nothing is read, and without pixels no
  // file is written. IMG_SavePNG returns 0 on success.
  bool ok = shot && impl_->backend->ReadPixels({0, 0, w, h}, shot->pixels, shot->pitch) &&
            IMG_SavePNG(shot.get(), path.c_str()) == 0;
  if (!ok) Log::Error("Graphics: cannot save screenshot '" + path + "': " + SDL_GetError());
  return ok;
}

}  // namespace engine
