/*
 * Boots the game against a local server that plays the remote settings service, and checks what
 * reaches the ad manager, the hub rewards and the log. Each case sets its route first, then starts
 * a new harness, because the fetch belongs to start-up, and lets Settle run until no request is
 * outstanding. Successful answers are checked key by key, while failed or absent fetches must
 * leave the launch values as they were.
 */
#include <string>

#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfig.h"
#include "tests/game/ads/NetFixture.h"

namespace {

using enginetest::HttpReply;
using nlohmann::json;

class RemoteConfigTest : public nettest::NetTest {
 protected:
  // Gives -1 when there is no ad manager, a value no case expects, so the test fails on a
  // comparison rather than a null pointer.
  float Cooldown() {
    AdsManager* ads = AdsManager::Instance();
    return ads ? ads->_adsSettings.GetInterstitialCooldown() : -1;
  }
};

TEST_F(RemoteConfigTest, FetchedValuesReachTheAdManagerAndTheHub) {
  struct Case {
    const char* name;
    std::string body;
    float cooldown;
    int base, bonus;
    bool adsEnabled;
    std::vector<std::string> lines;
  };
  // Fractional rewards are cut, not rounded: 99.9 gives 99 and 1200.7 gives 1200. A missing or
  // unusable key takes its remote default, which can differ from the launch value: a bad ad_timer
  // gives 120 where a launch without a fetch has 15, and a bad ads_enabled gives false where it
  // has true.
  const Case cases[] = {
      {"cooldown and a fractional reward",
       R"({"ads_enabled": true, "ad_timer": 45, "base_reward": 99.9})",
       45,
       99,
       1000,
       true,
       {"Fetch completed successfully!", "Remote data loaded and ready", "REMOTE ads_enabled: True",
        "REMOTE: cp_enabled: False", "REMOTE: ad_timer: 45", "REMOTE: cp_prob: 0.1", "REMOTE: base_reward: 99",
        "REMOTE: bonus_reward: 1000", "the server has no \"bonus_reward\""}},
      {"every key",
       R"({"ads_enabled": false, "cp_enabled": true, "cp_prob": 0.5, "ad_timer": 30, "base_reward": 300,
          "bonus_reward": 1200.7})",
       30,
       300,
       1200,
       false,
       {"REMOTE ads_enabled: False", "REMOTE: cp_enabled: True", "REMOTE: cp_prob: 0.5", "REMOTE: bonus_reward: 1200"}},
      {"wrong types and ranges keep the defaults",
       R"({"ads_enabled": "yes", "ad_timer": "45", "base_reward": -5, "bonus_reward": null})",
       120,
       250,
       1000,
       false,
       {"\"ads_enabled\" is not true or false", "\"ad_timer\" is not a number", "\"base_reward\" is out of range",
        "\"bonus_reward\" is not a number", "REMOTE: ad_timer: 120"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the registry is set up again here; the rewards and ads switch of the previous case go
    // when StartBoot replaces the harness.
    SetUp();
    server.Route("/config.json", HttpReply{200, {{"Content-Type", "application/json"}}, c.body, false});
    StartBoot({{"remoteConfigUrl", server.Url("/config.json")}});
    Settle();
    for (const std::string& line : c.lines) EXPECT_TRUE(h->HasLog(line)) << line;
    EXPECT_FLOAT_EQ(Cooldown(), c.cooldown);
    EXPECT_EQ(Main::base_reward(), c.base);
    EXPECT_EQ(Main::bonus_reward(), c.bonus);
    EXPECT_EQ(Main::ads_enabled(), c.adsEnabled);
    EXPECT_FALSE(h->HasLog("Fetch encountered an error."));
  }
  // One request for each of the three launches, so a good answer is not fetched twice.
  EXPECT_EQ(server.Count("/config.json"), 3);
}

TEST_F(RemoteConfigTest, TheNextInterstitialCooldownLastsTheRemoteTimer) {
  server.Route("/config.json", HttpReply{200, {}, R"({"ad_timer": 45})", false});
  StartBoot({{"remoteConfigUrl", server.Url("/config.json")}});
  Settle();
  ASSERT_TRUE(h->RunUntil([] { return AdsManager::IsInterstitialOnCooldown(); }, 10));
  // The countdown is read soon after it begins, so it must lie within a second of 45. The launch
  // value of 15 could not pass.
  EXPECT_GT(AdsManager::InterstitialCdCountdown(), 44.0f);
  EXPECT_LE(AdsManager::InterstitialCdCountdown(), 45.0f);
}

TEST_F(RemoteConfigTest, EveryFailureIsLoggedAndChangesNothing) {
  struct Case {
    const char* name;
    HttpReply reply;
    bool serverDown;
    std::vector<std::string> lines;
  };
  // The first case points at a dead address, so its empty reply is not used. A Retry-After in
  // seconds is checked only by the leading digits of the logged time, but a date must appear as
  // sent. The last two bodies separate text cut off before its closing brace from valid JSON that
  // is not an object.
  const Case cases[] = {
      {"server down", {}, true, {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
      {"error page",
       HttpReply{500, {{"Content-Type", "text/html"}}, "<html><body>Internal error</body></html>", false},
       false,
       {"Fetch encountered an error.", "status 500", "Fetch failed for unknown reason"}},
      {"throttled",
       HttpReply{429, {{"Retry-After", "3600"}}, "", false},
       false,
       {"Fetch encountered an error.", "Fetch throttled until 36"}},
      {"throttled until a date",
       HttpReply{429, {{"Retry-After", "Wed, 21 Oct 2026 07:28:00 GMT"}}, "", false},
       false,
       {"Fetch throttled until Wed, 21 Oct 2026 07:28:00 GMT"}},
      {"not JSON", HttpReply{200, {}, R"({"ad_timer": 4)", false}, false, {"did not answer with a JSON object"}},
      {"not an object", HttpReply{200, {}, "[45]", false}, false, {"Fetch failed for unknown reason"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    server.Route("/config.json", c.reply);
    const std::string url =
        c.serverDown ? enginetest::LocalHttpServer::DeadUrl("/config.json") : server.Url("/config.json");
    StartBoot({{"remoteConfigUrl", url}});
    Settle();
    EXPECT_TRUE(h->HasLog("Fetching data..."));
    for (const std::string& line : c.lines) EXPECT_TRUE(h->HasLog(line)) << line;
    EXPECT_FALSE(h->HasLog("Remote data loaded and ready"));
    // Still 15, not the 120 that an unusable ad_timer gives: a failed fetch does not apply even
    // the remote defaults.
    EXPECT_FLOAT_EQ(Cooldown(), 15);
    EXPECT_EQ(Main::base_reward(), 250);
    EXPECT_EQ(Main::bonus_reward(), 1000);
    EXPECT_TRUE(Main::ads_enabled());
  }
}

TEST_F(RemoteConfigTest, NoAddressMeansNoFetchAndTheOfflineGame) {
  StartBoot(json::object());
  EXPECT_TRUE(h->HasLog("RemoteConfig Init start"));
  EXPECT_TRUE(h->HasLog("remote settings are off"));
  EXPECT_FALSE(h->HasLog("Fetching data..."));
  // Checked straight after the load, without Settle, so a request still on its way would be seen.
  EXPECT_EQ(engine::Http::pending(), 0);
  h->RunSeconds(1);
  EXPECT_FLOAT_EQ(Cooldown(), 15);
  EXPECT_EQ(Main::base_reward(), 250);
}

}  // namespace
