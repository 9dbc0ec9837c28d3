#pragma once
// The real ad manager with the simulated SDKs on the headless harness: each
// test writes the "ads" settings it needs over quick test defaults, and loads
// a small scene with the manager and a game button under it. Cross-promotion
// has no feed here, so it never stands in (AdsCrossPromoTests has one).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManagerBuilder.h"
#include "game/ads/sdk/SimulatedAdMediationSdk.h"
#include "game/ads/sdk/TestAdvert.h"

namespace adstest {

class AdsTest : public ::testing::Test {
 protected:
  // Quick timings, and by default nothing fills on the kids network.
  static nlohmann::json Defaults() {
    return nlohmann::json::parse(R"({"ads": {
      "interstitial_cooldown": 3,
      "simulation": {
        "mediation": {"init_delay": 0.5, "load_delay": 0.5, "interstitial_seconds": 2, "rewarded_seconds": 3},
        "kids": {"load_delay": 0.5, "interstitial_fill": false, "video_fill": false,
                 "interstitial_seconds": 2, "video_seconds": 3}}}})");
  }

  void TearDown() override {
    h.reset();
    engine::SceneRegistry::Instance().Clear();
    if (!settingsFile.empty()) std::filesystem::remove(settingsFile);
    engine::Settings::Reload();
  }

  // Starts a run with `overlay` laid over the test defaults and loads the scene.
  AdsManager& Start(const nlohmann::json& overlay = nlohmann::json::object()) {
    nlohmann::json settings = Defaults();
    engine::Settings::MergeInto(settings, overlay);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    for (char& c : name)
      if (c == '/') c = '_';
    settingsFile =
        (std::filesystem::temp_directory_path() / ("ads-" + std::to_string(getpid()) + "-" + name + ".json")).string();
    std::ofstream(settingsFile) << settings.dump();
    engine::SceneRegistry::Instance().Clear();
    engine::SceneRegistry::Instance().Register("AdsTest", [this](engine::Scene& scene) { Build(scene); });
    engine::HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    options.settingsFile = settingsFile;
    options.fixedDt = frameTime;
    h = std::make_unique<engine::TestHarness>(options);
    if (!h->LoadScene("AdsTest")) throw std::runtime_error("the ads test scene did not load");
    h->Step();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) throw std::runtime_error("no ad manager");
    return *ads;
  }

  // Runs until start-up and the first cooldown are over and the mediation
  // interstitial has loaded (when it fills).
  void RunUntilAdsAreDue(AdsManager& ads) {
    ASSERT_TRUE(
        h->RunUntil([&] { return simulation(ads).initialised() && !AdsManager::IsInterstitialOnCooldown(); }, 20));
    h->RunSeconds(1);
  }

  static SimulatedAdMediationSdk& simulation(AdsManager& ads) {
    return dynamic_cast<SimulatedAdMediationSdk&>(ads.mediation());
  }
  static bool AdvertOnScreen() { return TestAdvert::Current() != nullptr; }
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& line : h->log())
      if (line.find(text) != std::string::npos) ++n;
    return n;
  }

  std::unique_ptr<engine::TestHarness> h;
  std::string settingsFile;
  double frameTime = 1.0 / 60.0;  // a test of long waits may take longer frames
  int gameButtonClicks = 0;

 private:
  void Build(engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    BuildAdsManager(scene);
    engine::GameObject& canvas = scene.CreateObject("GameCanvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = engine::GameObject::Create("GameButton", &canvas.transform());
    button.AddComponent<engine::RectTransform>().Stretch();
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.Add([this] { ++gameButtonClicks; });
  }
};

}  // namespace adstest
