#pragma once
// The start-up scene on the headless harness, with the game's three network
// addresses pointed at a real HTTP server on 127.0.0.1 that the test owns
// (or at nothing). Each harness is a new engine run, so Main's shared rewards
// and ads switch start at the hub's defaults, as a fresh launch has them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Http.h"
#include "engine/platform/LocalHttpServer.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"
#include "game/progress/Main.h"
#include "game/scenes/RegisterScenes.h"

namespace nettest {

class NetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    if (!settingsPath) settingsPath = engine::Settings::path();
  }
  void TearDown() override {
    h.reset();
    engine::SceneRegistry::Instance().Clear();
    // The harness leaves its settings file named; it goes with the folder.
    if (settingsPath) engine::Settings::SetPath(*settingsPath);
    engine::Settings::Reload();
  }

  // Starts a harness whose settings lay `overrides` over the shipped ones.
  // `dataDir` empty: a fresh folder.
  void Start(const nlohmann::json& overrides, const std::string& dataDir = "") {
    const std::string file = (folder.path() / ("settings" + std::to_string(++settingsCount) + ".json")).string();
    std::ofstream(file) << overrides.dump(2);
    engine::HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    options.settingsFile = file;
    options.dataDir = dataDir;
    h.reset();
    h = std::make_unique<engine::TestHarness>(options);
  }
  void StartBoot(const nlohmann::json& overrides, const std::string& dataDir = "") {
    Start(overrides, dataDir);
    ASSERT_TRUE(h->LoadScene("Boot")) << h->lastError();
  }

  // Frames until no answer has been outstanding for a few frames in a row
  // (a routine may ask again right after an answer); the worker is given real
  // time between frames, so the game's clock only runs while the network works.
  void Settle(int maxFrames = 3000) {
    int quiet = 0;
    for (int i = 0; i < maxFrames && quiet < 5; ++i) {
      if (engine::Http::pending() > 0) {
        quiet = 0;
        engine::Http::WaitForWorker(0.02);
      } else {
        ++quiet;
      }
      h->Step();
    }
  }

  bool InMenu() {
    return h->RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }, 30);
  }

  enginetest::TempFolder folder;
  enginetest::LocalHttpServer server;
  std::unique_ptr<engine::TestHarness> h;
  int settingsCount = 0;
  std::optional<std::string> settingsPath;  // as the test found it
};

}  // namespace nettest
