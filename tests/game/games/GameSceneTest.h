#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"

// A mini-game opened the way the hub opens it: the start-up objects first, then the game's scene, in a
// headless harness at a chosen screen size, with optional settings laid over the shipped ones.
class GameSceneTest : public ::testing::Test {
 protected:
  void TearDown() override {
    h.reset();
    if (!settingsFile.empty()) std::remove(settingsFile.c_str());
    engine::SceneRegistry::Instance().Clear();
  }

  void OpenGame(const std::string& scene, const std::string& settingsJson = "", int width = 1334, int height = 750,
                double fixedDt = 1.0 / 60.0) {
    h.reset();
    engine::SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    engine::SceneRegistry::Instance().Register("HubStart", [](engine::Scene& s) { scenes::BuildMainObject(s); });
    engine::HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    options.width = width;
    options.height = height;
    options.fixedDt = fixedDt;
    if (!settingsJson.empty()) {
      settingsFile = ::testing::TempDir() + "game-scene-settings-" + std::to_string(getpid()) + ".json";
      std::ofstream(settingsFile) << settingsJson;
      options.settingsFile = settingsFile;
    }
    h = std::make_unique<engine::TestHarness>(options);
    ASSERT_TRUE(h->LoadScene("HubStart"));
    ASSERT_TRUE(h->LoadScene(scene)) << h->lastError();
    h->Step();
  }

  // The controller on the named root object, or null when the scene has none.
  template <class T>
  static T* Find(const char* root) {
    engine::GameObject* object = engine::GameObject::Find(root);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Where a named object stands, in design pixels of the main camera.
  static engine::Vector2 Design(const std::string& name) {
    return engine::Camera::main()->WorldToDesignPoint(engine::GameObject::Find(name)->transform().position());
  }
  // One finger's event at a design point; the harness window is the design size.
  static void Finger(engine::InputEvent::Type type, int id, engine::Vector2 at) {
    engine::InputSystem::Current()->Push(engine::InputEvent::Pointer(type, id, at));
  }

  std::unique_ptr<engine::TestHarness> h;
  std::string settingsFile;
};
