/*
 * Sets up the process-wide engine state (log sink, asset root, settings, device, random seed),
 * opens an EngineHost on it, and steps that host frame by frame for a test. Time moves through
 * Step, which RunSeconds, RunUntil, LoadScene and Run all end up calling. The input methods build
 * ScriptCommands by hand and RunScript parses them from text, but both go to Run, which drives a
 * ScriptRunner to its end. Failures come back as false with the reason in lastError_, except that
 * a plain RunUntil timeout leaves that text untouched. The destructor closes the host before it
 * undoes the shared state.
 */
#include "engine/app/TestHarness.h"

#include <filesystem>
#include <stdexcept>

#include "engine/app/App.h"
#include "engine/app/EngineHost.h"
#include "engine/app/ScriptRunner.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

// A folder nobody else has: creating it fails when another harness, in this
// process or another, made it first.
std::string FreshDataDir() {
  namespace fs = std::filesystem;
  // Shared by every harness in the process, so a later call goes on from the last number used
  // instead of retrying the old ones.
  static int counter = 0;
  fs::path base = fs::temp_directory_path() / "sunvale-tests";
  std::error_code ec;
  fs::create_directories(base, ec);
  for (int tries = 0; tries < 100000; ++tries) {
    fs::path dir = base / ("data-" + std::to_string(++counter));
    // create_directory returns true just when it made the folder itself. An existing data-1 gives
    // false without an error and the loop moves on to data-2. A real error also gives false, so an
    // unwritable place ends in the throw below once the tries run out.
    if (fs::create_directory(dir, ec)) return dir.string();
  }
  throw std::runtime_error("TestHarness: cannot make a data folder under " + base.string());
}

ScriptCommand Command(ScriptCommand::Kind kind) {
  ScriptCommand c;
  c.kind = kind;
  return c;
}

ScriptPoint At(Vector2 design) { return ScriptPoint{design, {}}; }
ScriptPoint At(std::string_view name) { return ScriptPoint{std::nullopt, std::string(name)}; }

}  // namespace

// The order matters: the sink comes first so that setup messages are captured, the root is set
// before the settings path is resolved against it, and Device::Reset() runs before the data folder
// and locale are set. The host opens last, on top of all of this.
TestHarness::TestHarness(HarnessOptions options)
    : options_(std::move(options)), log_(std::make_shared<std::vector<std::string>>()) {
  // The lambda holds its own shared_ptr to the vector, so the lines outlive any sink call, and
  // ClearLog() empties the same vector that the sink writes to.
  sinkId_ = Log::AddSink([log = log_](LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warning] " : "[info] ";
    log->push_back(prefix + text);
  });
  if (!options_.assetRoot.empty()) AssetPaths::SetRoot(options_.assetRoot);
  Assets::Clear();  // nothing cached from another root or another test
  Settings::SetPath(options_.settingsFile.empty() ? AssetPaths::Resolve("data/settings.json") : options_.settingsFile);
  Device::Reset();
  // Remembered because the destructor deletes the folder just when the harness made it; a folder
  // passed in by the caller is left in place.
  ownsDataDir_ = options_.dataDir.empty();
  dataDir_ = ownsDataDir_ ? FreshDataDir() : options_.dataDir;
  Device::SetDataFolder(dataDir_);
  Device::SetLocale(options_.locale);
  Random::InitState(options_.seed);
  App::SetDevKeys(true);  // headless, as the app's headless runs

  host_ = std::make_unique<EngineHost>();
  HostOptions host;
  host.headless = !options_.window;
  host.backend = options_.backend;
  host.width = options_.width;
  host.height = options_.height;
  host.fixedDt = options_.fixedDt;
  if (!host_->Open(host)) throw std::runtime_error("TestHarness: the engine did not start");
}

TestHarness::~TestHarness() {
  // The host goes first, while the sink is still attached and the data folder still exists, so
  // whatever it logs or writes while closing has somewhere to go.
  host_.reset();
  Log::RemoveSink(sinkId_);
  Device::Reset();
  App::SetDevKeys(false);
  if (ownsDataDir_) {
    // With an error_code, remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }
}

Runtime& TestHarness::runtime() { return host_->runtime(); }

void TestHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    // A window's events are taken as they come (a closed window is ignored).
    if (options_.window) host_->PumpEvents();
    host_->Frame();
  }
}

