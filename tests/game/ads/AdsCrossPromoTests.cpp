// The ad manager with the real cross-promotion of the start-up scene, fed by
// a local server: the banner stands in when no network has an ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "tests/game/ads/NetFixture.h"

namespace {

using enginetest::HttpReply;

const std::string kPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="28" fill="#FFD83D"/></svg>)";

// Boots the game with networks that have nothing to show and a feed of one app. A test must call
// StartWithOneApp() first, because the routes and settings are made there and not in a SetUp().
class AdsCrossPromoTest : public nettest::NetTest {
 protected:
  void StartWithOneApp() {
    server.Route("/banner", HttpReply{200, {{"Content-Type", "image/svg+xml"}}, kPicture, false});
    server.Route("/icon", HttpReply{200, {{"Content-Type", "image/svg+xml"}}, kPicture, false});
    server.Route("/feed.xml", HttpReply{200,
                                        {{"Content-Type", "application/xml"}},
                                        "<moreapps><app id=\"tidy-town\"><appbundleid>tt</appbundleid>"
                                        "<googleplayurl>https://store.example/tt</googleplayurl>"
                                        "<icon active=\"1\">" +
                                            server.Url("/icon") + "</icon><banner active=\"1\">" +
                                            server.Url("/banner") + "</banner></app></moreapps>",
                                        false});
    // No network fills, so only cross-promotion is left.
    nlohmann::json settings = nlohmann::json::parse(R"({"ads": {"interstitial_cooldown": 1, "simulation": {
        "mediation": {"init_delay": 0.2, "load_delay": 0.2, "interstitial_fill": false, "rewarded_fill": false},
        "kids": {"load_delay": 0.2, "interstitial_fill": false, "video_fill": false}}}})");
    // The server's address is known only at run time, so it is added after the literal is parsed,
    // and before StartBoot() takes the settings.
    settings["crossPromoFeedUrl"] = server.Url("/feed.xml");
    StartBoot(settings);
    Settle();
    // Waits until the manager exists and the cooldown is over, so a test begins with interstitials
    // allowed.
    ASSERT_TRUE(h->RunUntil([] { return AdsManager::Instance() && !AdsManager::IsInterstitialOnCooldown(); }, 5));
  }
  // Goes by the object's name, so renaming it in the game makes this answer false.
  static bool BannerShown() { return engine::GameObject::Find("FullScreenBanner") != nullptr; }
};

TEST_F(AdsCrossPromoTest, TheBannerStandsInForAnInterstitialAndForAReward) {
  StartWithOneApp();
  AdsManager& ads = *AdsManager::Instance();
  int replays = 0;
  ads.TriggerAdWaterfall([&] { ++replays; });
  h->Step();
  ASSERT_TRUE(BannerShown());
  // The replay callback must wait for the close button: the count is still 0 with the banner up
  // and becomes 1 after the tap.
  EXPECT_EQ(replays, 0);
  ASSERT_TRUE(h->Tap("PromoCloseButton")) << h->lastError();
  EXPECT_EQ(replays, 1);
  EXPECT_FALSE(AdsManager::IsInterstitialOnCooldown());  // no cooldown on this path

  // So the next replay may show the banner again at once.
  ads.TriggerAdWaterfall([&] { ++replays; });
  h->Step();
  ASSERT_TRUE(BannerShown());
  ASSERT_TRUE(h->Tap("PromoCloseButton"));
  EXPECT_EQ(replays, 2);

  int rewards = 0;
  // Ready holds even though both simulated networks have their video fill turned off, so it does
  // not mean that a network video is loaded.
  ASSERT_TRUE(ads.IsRewardedVideoReady());
  // False comes back although the reward is still granted later, when the banner is closed; the
  // log line shows which branch was taken.
  EXPECT_FALSE(ads.DisplayRewardedVideo([&] { ++rewards; }, "Finish Screen"));
  EXPECT_TRUE(h->HasLog("Rewarded not loaded, showing CrossPromo"));
  h->Step();
  ASSERT_TRUE(BannerShown());
  ASSERT_TRUE(h->Tap("PromoCloseButton"));
  EXPECT_EQ(rewards, 1);
  // Closing the reward's banner must not run an earlier replay callback again, so the count stays
  // at 2.
  EXPECT_EQ(replays, 2);
}

}  // namespace
