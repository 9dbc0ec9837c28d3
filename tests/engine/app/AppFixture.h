#pragma once
// A test scene for the app and the harness: a UI button that logs when it is
// tapped, and helpers to run App::Run in this process with a script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Hittable.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// Logs "<name> tapped at X Y" on a press released over it, and "<name> dragged"
// as it is dragged, "<name> key W" for W held.
class LoggingButton : public engine::Component, public engine::Hittable {
 public:
  explicit LoggingButton(engine::Rect r) : rect(r) {}
  engine::Rect rect;
  Space hitSpace() const override { return Space::Screen; }
  bool HitTest(engine::Vector2 p) const override { return rect.Contains(p); }
  int64_t hitOrder() const override { return 0; }
  void OnPointerUpAsButton(const engine::PointerEventData& d) override {
    engine::Log::Info(name() + " tapped at " + std::to_string(static_cast<int>(d.designPosition.x)) + " " +
                      std::to_string(static_cast<int>(d.designPosition.y)));
  }
  void OnPointerDrag(const engine::PointerEventData&) override { engine::Log::Info(name() + " dragged"); }
  void Update() override {
    if (engine::Input::GetKeyDown(engine::Key::W)) engine::Log::Info(name() + " key W");
  }
};

// A round world target of radius 0.5 around its object, logging taps.
class WorldDisc : public engine::Component, public engine::Hittable {
 public:
  Space hitSpace() const override { return Space::World; }
  bool HitTest(engine::Vector2 p) const override {
    return engine::Vector2::Distance(p, engine::Vector2(transform().position())) < 0.5f;
  }
  int64_t hitOrder() const override { return 0; }
  void OnPointerUpAsButton(const engine::PointerEventData&) override { engine::Log::Info(name() + " tapped"); }
};

// "UiTest": a camera, a world disc "Sun" at (2, 1), and a UI button "Play"
// near the bottom-right corner of the canvas.
inline void BuildUiTestScene(engine::Scene&) {
  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<engine::Camera>();
  engine::GameObject& sun = engine::GameObject::Create("Sun");
  sun.transform().SetPosition({2, 1, 0});
  sun.AddComponent<WorldDisc>();
  engine::GameObject& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& play = engine::GameObject::Create("Play", &canvas.transform());
  play.AddComponent<engine::RectTransform>().Place({1, 1}, {-150, -100}, {200, 120});
  play.AddComponent<engine::Image>();
  play.AddComponent<engine::Button>().onClick.Add([] { engine::Log::Info("Play clicked"); });
}

inline void RegisterTestScenes() {
  auto& registry = engine::SceneRegistry::Instance();
  registry.Register("AppTest", [](engine::Scene&) {
    engine::GameObject& button = engine::GameObject::Create("Button");
    button.AddComponent<LoggingButton>(engine::Rect{100, 100, 200, 100});
  });
  registry.Register("Second", [](engine::Scene&) { engine::Log::Info("second scene built"); });
  registry.Register("UiTest", BuildUiTestScene);
}

// The build's asset folder sits in the build folder, where the executable is.
inline std::string BuildDir() { return std::filesystem::path(SUNVALE_TEST_ASSETS).parent_path().string(); }

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Instance().Clear();
    dir = std::filesystem::temp_directory_path() /
          ("sunvale-app-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    engine::SceneRegistry::Instance().Clear();
    engine::Device::Reset();  // no run's data folder outlives its test
    std::filesystem::remove_all(dir);
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = (dir / name).string();
    std::ofstream(path) << text;
    return path;
  }
  // Runs the app with `args` after the test's own data folder (a later
  // --data-dir wins); stderr is kept in `err`.
  int RunApp(std::vector<std::string> args, bool registerScenes = true) {
    std::vector<std::string> all = {"sunvale", "--data-dir", (dir / "data").string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    int code = engine::App::Run(static_cast<int>(all.size()), argv.data(),
                                registerScenes ? RegisterTestScenes : std::function<void()>(), BuildDir());
    out = ::testing::internal::GetCapturedStdout();
    err = ::testing::internal::GetCapturedStderr();
    return code;
  }
  int RunScript(const std::string& script, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--headless", "--scene", "AppTest", "--script", Write("run.txt", script)};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunApp(args);
  }

  std::filesystem::path dir;
  std::string out, err;
};

}  // namespace enginetest
