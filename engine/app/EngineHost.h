#pragma once
// The running engine: runtime, drawing, sound and input, wired together in
// frame order and torn down in reverse. The app and the test harness both run
// on one, so tests see the same frame the player does.
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Graphics.h"

namespace engine {

struct HostOptions {
  bool headless = true;  // off-screen software drawing, silent sound
  DrawingBackend backend = DrawingBackend::Automatic;
  int width = static_cast<int>(Graphics::kDesignWidth);
  int height = static_cast<int>(Graphics::kDesignHeight);
  std::optional<double> fixedDt;  // every frame lasts this long; else the real clock
};

class EngineHost {
 public:
  EngineHost();
  ~EngineHost();
  EngineHost(const EngineHost&) = delete;
  EngineHost& operator=(const EngineHost&) = delete;

  // False (logged) when drawing cannot start.
  bool Open(const HostOptions& options);
  // Hands SDL's pending events to input and the window (windowed only).
  // False once the player closed the window.
  bool PumpEvents();
  void Frame();

  Runtime& runtime() { return *runtime_; }
  Graphics& graphics() { return *graphics_; }
  InputSystem& input() { return *input_; }
  const HostOptions& options() const { return options_; }

 private:
  HostOptions options_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<Runtime> runtime_;
  SdlInput sdl_;
  bool audioOpen_ = false;
};

}  // namespace engine
