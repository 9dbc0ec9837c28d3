/*
 * Checks which advert the manager shows, when the game carries on after it and when a reward is
 * paid. The advert tests lay a few settings over the fixture's defaults, run until start-up and
 * the first cooldown are over, ask for an advert, tap its close button and step one frame before
 * reading the counters their callbacks raise. Other tests follow the retries of start-up and of
 * failed loads, the metadata, the banner and the start-up scene. Frames have a fixed length, so
 * the waits written here are sums of the delays in the settings, with some margin.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/scenes/RegisterScenes.h"
#include "tests/game/ads/AdsFixture.h"

using namespace adstest;
using nlohmann::json;

namespace {

// The first replay waits for the advert to close; the second falls inside the 3 s cooldown and
// goes straight on.
TEST_F(AdsTest, TwoReplaysWithinTheCooldownShowOneInterstitial) {
  AdsManager& ads = Start();
  RunUntilAdsAreDue(ads);
  int replays = 0;
  ads.TriggerAdWaterfall([&] { ++replays; });
  ASSERT_TRUE(AdvertOnScreen());
  EXPECT_TRUE(h->HasLog("Showing interstitial"));
  EXPECT_EQ(replays, 0);  // the game reloads only when the advert is over
  // The advert swallows taps meant for the game underneath.
  ASSERT_TRUE(h->Tap(engine::Vector2{400, 400}));
  EXPECT_EQ(gameButtonClicks, 0);

  // The advert closes at once here, well before its 2 s are over, and the replay still counts.
  ASSERT_TRUE(h->Tap("AdCloseButton")) << h->lastError();
  h->Step();
  EXPECT_EQ(replays, 1);
  EXPECT_FALSE(AdvertOnScreen());
  EXPECT_TRUE(h->HasLog("Inter ok!"));
  EXPECT_TRUE(AdsManager::IsInterstitialOnCooldown());

  h->RunSeconds(0.6);  // the next interstitial has loaded, but the cooldown holds it back
  // The cooldown answers inside the call: the counter is 2 with no frame stepped in between.
  ads.TriggerAdWaterfall([&] { ++replays; });
  EXPECT_EQ(replays, 2);
  EXPECT_FALSE(AdvertOnScreen());
  EXPECT_TRUE(h->HasLog("<color=green>[ADS]</color> Interstitial on cooldown, triggering callback"));
}

TEST_F(AdsTest, CooldownsStartedTwiceShareOneCountdown) {
  // Cooldown 6 s: started when the advert shows, started again when it closes
  // (back to 6 s) and then counted down by both routines, so over 3 s later.
  AdsManager& ads = Start(json::parse(R"({"ads": {"interstitial_cooldown": 6}})"));
  RunUntilAdsAreDue(ads);
  ads.TriggerAdWaterfall([] {});
  ASSERT_TRUE(AdvertOnScreen());
  // Long enough to bring the countdown from 6 to about 3.8, so a reading near 6 after the close
  // shows that closing set it back.
  h->RunSeconds(2.2);
  ASSERT_TRUE(h->Tap("AdCloseButton"));
  h->Step();
  ASSERT_TRUE(AdsManager::IsInterstitialOnCooldown());
  EXPECT_NEAR(AdsManager::InterstitialCdCountdown(), 6, 0.25);
  // Two routines take 2 s off the countdown per second: after 2.8 s about 0.4 s of the 6 is left,
  // and after 3.2 s it has run out.
  h->RunSeconds(2.8);
  EXPECT_TRUE(AdsManager::IsInterstitialOnCooldown());
  h->RunSeconds(0.4);
  EXPECT_FALSE(AdsManager::IsInterstitialOnCooldown());
  EXPECT_EQ(Count("Interstitial cooldown ready!"), 1 + 2);  // start-up's, then one per routine
}

// One way through the waterfall. The settings are JSON laid over the fixture's defaults, where the
// kids network fills nothing. The name ends up in the test's name, so it may hold letters and
// digits but no spaces.
struct WaterfallCase {
  const char* name;
  const char* settings;
  bool adsEnabled;
  bool advert;  // an advert comes up; the continuation waits for its close
  const char* logLine;
};

// AdsTest is already a gtest Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class WaterfallCases : public AdsTest, public ::testing::WithParamInterface<WaterfallCase> {};

TEST_P(WaterfallCases, TheContinuationAlwaysRuns) {
  const WaterfallCase& c = GetParam();
  AdsManager& ads = Start(json::parse(c.settings));
  RunUntilAdsAreDue(ads);
  // Switched after the adverts had time to load, so in the AdsDisabled case it is the switch that
  // stops an advert and not an empty stock.
  AdsManager::AdsEnabled() = c.adsEnabled;
  int continued = 0;
  ads.TriggerAdWaterfall([&] { ++continued; });
  EXPECT_EQ(AdvertOnScreen(), c.advert);
  // Either the advert holds the continuation back or it has already run inside the call; no frame
  // passes before this check.
  EXPECT_EQ(continued, c.advert ? 0 : 1);
  EXPECT_TRUE(h->HasLog(c.logLine)) << c.logLine;
  if (c.advert) {
    ASSERT_TRUE(h->Tap("AdCloseButton"));
    h->Step();
    EXPECT_EQ(continued, 1);
  }
  // Gives a late second callback, from a load or from the close, time to show up.
  h->RunSeconds(1);
  EXPECT_EQ(continued, 1);  // and only once
}

// NothingFills needs to shut only the mediation interstitial, since the defaults shut the kids
// network's. TheShowFails differs from it in that the advert has loaded and fails when it is
// shown, and the continuation still runs in the same call.
INSTANTIATE_TEST_SUITE_P(
    Ads, WaterfallCases,
    ::testing::Values(
        WaterfallCase{"NothingFills", R"({"ads": {"simulation": {"mediation": {"interstitial_fill": false}}}})", true,
                      false, "<color=red>[ADS]</color> The whole waterfall failed, triggering callback"},
        WaterfallCase{"OnlyTheKidsNetworkFills",
                      R"({"ads": {"simulation": {"mediation": {"interstitial_fill": false},
                                                 "kids": {"interstitial_fill": true}}}})",
                      true, true, "Showing interstitial from the kids ad network"},
        WaterfallCase{"TheShowFails", R"({"ads": {"simulation": {"mediation": {"show_fails": true}}}})", true, false,
                      "Interstitial failed to show: simulated show failure"},
        WaterfallCase{"AdsDisabled", R"({})", false, false, "The whole waterfall failed, triggering callback"}),
    [](const auto& tpi) { return std::string(tpi.param.name); });

// The mediation has no rewarded video and the defaults leave the kids network without one, so the
// mediation interstitial is all there is to show.
TEST_F(AdsTest, ARewardedRequestWithOnlyAnInterstitialRewardsOnClose) {
  AdsManager& ads = Start(json::parse(R"({"ads": {"simulation": {"mediation": {"rewarded_fill": false}}}})"));
  RunUntilAdsAreDue(ads);
  // A loaded interstitial is enough for a yes here; the next test takes that away too and gets a
  // no.
  ASSERT_TRUE(ads.IsRewardedVideoReady());
  int rewards = 0, failures = 0;
  // False although an advert comes up: the result tells whether a rewarded video was shown, not
  // whether anything was. A caller must not take false as a failure, because the reward still
  // comes at the close.
  EXPECT_FALSE(ads.DisplayRewardedVideo([&] { ++rewards; }, "Finish Screen", [&] { ++failures; }));
  EXPECT_TRUE(h->HasLog("<color=yellow>[ADS]</color> Shown Interstitial because Reward was not avaliable"));
  EXPECT_TRUE(h->HasLog("Showing interstitial as rv backfill"));
  ASSERT_TRUE(AdvertOnScreen());
  EXPECT_EQ(rewards, 0);
  ASSERT_TRUE(h->Tap("AdCloseButton"));  // an interstitial rewards however early it is closed
  h->Step();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
}

TEST_F(AdsTest, NothingToShowForARewardGivesNoReward) {
  AdsManager& ads = Start(json::parse(R"({"ads": {"simulation": {"mediation":
      {"interstitial_fill": false, "rewarded_fill": false}}}})"));
  RunUntilAdsAreDue(ads);
  EXPECT_FALSE(ads.IsRewardedVideoReady());
  int rewards = 0;
  // The failure callback is left out here; the call has to work without one.
  EXPECT_FALSE(ads.DisplayRewardedVideo([&] { ++rewards; }, "Finish Screen"));
  h->RunSeconds(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_FALSE(AdvertOnScreen());
  // At least one more load must follow the first failed one. The test does not fix when, so it
  // asks for two or more.
  EXPECT_GE(Count("Trying to load Rewarded"), 2);
}

// One video watched or closed early. The source line is the log text that tells which network's
// video came up.
struct VideoCase {
  const char* name;
  const char* settings;
  bool watchToTheEnd;
  const char* sourceLine;
};

class VideoCases : public AdsTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoCases, TheRewardNeedsTheWholeVideo) {
  const VideoCase& c = GetParam();
  AdsManager& ads = Start(json::parse(c.settings));
  RunUntilAdsAreDue(ads);
  // Stays empty unless the event fires, which the last check of the test relies on.
  std::string shownFor;
  ads.OnRewardedShown.Add([&](const std::string& origin) { shownFor = origin; });
  int rewards = 0, failures = 0;
  EXPECT_TRUE(ads.DisplayRewardedVideo([&] { ++rewards; }, "Finish Screen", [&] { ++failures; }));
  EXPECT_TRUE(h->HasLog(c.sourceLine)) << c.sourceLine;
  ASSERT_TRUE(AdvertOnScreen());
  // The videos last 3 s in the defaults: the 5 s limit leaves room to reach the end, and 1 s is
  // well short of it.
  if (c.watchToTheEnd)
    ASSERT_TRUE(h->RunUntil([] { return TestAdvert::Current()->ended(); }, 5));
  else
    h->RunSeconds(1);
  ASSERT_TRUE(AdvertOnScreen());  // it stays until closed
  EXPECT_EQ(rewards, 0);
  ASSERT_TRUE(h->Tap("AdCloseButton"));
  h->Step();
  EXPECT_EQ(rewards, c.watchToTheEnd ? 1 : 0);
  EXPECT_EQ(failures, c.watchToTheEnd ? 0 : 1);
  EXPECT_TRUE(h->HasLog(std::string("[ADS] Rewarded closed! reward? ") + (c.watchToTheEnd ? "True" : "False")));
  // Compares two truth values: the line must be there after an early close and must be missing
  // after a full watch.
  EXPECT_EQ(h->HasLog("closed early"), !c.watchToTheEnd);
  // The kids network reports a video shown when it starts, the mediation SDK when it rewards.
  bool kids = std::string(c.name).rfind("Kids", 0) == 0;
  // Reads as (watched or kids) ? origin : empty, so MediationClosedEarly is the one case of the
  // four that expects no event.
  EXPECT_EQ(shownFor, c.watchToTheEnd || kids ? "Finish Screen" : "");
}

// The mediation interstitial still fills with these settings, so the cases also show that a kids
// video goes before an interstitial as backfill.
constexpr const char* kKidsVideoOnly =
    R"({"ads": {"simulation": {"mediation": {"rewarded_fill": false}, "kids": {"video_fill": true}}}})";

// The test tells the kids cases by the start of their names: one that does not begin with "Kids"
// is checked by the mediation's rule.
INSTANTIATE_TEST_SUITE_P(Ads, VideoCases,
                         ::testing::Values(VideoCase{"MediationWatched", "{}", true, "Showing Rewarded"},
                                           VideoCase{"MediationClosedEarly", "{}", false, "Showing Rewarded"},
                                           VideoCase{"KidsWatched", kKidsVideoOnly, true,
                                                     "Showing rewarded video from the kids ad network"},
                                           VideoCase{"KidsClosedEarly", kKidsVideoOnly, false,
                                                     "Showing rewarded video from the kids ad network"}),
                         [](const auto& tpi) { return std::string(tpi.param.name); });

TEST_F(AdsTest, MediationStartUpIsRetriedEveryFiveSecondsWhileTheKidsNetworkServes) {
  AdsManager& ads = Start(json::parse(R"({"ads": {"simulation": {"mediation": {"init_failures": 2},
                                                                 "kids": {"interstitial_fill": true}}}})"));
  // RunUntilAdsAreDue is not used here, since it waits for the very start-up that fails.
  auto& sdk = simulation(ads);
  h->RunSeconds(1);  // the first attempt answered at 0.5 s
  EXPECT_EQ(sdk.initAttempts(), 1);
  EXPECT_EQ(Count("Mediation initialisation failed, retrying in 5 seconds. Error: simulated"), 1);

  // Meanwhile the kids network's interstitial serves (no cooldown has started).
  int continued = 0;
  ads.TriggerAdWaterfall([&] { ++continued; });
  EXPECT_TRUE(h->HasLog("Showing interstitial from the kids ad network"));
  ASSERT_TRUE(h->Tap("AdCloseButton"));
  h->Step();
  EXPECT_EQ(continued, 1);

  h->RunSeconds(4.3);  // 5.4 s: not yet
  EXPECT_EQ(sdk.initAttempts(), 1);
  h->RunSeconds(0.2);  // 5.6 s: the second attempt
  EXPECT_EQ(sdk.initAttempts(), 2);
  h->RunSeconds(5.3);  // 10.9 s
  EXPECT_EQ(sdk.initAttempts(), 2);
  EXPECT_FALSE(sdk.initialised());
  h->RunSeconds(1);  // the third attempt at 11 s succeeds at 11.5 s
  EXPECT_EQ(sdk.initAttempts(), 3);
  EXPECT_TRUE(sdk.initialised());
  EXPECT_EQ(Count("Mediation initialisation failed"), 2);
  EXPECT_EQ(Count("Mediation initialised"), 1);  // one listener, however many attempts
  // About 0.4 s after the success, so this is the 3 s cooldown that start-up begins; one from the
  // advert shown at about 1 s would be long over.
  EXPECT_TRUE(AdsManager::IsInterstitialOnCooldown());
}

// When each failed load of a kids-network unit was told, and the wait it announced.
struct FailedLoads {
  // Entry i here and entry i of waits belong to the same failure, so both must grow together.
  std::vector<double> at;
  std::vector<std::string> waits;
};

TEST_F(AdsTest, KidsNetworkLoadsThatFailWaitLongerEachTimeAndFromTheStartOnceOneLoads) {
  // Has to be set before Start, which hands it to the harness as the fixed frame length.
  frameTime = 0.05;  // minutes of waiting
  // The mediation interstitial loads as well; with this priority the waterfall further down takes
  // the kids network's first.
  AdsManager& ads = Start(json::parse(R"({"ads": {"prioritize_kids_network": true}})"));
  const std::string units[] = {"interstitial", "video"};
  FailedLoads failed[2];
  // Reads the whole log again and skips the failures already noted: with 3 in the list, the first
  // 3 matches are passed over and the fourth is added. The time stored is the time of the look,
  // not of the log line, so it can be late by one polling step.
  auto note = [&] {
    for (int u = 0; u < 2; ++u) {
      const std::string told = "Kids ad network " + units[u] + " failed to load";
      size_t seen = 0;
      for (const std::string& line : h->log()) {
        if (line.find(told) == std::string::npos || ++seen <= failed[u].at.size()) continue;
        failed[u].at.push_back(engine::Time::realtimeAsDouble);
        // The search text has 12 characters, so the rest of the line is kept, such as "4 s". A
        // line without it gives an empty entry, which then fails the comparison.
        const size_t in = line.find("next try in ");
        failed[u].waits.push_back(in == std::string::npos ? "" : line.substr(in + 12));
      }
    }
  };
  // Nothing fills, and a load answers 0.5 s after it is asked: the first at
  // 0.5 s, each later one 0.5 s after a wait twice as long as the last, up to
  // 64 s.
  while (engine::Time::realtimeAsDouble < 132) {
    // Small steps keep the noted times within the 0.15 s tolerance used below.
    h->RunSeconds(0.1);
    note();
  }
  // The failures fall at 0.5, 2, 4.5, 9, 17.5, 34, 66.5 and 131 s, so a run to 132 s sees eight;
  // the ninth would come at 195.5 s.
  const std::vector<std::string> waits{"1 s", "2 s", "4 s", "8 s", "16 s", "32 s", "64 s", "64 s"};
  for (int u = 0; u < 2; ++u) {
    EXPECT_EQ(failed[u].waits, waits) << units[u];
    ASSERT_EQ(failed[u].at.size(), waits.size()) << units[u];
    EXPECT_NEAR(failed[u].at[0], 0.5, 0.15) << units[u];
    // A gap is the wait announced by the failure before it plus the 0.5 s load: failure 3 comes 4
    // + 0.5 s after failure 2. stod reads the number and stops at the unit.
    for (size_t i = 1; i < waits.size(); ++i)
      EXPECT_NEAR(failed[u].at[i] - failed[u].at[i - 1], std::stod(waits[i - 1]) + 0.5, 0.15)
          << units[u] << " failure " << i;
  }

  // The interstitial fills at its next try; shown and closed, its next load
  // fails again and waits 1 s.
  auto settings = [](const char* kidsFill) {
    // The file is replaced as a whole, so the defaults and the priority have to be written again
    // with the changed fill.
    json s = Defaults();
    engine::Settings::MergeInto(s, json::parse(std::string(R"({"ads": {"prioritize_kids_network": true,
                                                "simulation": {"kids": {"interstitial_fill": )") +
                                               kidsFill + "}}}}"));
    return s.dump();
  };
  // The temporary stream closes at the end of this statement, so the text is on disk before Reload
  // reads it.
  std::ofstream(settingsFile) << settings("true");
  engine::Settings::Reload();
  const double lastFailure = failed[0].at.back();
  ASSERT_TRUE(h->RunUntil([&] { return ads.isKidsInterstitialReady; }, 70));
  // The new settings do not cut the running wait short: the load comes after the full 64 s and its
  // 0.5 s.
  EXPECT_NEAR(engine::Time::realtimeAsDouble - lastFailure, 64.5, 0.15);
  ads.TriggerAdWaterfall([] {});
  ASSERT_TRUE(h->HasLog("Showing interstitial from the kids ad network"));
  // Switched off while the advert is still up, so that the load after the close finds nothing to
  // fill it.
  std::ofstream(settingsFile) << settings("false");
  engine::Settings::Reload();
  ASSERT_TRUE(h->Tap("AdCloseButton"));
  h->RunSeconds(1);
  note();
  // One more failure and no second: the load fails 0.5 s after the close, and the next would fail
  // 1.5 s later, past the 1 s run.
  ASSERT_EQ(failed[0].waits.size(), waits.size() + 1);
  EXPECT_EQ(failed[0].waits.back(), "1 s");
}

struct MetadataCase {
  bool testMode;
  const char* testSuite;
};

class MetadataCases : public AdsTest, public ::testing::WithParamInterface<MetadataCase> {};

TEST_P(MetadataCases, TheAudienceIsDeclaredAsChildren) {
  const MetadataCase& c = GetParam();
  AdsManager& ads = Start(json{{"ads", {{"test_mode", c.testMode}}}});
  auto& sdk = simulation(ads);
  // Read one frame after the start, while start-up still has most of its 0.5 s to go, so the
  // audience must be declared before the SDK is up.
  EXPECT_EQ(sdk.MetaData("is_child_directed"), "true");
  EXPECT_EQ(sdk.MetaData("do_not_sell"), "true");
  EXPECT_EQ(sdk.MetaData("is_test_suite"), c.testSuite);
  EXPECT_EQ(sdk.appKey(), engine::Settings::String("ads.app_key.android", "?"));
  ASSERT_TRUE(h->RunUntil([&] { return sdk.initialised(); }, 5));
  // Read after start-up has finished, so that a false in the production case is not merely a
  // launch still to come.
  EXPECT_EQ(sdk.testSuiteLaunched(), c.testMode);
}

INSTANTIATE_TEST_SUITE_P(Ads, MetadataCases, ::testing::Values(MetadataCase{false, ""}, MetadataCase{true, "enable"}),
                         [](const auto& tpi) { return tpi.param.testMode ? "TestMode" : "Production"; });

TEST_F(AdsTest, TheBannerLoadsHidden) {
  AdsManager& ads = Start(json::parse(R"({"ads": {"use_banner": true}})"));
  auto& sdk = simulation(ads);
  ASSERT_TRUE(h->RunUntil([&] { return ads._isBannerLoaded; }, 5));
  EXPECT_EQ(sdk.bannerUnit(), engine::Settings::String("ads.banner_ad_unit", "?"));
  // Loading alone must not bring the banner up; it waits for ShowBanner.
  EXPECT_FALSE(sdk.IsBannerVisible());
  ads.ShowBanner();
  EXPECT_TRUE(sdk.IsBannerVisible());
  ads.HideBanner();
  EXPECT_FALSE(sdk.IsBannerVisible());
}

// Uses the game's own scenes instead of the fixture's small one. The scene registry is shared by
// the whole process, so it is cleared before, to drop what another test registered, and again at
// the end.
TEST(AdsStartUp, TheStartUpSceneHoldsOnePersistentManager) {
  engine::SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  engine::HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  engine::TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("Boot"));
  AdsManager* ads = AdsManager::Instance();
  ASSERT_NE(ads, nullptr);
  // Living in the persistent scene is what lets the manager outlast the scene that created it.
  EXPECT_EQ(&ads->gameObject().scene(), &engine::SceneManager::PersistentScene());
  EXPECT_TRUE(ads->_crossPromoManager);
  engine::SceneRegistry::Instance().Clear();
}

}  // namespace
