// With every service address unreachable, or held by a server that never
// answers, the game starts and plays exactly as it does with no addresses.
#include <string>

#include "engine/app/App.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossPromoManager.h"
#include "tests/game/ads/NetFixture.h"

namespace {

using enginetest::HttpReply;
using nlohmann::json;

class OfflineTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    engine::App::SetSkipSplash(true);
  }
  void TearDown() override {
    engine::App::SetSkipSplash(false);
    NetTest::TearDown();
  }

  // Frames from the start-up scene to the menu, and from a hero's tap to its hub.
  std::pair<int64_t, int64_t> Play(const json& settings) {
    SetUp();
    StartBoot(settings);
    if (!InMenu()) return {-1, -1};
    const int64_t menu = engine::Time::frameCount;
    h->RunSeconds(1);
    if (!h->Tap("Orrin")) return {menu, -1};
    const bool hub = h->RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Orrin&Sprocket"; }, 10);
    EXPECT_EQ(Main::base_reward(), 250);
    EXPECT_EQ(Main::bonus_reward(), 1000);
    EXPECT_FALSE(AdsManager::Instance() && AdsManager::Instance()->_crossPromoManager &&
                 AdsManager::Instance()->_crossPromoManager->IsCrossPromoReady());
    return {menu, hub ? engine::Time::frameCount : -1};
  }
};

TEST_F(OfflineTest, UnreachableOrSilentServicesChangeNothing) {
  server.Route("/silent", HttpReply{200, {}, "", true});
  const auto offline = Play(json::object());
  ASSERT_GT(offline.first, 0);
  ASSERT_GT(offline.second, offline.first);
  const std::string dead = enginetest::LocalHttpServer::DeadUrl("/x");
  const std::string silent = server.Url("/silent");
  for (const std::string& url : {dead, silent}) {
    SCOPED_TRACE(url);
    const auto networked = Play({{"remoteConfigUrl", url}, {"crossPromoFeedUrl", url}, {"analyticsUrl", url}});
    EXPECT_EQ(networked, offline);
  }
  EXPECT_GE(server.Count("/silent"), 2);  // the settings fetch and the feed were asked for
}

}  // namespace
