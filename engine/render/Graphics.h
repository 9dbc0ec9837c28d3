#pragma once
// The drawing device: a window drawn through SDL's renderer, or, headless,
// an off-screen output drawn by our own software backend. It draws the loaded
// scenes once per frame (the world by sorting layer and order, then the
// overlay passes, such as UI canvases) as the Draw stage of the runtime.
#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Camera;
class RenderBackend;
class Runtime;
struct RenderContext;
class TextureCache;
class TextCache;

// How frames are drawn. Automatic: SDL's renderer in a window, our own
// software backend headless. Sdl headless is SDL's software renderer on an
// off-screen surface; Null draws nothing (benchmarks of the CPU's share).
enum class DrawingBackend { Automatic, Software, Sdl, Null };

struct GraphicsOptions {
  bool headless = false;
  DrawingBackend backend = DrawingBackend::Automatic;
  int width = 1334;  // window (or off-screen surface) size in pixels
  int height = 750;
  std::string title = "Sunvale";
  bool vsync = true;
};

class Graphics {
 public:
  // The design resolution every layout is made for, and world scale.
  static constexpr float kDesignWidth = 1334;
  static constexpr float kDesignHeight = 750;
  static constexpr float kPixelsPerUnit = 100;

  Graphics();
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics& operator=(const Graphics&) = delete;

  // Opens the window or the off-screen target; false (logged) on failure.
  bool Init(const GraphicsOptions& options);
  // Joins the runtime's Draw stage; detached again in the destructor.
  void Attach(Runtime& runtime);

  static Graphics* Current();

  // Drawn after the world, in the order added, over the whole output (the UI
  // layer adds its canvases). Adding one twice adds it once.
  using OverlayPass = void (*)(RenderContext& context);
  static void AddOverlayPass(OverlayPass pass);

  SDL_Renderer* renderer() const;
  RenderBackend* backend() const;
  SDL_Window* window() const;
  bool headless() const;
  // Output size in pixels (window drawable size, or the off-screen size).
  Vector2 outputSize() const;
  // Called when the window changes size.
  void Resize(int width, int height);

  // Draws every loaded scene and presents. Cameras with a target texture
  // draw into it first; the main camera draws the screen unless it has one.
  void DrawFrame();
  // Draws the world as `camera` sees it into its target texture now.
  void RenderCamera(Camera& camera);
  // Writes what the last frame showed as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);

  // Converts between window pixels and UI design coordinates (1334 x 750
  // scaled to fit the window; origin top-left, y down).
  Vector2 ScreenToDesign(Vector2 pixels) const;
  Vector2 DesignToScreen(Vector2 design) const;

  // Output pixels per design pixel: min(width / 1334, height / 750).
  float designScale() const;
  // The whole output in design pixels (at least 1334 x 750; one side longer
  // when the window's aspect differs).
  Vector2 canvasSize() const;
  // Output size of the current Graphics, or the design size without one.
  static Vector2 CurrentOutputSize();

  TextureCache& textures();
  TextCache& text();

  // Colour of one output pixel of the frame drawn last (headless), or of the
  // frame being drawn; tests read what was drawn with it.
  Color ReadPixel(int x, int y) const;
  // Calls the last frame handed to the backend.
  int lastDrawCalls() const;
  // Of those, drawings our own software backend made itself (headless only).
  int lastComposited() const;
  // Pixels the last frame's drawings covered, camera targets included
  // (counted by the software backend; 0 elsewhere).
  long long lastCoveredPixels() const;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
