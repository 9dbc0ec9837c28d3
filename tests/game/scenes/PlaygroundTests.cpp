// The Playground show-case, headless: its balls bounce, Sprocket plays on two
// tracks and roars when tapped, the fountain sparkles, and it draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

// Each test gets its own harness with the Playground already loaded, and the scene registry, which
// is shared by the whole process, is emptied before and after so no registration carries over
// between tests.
class PlaygroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    // A fatal failure here makes gtest skip the test body, so the body can use h without checking
    // it.
    ASSERT_TRUE(h->LoadScene("Playground")) << h->lastError();
  }
  void TearDown() override {
    // The harness goes first, while the scenes it loaded from are still registered.
    h.reset();
    SceneRegistry::Instance().Clear();
  }
  std::unique_ptr<TestHarness> h;
};

TEST_F(PlaygroundTest, BallsBounceSprocketPlaysTwoTracksAndStarsFly) {
  constexpr int kBalls = 6;
  Vector2 last[kBalls];
  float travelled[kBalls] = {};
  for (int i = 0; i < kBalls; ++i) {
    GameObject* ball = GameObject::Find("Ball" + std::to_string(i));
    ASSERT_NE(ball, nullptr) << i;
    last[i] = ball->transform().position();
  }
  // A bounce is a ball falling one frame and rising the next.
  bool bounced = false;
  // Starting at zero keeps the first frame from counting as a bounce, since the earlier speed must
  // be below -0.5.
  float lastVy[kBalls] = {};
  for (int frame = 0; frame < 180; ++frame) {
    h->Step();
    for (int i = 0; i < kBalls; ++i) {
      GameObject* ball = GameObject::Find("Ball" + std::to_string(i));
      Vector2 at = ball->transform().position();
      // Adds up the path frame by frame, so a ball that ends up back where it started still counts
      // as having moved.
      travelled[i] += Vector2::Distance(at, last[i]);
      last[i] = at;
      float vy = ball->GetComponent<Rigidbody2D>()->velocity().y;
      // Both speeds must clear 0.5, so going from -3 to 2 counts while the jitter of a resting
      // ball, say -0.3 to 0.4, does not. One such frame from one ball is enough.
      if (lastVy[i] < -0.5f && vy > 0.5f) bounced = true;
      lastVy[i] = vy;
    }
  }
  EXPECT_TRUE(bounced);
  for (int i = 0; i < kBalls; ++i) EXPECT_GT(travelled[i], 1.0f) << "Ball" << i;

  auto* rig = GameObject::Find("SprocketRig")->GetComponent<SkeletonAnimation>();
  ASSERT_NE(rig, nullptr);
  ASSERT_TRUE(rig->GetCurrent(0).get());
  ASSERT_TRUE(rig->GetCurrent(1).get());
  EXPECT_EQ(rig->GetCurrent(0)->name(), "idle");
  EXPECT_EQ(rig->GetCurrent(1)->name(), "blink");
  EXPECT_GT(GameObject::Find("Fountain")->GetComponent<ParticleSystem>()->particleCount(), 0);

  // A tap plays the action, whose roar bursts stars, and idling follows.
  ASSERT_TRUE(h->Tap("Sprocket")) << h->lastError();
  h->Step();
  EXPECT_EQ(rig->GetCurrent(0)->name(), "action");
  EXPECT_TRUE(h->RunUntil([&] { return h->HasLog("Sprocket roars"); }, 3));
  EXPECT_GT(GameObject::Find("RoarStars")->GetComponent<ParticleSystem>()->particleCount(), 0);
  EXPECT_TRUE(h->RunUntil([&] { return rig->GetCurrent(0)->name() == "idle"; }, 5));
  // The tap may replace only track 0; the blink on track 1 has to last through the action and the
  // return to idle.
  EXPECT_EQ(rig->GetCurrent(1)->name(), "blink");

  std::string shot = h->dataDir() + "/playground.png";
  ASSERT_TRUE(h->Screenshot(shot));
  // A flat picture tends to compress far smaller than a detailed one, so the PNG's size is a rough
  // sign that something was drawn.
  EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
