#pragma once
// A runtime on a manual clock with a headless Graphics drawing every frame.
// Assets come from a scratch folder holding the test's own pictures, with
// the build's fonts and data linked in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace enginetest {

// A flat coloured rectangle as an SVG document.
inline std::string SolidSvg(const std::string& fill, int width = 100, int height = 100) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\"><rect width=\"" + std::to_string(width) + "\" height=\"" +
         std::to_string(height) + "\" fill=\"" + fill + "\"/></svg>";
}

// A picture of two colours, so its rasters follow the size it is drawn at (a
// picture of one colour all over keeps one tiny raster).
inline std::string TwoColourSvg(int width = 100, int height = 100) {
  const std::string w = std::to_string(width), h = std::to_string(height);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\"><rect width=\"" + w +
         "\" height=\"" + h + "\" fill=\"#20a0f0\"/><circle cx=\"" + std::to_string(width / 2) + "\" cy=\"" +
         std::to_string(height / 2) + "\" r=\"" + std::to_string(height / 3) + "\" fill=\"#f0a020\"/></svg>";
}

class RenderTest : public ::testing::Test {
 protected:
  // One frame's time step, so Step(30) advances half a second.
  static constexpr double kDt = 1.0 / 60.0;

  void SetUp() override { Start(1334, 750); }
  // The sink goes first because its lambda writes to this fixture's logLines, and graphics goes
  // before the runtime it is attached to. The error code overload keeps a failed clean-up from
  // throwing.
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    graphics.reset();
    rt.reset();
    engine::Assets::Clear();
    engine::AssetPaths::SetRoot(previousRoot_);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void Start(int width, int height) {
    namespace fs = std::filesystem;
    previousRoot_ = engine::AssetPaths::Root();
    // The process id keeps test processes running side by side out of each other's folders. Tests
    // within one process share the name, so leftovers are removed first.
    root_ = fs::temp_directory_path() / ("sunvale-draw-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "art");
    // Linked rather than copied; remove_all later deletes the link itself and leaves its target
    // alone.
    fs::create_directory_symlink(fs::path(SUNVALE_TEST_ASSETS) / "fonts", root_ / "fonts");
    fs::create_directory_symlink(fs::path(SUNVALE_TEST_ASSETS) / "data", root_ / "data");
    engine::AssetPaths::SetRoot(root_.string());
    engine::Assets::Clear();
    WriteAsset("art/red.svg", SolidSvg("#ff0000"));
    WriteAsset("art/blue.svg", SolidSvg("#0000ff"));
    WriteAsset("art/white.svg", SolidSvg("#ffffff"));
    rt = std::make_unique<engine::Runtime>(std::make_unique<engine::ManualClock>());
    graphics = std::make_unique<engine::Graphics>();
    ASSERT_TRUE(graphics->Init({.headless = true, .width = width, .height = height}));
    graphics->Attach(*rt);
    // Added last, so lines logged during the setup above are not in logLines.
    sink_ = engine::Log::AddSink([this](engine::LogLevel, const std::string& line) { logLines.push_back(line); });
  }

  // Draws from now on with another backend (the device is made again).
  void UseBackend(engine::DrawingBackend backend) {
    engine::GraphicsOptions options;
    options.headless = true;
    options.backend = backend;
    const engine::Vector2 size = graphics->outputSize();
    options.width = static_cast<int>(size.x);
    options.height = static_cast<int>(size.y);
    ASSERT_TRUE(graphics->Init(options));
  }

  void WriteAsset(const std::string& name, const std::string& content) {
    auto path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt->Frame(kDt);
  }

  // A main camera at the origin, showing 7.5 world units vertically.
  engine::Camera& MakeCamera(engine::Color background = engine::Color::Black()) {
    engine::GameObject& g = engine::GameObject::Create("Main Camera");
    g.tag = "MainCamera";
    auto& cam = g.AddComponent<engine::Camera>();
    cam.backgroundColor = background;
    return cam;
  }

  engine::Color Pixel(engine::Vector2 p) const {
    return graphics->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  // Counts lines, not occurrences: a line holding the fragment twice adds one.
  int CountLines(const std::string& fragment) const {
    int n = 0;
    for (const auto& l : logLines) n += l.find(fragment) != std::string::npos;
    return n;
  }

  std::vector<std::string> logLines;
  // Declared before graphics, so that even without TearDown's resets graphics would be destroyed
  // first.
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::Graphics> graphics;

 private:
  std::filesystem::path root_;
  std::string previousRoot_;
  int sink_ = 0;
};

// Colours compared to 8 bits, with a little room for filtering.
inline ::testing::AssertionResult NearColor(engine::Color actual, engine::Color expected, float tolerance = 0.04f) {
  // Alpha is not compared; tests that care check it themselves. The default tolerance of 0.04 is
  // about 10 of 255 levels.
  if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
      std::fabs(actual.b - expected.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
                                       << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace enginetest
