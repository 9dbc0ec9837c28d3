// Analytics events sent to the analytics address: in order, each once, across
// failures and restarts.
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "game/ads/Analytics.h"
#include "game/ads/AnalyticsUploader.h"
#include "tests/game/ads/NetFixture.h"

namespace {

using enginetest::HttpReply;
using enginetest::SeenRequest;
using nlohmann::json;

class AnalyticsUploadTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    server.Route("/events", [this](const SeenRequest& r) {
      if (down) return HttpReply{503, {}, "<html>busy</html>", false};
      json body = json::parse(r.body);
      std::lock_guard lock(mutex);
      for (const json& e : body["events"]) received.push_back(e);
      firsts.push_back(body["first"].get<std::uint64_t>());
      return HttpReply{200, {}, "{}", false};
    });
  }
  json Settings() const { return {{"analyticsUrl", server.Url("/events")}, {"analyticsRetrySeconds", 5}}; }

  void Log(int from, int count) {
    for (int i = from; i < from + count; ++i)
      Analytics::Instance().LogEvent("game_start", "game_id", "Game" + std::to_string(i));
  }
  std::vector<std::string> Ids() {
    std::lock_guard lock(mutex);
    std::vector<std::string> ids;
    for (const json& e : received) ids.push_back(e["params"]["game_id"].get<std::string>());
    return ids;
  }
  static std::vector<std::string> Expected(int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back("Game" + std::to_string(i));
    return ids;
  }

  std::atomic<bool> down{false};
  std::mutex mutex;
  std::vector<json> received;
  std::vector<std::uint64_t> firsts;
};

TEST_F(AnalyticsUploadTest, EventsArriveInOrderOnceAcrossFailuresAndRestarts) {
  const std::string data = (folder.path() / "data").string();
  // First run: the server is down; nothing is lost, retries wait their turn.
  down = true;
  Start(Settings(), data);
  Analytics::Instance().SetCollectionEnabled(true);
  Log(0, 3);
  Settle();
  EXPECT_TRUE(Ids().empty());
  EXPECT_TRUE(h->HasLog("events not sent (status 503); trying again later"));
  const int tries = server.Count("/events");
  h->RunSeconds(2);
  EXPECT_EQ(server.Count("/events"), tries);  // not before the retry time
  h.reset();

  // Second run: what the first left is sent at start, then the new events.
  down = false;
  Start(Settings(), data);
  Analytics::Instance();  // the service of the run starts, as Main's wake does
  Settle();
  EXPECT_EQ(Ids(), Expected(3));
  Analytics::Instance().SetCollectionEnabled(true);
  Log(3, 60);  // more than one batch
  Settle();
  EXPECT_EQ(Ids(), Expected(63));
  {
    std::lock_guard lock(mutex);
    EXPECT_GE(firsts.size(), 3u);
    EXPECT_EQ(std::set<std::uint64_t>(firsts.begin(), firsts.end()).size(), firsts.size());
    // Only what the game logged: no device or advertising identifier.
    for (const json& e : received)
      for (const auto& [key, value] : e.items())
        EXPECT_TRUE(key == "name" || key == "params" || key == "frame" || key == "time") << key;
  }
  const auto cursor = AnalyticsUploader::ReadCursor(std::filesystem::path(data) / "analytics.jsonl");
  EXPECT_EQ(cursor, std::filesystem::file_size(std::filesystem::path(data) / "analytics.jsonl"));

  // A failure in the middle of a run: sent after the retry time.
  down = true;
  Log(63, 2);
  Settle();
  down = false;
  h->RunSeconds(5.5);
  Settle();
  EXPECT_EQ(Ids(), Expected(65));
  h.reset();

  // Third run: nothing is sent again.
  const int before = server.Count("/events");
  Start(Settings(), data);
  Analytics::Instance();
  Settle();
  h->RunSeconds(1);
  EXPECT_EQ(server.Count("/events"), before);
  EXPECT_EQ(Ids(), Expected(65));
}

TEST_F(AnalyticsUploadTest, WithoutAnAddressNothingIsSentAndTheFileStillGrows) {
  Start(json::object());
  Analytics::Instance().SetCollectionEnabled(true);
  Log(0, 2);
  Settle();
  EXPECT_EQ(server.Count("/events"), 0);
  EXPECT_EQ(engine::Http::pending(), 0);
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(h->dataDir()) / "analytics.jsonl"));
}

}  // namespace