void TestHarness::RunSeconds(double seconds) {
  // Rounds to the nearest whole frame: at 1/60 s, 0.03 s is 1.8 frames and runs 2, while 0.02 s is
  // 1.2 frames and runs 1. A negative length is clamped to no frames.
  int frames = static_cast<int>(seconds / options_.fixedDt + 0.5);
  Step(std::max(frames, 0));
}

bool TestHarness::RunUntil(const std::function<bool()>& done, double timeoutSeconds) {
  double deadline = Time::realtimeAsDouble + timeoutSeconds;
  while (!done()) {
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0. The small tolerance keeps rounding in the clock from adding one more frame at
    // the deadline.
    if (Time::realtimeAsDouble + 1e-9 >= deadline) return false;
    Step();
  }
  return true;
}

bool TestHarness::LoadScene(const std::string& name, double timeoutSeconds) {
  // An unregistered name fails at once, without running frames until the timeout.
  if (!SceneRegistry::Instance().Contains(name)) {
    lastError_ = "unknown scene '" + name + "'";
    return false;
  }
  SceneManager::LoadScene(name);
  bool loaded = RunUntil(
      [&] {
        // There may be no active scene between frames, hence the null test before the name is
        // compared.
        Scene* s = runtime().scenes().active;
        return s && s->name() == name;
      },
      timeoutSeconds);
  if (!loaded) lastError_ = "scene '" + name + "' did not become active";
  return loaded;
}

bool TestHarness::Run(std::vector<ScriptCommand> commands) {
  // A new runner for each call means that expect-log sees just the lines logged since this call
  // began, while HasLog searches everything kept since the harness started or was last cleared.
  ScriptRunner runner(std::move(commands));
  while (runner.Tick() == ScriptRunner::Status::Running) Step();
  if (runner.status() == ScriptRunner::Status::Failed) {
    const ScriptError& e = runner.failure();
    lastError_ = e.line > 0 ? e.Format() : e.message;
    return false;
  }
  return true;
}

bool TestHarness::Pointer(ScriptCommand::Kind kind, ScriptPoint at) {
  ScriptCommand c = Command(kind);
  c.at = std::move(at);
  return Run({c});
}

bool TestHarness::Tap(Vector2 design) { return Pointer(ScriptCommand::Kind::Tap, At(design)); }
bool TestHarness::Tap(std::string_view objectName) { return Pointer(ScriptCommand::Kind::Tap, At(objectName)); }
bool TestHarness::Press(Vector2 design) { return Pointer(ScriptCommand::Kind::Press, At(design)); }
bool TestHarness::Move(Vector2 design) { return Pointer(ScriptCommand::Kind::Move, At(design)); }
bool TestHarness::Release(Vector2 design) { return Pointer(ScriptCommand::Kind::Release, At(design)); }

bool TestHarness::Drag(Vector2 from, Vector2 to, double seconds) {
  ScriptCommand c = Command(ScriptCommand::Kind::Drag);
  c.at = At(from);
  c.to = At(to);
  c.seconds = seconds;
  return Run({c});
}

bool TestHarness::Drag(std::string_view from, std::string_view to, double seconds) {
  ScriptCommand c = Command(ScriptCommand::Kind::Drag);
  c.at = At(from);
  c.to = At(to);
  c.seconds = seconds;
  return Run({c});
}

bool TestHarness::Key(engine::Key key) {
  ScriptCommand c = Command(ScriptCommand::Kind::Key);
  c.key = key;
  return Run({c});
}

bool TestHarness::RunScript(std::string_view script) {
  ParsedScript parsed = ParseScript(script);
  // Nothing runs when any line is bad, and the first error alone is reported.
  if (!parsed.ok()) {
    lastError_ = parsed.errors.front().Format();
    return false;
  }
  return Run(std::move(parsed.commands));
}

// Matches a substring of the prefixed line, so "[error]" finds any error.
bool TestHarness::HasLog(std::string_view text) const {
  for (const auto& line : *log_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

bool TestHarness::Screenshot(const std::string& path) {
  ScriptCommand c = Command(ScriptCommand::Kind::Screenshot);
  c.text = path;
  return Run({c});
}

}  // namespace engine
