#include "engine/app/EngineHost.h"

#include <SDL.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Heap.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Renderer.h"

namespace engine {

EngineHost::EngineHost() = default;

// Sound stops while its sources still exist; the scenes go while drawing and
// input are still there for their OnDestroy.
EngineHost::~EngineHost() {
  if (audioOpen_) AudioDevice::Close();
  runtime_.reset();
  input_.reset();
  graphics_.reset();
  Assets::Clear();  // fonts and pictures stay cached until the engine goes
}

bool EngineHost::Open(const HostOptions& options) {
  options_ = options;
  Heap::ReturnLargeBlocks();
  SdlInput::ConfigureHints();
  std::unique_ptr<Clock> clock;
  if (options.fixedDt)
    clock = std::make_unique<ManualClock>();
  else
    clock = std::make_unique<SteadyClock>();
  runtime_ = std::make_unique<Runtime>(std::move(clock));
  SceneManager::SetPreloader([](const std::string& name) { Assets::Preload(name); });
  input_ = std::make_unique<InputSystem>();
  input_->Attach(*runtime_);
  PhysicsSystem::Install(*runtime_);
  AnimationSystem::Install(*runtime_);
  // A collider is touched in the order its object's picture is drawn.
  Collider2D::SetHitOrderRule([](const Collider2D& c) -> std::optional<int64_t> {
    if (auto* r = c.gameObject().GetComponent<Renderer>()) return r->drawOrder();
    return std::nullopt;
  });
  graphics_ = std::make_unique<Graphics>();
  GraphicsOptions g;
  g.headless = options.headless;
  g.backend = options.backend;
  g.width = options.width;
  g.height = options.height;
  if (!graphics_->Init(g)) return false;
  graphics_->Attach(*runtime_);
  AudioDevice::Open(*runtime_, options.headless);
  audioOpen_ = true;
  return true;
}

bool EngineHost::PumpEvents() {
  if (options_.headless) return true;
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      graphics_->Resize(e.window.data1, e.window.data2);
    sdl_.Translate(e, *input_);
  }
  return open;
}

void EngineHost::Frame() { runtime_->Frame(options_.fixedDt); }

}  // namespace engine
