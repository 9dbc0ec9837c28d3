#pragma once
// The menu and the hubs as the running game has them: the hub object (Main
// with its stars counter and the top bar) from a small start-up scene, a
// fresh profile, and only the scenes a test registers besides the menu, the
// hubs, the transition and the top bar, so every game is "not in this build"
// unless the test adds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/menus/Desplegable.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/DesplegableScene.h"
#include "game/scenes/HubScenes.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/MenuScene.h"
#include "game/scenes/TransitionScene.h"
#include "game/services/ManagerSound.h"

namespace menustest {

class MenuFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = engine::SceneRegistry::Instance();
    registry.Clear();
    scenes::RegisterMenuScene();
    scenes::RegisterHubScenes();
    scenes::RegisterTransitionScene();
    scenes::RegisterDesplegableScene();
    registry.Register("TestBoot", [](engine::Scene& s) {
      engine::GameObject& cam = s.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<engine::Camera>();
      scenes::BuildMainObject(s);
    });
    engine::HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<engine::TestHarness>(options);
  }
  void TearDown() override {
    h.reset();
    engine::SceneRegistry::Instance().Clear();
  }

  // A tiny scene under a game's (or another screen's) name; it logs when built.
  static void RegisterStandIn(const std::string& name) {
    engine::SceneRegistry::Instance().Register(name, [name](engine::Scene& s) {
      s.CreateObject(name + " stand-in");
      engine::Log::Info("stand-in '" + name + "' built");
    });
  }

  // Main and the top bar are up, then `scene` opens alone.
  void Start(const std::string& scene) {
    ASSERT_TRUE(h->LoadScene("TestBoot")) << h->lastError();
    ASSERT_TRUE(h->RunUntil(
        [] {
          Desplegable* bar = Desplegable::Instance();
          return bar && bar->started();
        },
        5));
    Open(scene);
  }
  void Open(const std::string& scene) {
    ASSERT_TRUE(h->LoadScene(scene)) << h->lastError();
    h->Step();
  }

  static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
  bool ReachScene(const std::string& scene, double seconds = 5) {
    return h->RunUntil([scene] { return Active() == scene; }, seconds);
  }

  static User& Profile() { return ManagerUser::UserInfo(); }

  // Names of the clips of the live sounds of one of the sound manager's lists.
  static std::vector<std::string> Playing(const ManagerSound::SoundList& list) {
    std::vector<std::string> names;
    for (const auto& s : list)
      if (auto* src = s.get(); src && src->clip) names.push_back(src->clip->name());
    return names;
  }
  static bool IsPlaying(const ManagerSound::SoundList& list, const std::string& clip) {
    auto names = Playing(list);
    return std::find(names.begin(), names.end(), clip) != names.end();
  }
  static bool AnyPlayingStartsWith(const ManagerSound::SoundList& list, const std::string& prefix) {
    for (const std::string& n : Playing(list))
      if (n.rfind(prefix, 0) == 0) return true;
    return false;
  }

  static std::string Track0(engine::SkeletonAnimation* rig) {
    if (!rig || !rig->GetCurrent(0)) return "";
    return rig->GetCurrent(0)->name();
  }

  std::unique_ptr<engine::TestHarness> h;
};

}  // namespace menustest
