#pragma once
// The engine headless, for scene tests: off-screen drawing, silent sound and
// the input system on a fixed 1/60 s step with a fixed seed, so every run is
// the same. Input goes through the automation script's own commands, so a
// test's Tap is exactly a script's tap.
//
//   game::RegisterScenes();
//   engine::TestHarness h;
//   ASSERT_TRUE(h.LoadScene("Menu"));
//   ASSERT_TRUE(h.Tap("Orrin"));
//   EXPECT_TRUE(h.RunUntil([] { return
//   engine::SceneManager::GetActiveScene().name() == "Hub"; }, 5));
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Script.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"
#include "engine/render/Graphics.h"

namespace engine {

class EngineHost;
class Runtime;

struct HarnessOptions {
  double fixedDt = 1.0 / 60.0;
  uint64_t seed = 1;
  int width = 1334;  // off-screen (or window) size in pixels
  int height = 750;
  // How headless frames are drawn (benchmarks pick SDL's software renderer
  // or no drawing at all).
  DrawingBackend backend = DrawingBackend::Automatic;
  // A real window drawn through SDL's renderer instead of an off-screen
  // output (benchmarks of the players' path, under a virtual display).
  bool window = false;
  std::string assetRoot;  // empty: keep the current root
  std::string dataDir;    // empty: a fresh temporary folder, removed afterwards
  std::string locale = "en";
  std::string settingsFile;  // empty: data/settings.json under the asset root
};

class TestHarness {
 public:
  explicit TestHarness(HarnessOptions options = {});
  ~TestHarness();
  TestHarness(const TestHarness&) = delete;
  TestHarness& operator=(const TestHarness&) = delete;

  // Loads a registered scene and runs until it is active; false on timeout.
  bool LoadScene(const std::string& name, double timeoutSeconds = 10);
  void Step(int frames = 1);
  void RunSeconds(double seconds);
  // Steps until `done` holds (checked before every frame); false on timeout.
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds);

  // Input at design pixels or on a named object's centre. Each returns false
  // (with lastError()) when the object cannot be found.
  bool Tap(Vector2 design);
  bool Tap(std::string_view objectName);
  bool Press(Vector2 design);
  bool Move(Vector2 design);
  bool Release(Vector2 design);
  bool Drag(Vector2 from, Vector2 to, double seconds);
  bool Drag(std::string_view from, std::string_view to, double seconds);
  bool Key(engine::Key key);
  // Runs any script lines, as the --script runner would.
  bool RunScript(std::string_view script);
  const std::string& lastError() const { return lastError_; }

  // Every log line since the harness started, with its "[info] " prefix.
  const std::vector<std::string>& log() const { return *log_; }
  bool HasLog(std::string_view text) const;
  void ClearLog() { log_->clear(); }

  bool Screenshot(const std::string& path);
  const std::string& dataDir() const { return dataDir_; }
  Runtime& runtime();
  EngineHost& host() { return *host_; }

 private:
  bool Run(std::vector<ScriptCommand> commands);
  // One pointer command (tap, press, move or release) at a point or an object.
  bool Pointer(ScriptCommand::Kind kind, ScriptPoint at);

  HarnessOptions options_;
  std::unique_ptr<EngineHost> host_;
  std::shared_ptr<std::vector<std::string>> log_;
  int sinkId_ = 0;
  std::string dataDir_;
  bool ownsDataDir_ = false;
  std::string lastError_;
};

}  // namespace engine
