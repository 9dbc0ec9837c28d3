#pragma once
// The executable: reads the command line, starts the engine, loads the first
// scene and runs one frame per Step(), so the same loop can be driven by a
// desktop main, a phone's frame callback or the browser's animation frame.
//
//   int main(int argc, char** argv) { return engine::App::Run(argc, argv,
//   game::RegisterScenes); }
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/app/CommandLine.h"

namespace engine {

class EngineHost;
class ScriptRunner;

class App {
 public:
  // Started when --scene is not given: the first of these that is registered.
  static constexpr std::array<std::string_view, 2> kStartScenes = {"Boot", "Demo"};
  static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

  // The whole program: 0 on a normal end, 1 when something failed (a script
  // command, a missing asset folder or scene), 2 for a bad command line.
  static int Run(int argc, char** argv, const std::function<void()>& registerScenes);
  // The same, looking for the asset folder near `executableDir` (tests).
  static int Run(int argc, char** argv, const std::function<void()>& registerScenes, const std::string& executableDir);

  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Everything up to the first frame. Returns an exit code when it cannot go
  // on. `executableDir` is where the asset folder is looked for.
  std::optional<int> Start(const std::function<void()>& registerScenes, const std::string& executableDir);
  // One frame. False once the app is to end; exitCode() then says how.
  bool Step();
  int exitCode() const { return exitCode_; }
  int64_t framesRun() const { return frames_; }

  static App* Current();
  // Ends the app after the current frame (game code: a quit button).
  static void Quit(int exitCode = 0);
  // --skip-splash: the game's start-up goes straight to its first menu.
  static bool skipSplash();
  static void SetSkipSplash(bool skip);
  // Development keys (win, lose) answer only in headless runs, tests and with
  // --dev-keys, never in a player's window.
  static bool devKeys();
  static void SetDevKeys(bool on);

 private:
  void Finish(int code);

  AppOptions options_;
  std::unique_ptr<EngineHost> host_;
  std::unique_ptr<ScriptRunner> script_;
  int64_t frames_ = 0;
  int exitCode_ = 0;
  bool done_ = false;
  bool logFileOpen_ = false;
};

}  // namespace engine
