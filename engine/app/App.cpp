/*
 * Turns a command line into a running game and then into an exit code. Run parses the arguments,
 * builds an App and, if Start returns no code, calls Step until it returns false. Start works in a
 * fixed order, since later steps use the log file, asset root and open host of earlier ones; Step
 * handles window events, then the script, then one frame. Once frames run, endings go through
 * Finish. The current app and the two development switches are process-wide state.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/app/EngineHost.h"
#include "engine/app/FramePacer.h"
#include "engine/app/ScriptRunner.h"
#include "engine/assets/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/FolderCheck.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

App* current = nullptr;

bool& SkipSplashRef() {
  static bool skip = false;
  return skip;
}

bool& DevKeysRef() {
  static bool on = false;
  return on;
}

void PrintError(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

// SDL's string belongs to the caller, so it is copied before SDL_free. Without one, argv[0] is
// resolved against the working directory: a bare "game" run in /opt/x gives /opt/x.
std::string ExecutableDir(int argc, char** argv) {
  if (char* base = SDL_GetBasePath()) {
    std::string dir = base;
    SDL_free(base);
    return dir;
  }
  std::error_code ec;
  if (argc > 0) return std::filesystem::absolute(argv[0], ec).parent_path().string();
  return ".";
}

// A requested name that is not registered is an error, with no fallback to kStartScenes. An empty
// result means failure, and error then says why.
std::string ChooseStartScene(const std::string& requested, std::string& error) {
  const auto& registry = SceneRegistry::Instance();
  if (!requested.empty()) {
    if (registry.Contains(requested)) return requested;
    error = "unknown scene '" + requested + "'";
  } else {
    for (std::string_view name : App::kStartScenes)
      if (registry.Contains(std::string(name))) return std::string(name);
    error = "no start scene is registered (looked for Boot and Demo)";
  }
  std::string known;
  for (const auto& name : registry.Names()) known += (known.empty() ? "" : ", ") + name;
  error += "; registered scenes: " + (known.empty() ? std::string("none") : known);
  return {};
}

}  // namespace

int App::Run(int argc, char** argv, const std::function<void()>& registerScenes) {
  return Run(argc, argv, registerScenes, ExecutableDir(argc, argv));
}

int App::Run(int argc, char** argv, const std::function<void()>& registerScenes, const std::string& executableDir) {
  std::string program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "sunvale";
  CommandLineResult parsed = ParseCommandLine(argc, argv);
  if (!parsed.ok()) {
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), Usage(program).c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(Usage(program).c_str(), stdout);
    return 0;
  }
  int code = 0;
  {
    // The inner scope destroys the app, and with it the host's sound and drawing, before SDL_Quit
    // runs.
    App app(parsed.options);
    if (auto failed = app.Start(registerScenes, executableDir))
      code = *failed;
    else {
      // A window is paced to the display at most; headless runs go flat out.
      FramePacer pacer;
      const bool paced = !parsed.options.headless;
      while (app.Step())
        if (paced) pacer.Wait();
      code = app.exitCode();
    }
  }
  SDL_Quit();  // the process is ending: let SDL release what its subsystems hold
  return code;
}

App::App(AppOptions options) : options_(std::move(options)) {
  if (current) Log::Warning("App: a second app replaces the current one");
  current = this;
}

App::~App() {
  script_.reset();
  host_.reset();
  // Closed after the host is gone, so anything logged during its teardown still reaches the file.
  if (logFileOpen_) Log::CloseFile();
  // An older app that dies after a newer one took over must not clear the newer one's pointer.
  if (current == this) current = nullptr;
  SetSkipSplash(false);
  SetDevKeys(false);
}

App* App::Current() { return current; }

void App::Quit(int exitCode) {
  if (current) current->Finish(exitCode);
}

bool App::skipSplash() { return SkipSplashRef(); }

void App::SetSkipSplash(bool skip) { SkipSplashRef() = skip; }

bool App::devKeys() { return DevKeysRef(); }

void App::SetDevKeys(bool on) { DevKeysRef() = on; }

void App::Finish(int code) {
  // The first code wins: if game code calls Quit(3) during the last frame allowed by --frames, the
  // Finish(0) that follows in Step changes nothing.
  if (done_) return;
  done_ = true;
  exitCode_ = code;
}

std::optional<int> App::Start(const std::function<void()>& registerScenes, const std::string& executableDir) {
  namespace fs = std::filesystem;
  const AppOptions& o = options_;
  // Opened first, so that what the later steps log is written to the file too.
  if (!o.logFile.empty()) {
    std::error_code ec;
    fs::remove(o.logFile, ec);  // one run per log file
    if (!Log::OpenFile(o.logFile)) {
      PrintError("cannot open the log file " + o.logFile);
      return 1;
    }
    logFileOpen_ = true;
  }
  if (!o.scriptFile.empty()) {
    // Syntax errors end the run before the game starts.
    ParsedScript parsed = LoadScript(o.scriptFile);
    if (!parsed.ok()) {
      for (const ScriptError& e : parsed.errors) PrintError(e.Format());
      return 1;
    }
    script_ = std::make_unique<ScriptRunner>(std::move(parsed.commands));
  }

  std::string root = AssetPaths::FindRootNear(executableDir);
  if (root.empty()) {
    PrintError("cannot find the assets folder near " + executableDir +
               " (looked for assets/ and ../share/sunvale/assets/)");
    return 1;
  }
  AssetPaths::SetRoot(root);
  if (!o.settingsFile.empty() && !fs::is_regular_file(o.settingsFile)) {
    PrintError("cannot find the settings file " + o.settingsFile);
    return 1;
  }
  // The shipped settings are looked up through AssetPaths, whose root was set just above; a path
  // given by the user is used as it stands.
  Settings::SetPath(o.settingsFile.empty() ? AssetPaths::Resolve("data/settings.json") : o.settingsFile);
  SetSkipSplash(o.skipSplash);
  SetDevKeys(o.headless || o.devKeys);
  if (!o.dataDir.empty()) {
    // A folder asked for by name must hold the player's progress: without it
    // every save would fail while the game looked fine.
    if (std::string problem = FolderWriteProblem(o.dataDir); !problem.empty()) {
      PrintError("cannot write to the data folder " + o.dataDir + ": " + problem);
      return 1;
    }
    Device::SetDataFolder(o.dataDir);
  }
  if (!o.locale.empty()) Device::SetLocale(o.locale);
  // Headless runs repeat exactly; a player gets new draws every time.
  if (o.seed)
    Random::InitState(*o.seed);
  else if (!o.headless)
    Random::InitState(std::random_device{}());

  HostOptions host;
  host.headless = o.headless;
  if (o.windowWidth) host.width = *o.windowWidth;
  if (o.windowHeight) host.height = *o.windowHeight;
  // An explicit --fixed-dt wins in both modes: 0.02 stays 0.02. Without it a headless run gets
  // 1/60, and a window gets no value, which makes the host use the real clock.
  host.fixedDt = o.fixedDt ? o.fixedDt : o.headless ? std::optional<double>(kHeadlessFrameTime) : std::nullopt;
  host_ = std::make_unique<EngineHost>();
  if (!host_->Open(host)) {
    PrintError("cannot start drawing (see the log above)");
    return 1;
  }

  // Has to come before ChooseStartScene, which finds only names already in the registry.
  if (registerScenes) registerScenes();
  std::string error;
  std::string scene = ChooseStartScene(o.scene, error);
  if (scene.empty()) {
    PrintError(error);
    return 1;
  }
  Log::Info("App: starting in scene '" + scene + "'");
  SceneManager::LoadScene(scene);
  return std::nullopt;
}

bool App::Step() {
  if (done_) return false;
  if (!host_->PumpEvents()) {
    Finish(0);
    return false;
  }
  if (script_) {
    // The script runs before the frame, so a script that finishes or fails here ends the run
    // without drawing another one.
    ScriptRunner::Status status = script_->Tick();
    if (status == ScriptRunner::Status::Failed) {
      PrintError(script_->failure().Format());
      Finish(1);
      return false;
    }
    if (status == ScriptRunner::Status::Finished) {
      Finish(0);
      return false;
    }
  }
  host_->Frame();
  ++frames_;
  // Counted after the frame has run: with --frames 1, frames_ becomes 1 and the app ends after
  // exactly one frame.
  if (options_.frames && frames_ >= *options_.frames) Finish(0);
  // Quit called from inside Frame only sets done_, so the frame completes and the loop stops here.
  return !done_;
}

}  // namespace engine
