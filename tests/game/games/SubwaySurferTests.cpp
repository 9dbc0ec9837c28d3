// The lane runner played through its real scene: swipes, hits, hearts,
// radishes, the time-out and the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/games/action/SubwaySurfer/Controller.h"
#include "game/games/action/SubwaySurfer/PlayerController.h"
#include "game/games/action/SubwaySurfer/StampedeController.h"
#include "game/progress/Main.h"
#include "game/progress/Wallet.h"
#include "game/progress/WalletBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"
#include "game/services/Parallax.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using SubwaySurfer::Controller;
using SubwaySurfer::PlayerController;

namespace {

constexpr float kLane = 1.2f;  // the scene's lane spacing

class SubwaySurferTest : public GameSceneTest {
 protected:
  // No charges or radishes of their own unless a test asks: the tests bring their dinosaurs.
  static constexpr const char* kQuiet = R"({"subwaysurfer": {"firstCharge": 1000, "radishMax": 1000)";

  void SetUp() override { Open(std::string(kQuiet) + "}}"); }
  void Open(const std::string& json) {
    OpenGame("SubwaySurfer", json);
    ASSERT_NE(game(), nullptr);
  }
  // Taps the count-down's button and waits for "GO!".
  void Go() {
    ASSERT_TRUE(h->Tap("PlayButton"));
    ASSERT_TRUE(h->RunUntil([] { return game()->gameStarted; }, 6));
  }

  static Controller* game() {
    GameObject* root = GameObject::Find("SubwaySurfer");
    return root ? root->GetComponent<Controller>() : nullptr;
  }
  static GameObject& Hero() { return *GameObject::Find("Orrin"); }
  static PlayerController& Player() { return *Hero().GetComponent<PlayerController>(); }
  static float HeroY() { return Hero().transform().position().y; }
  static Vector2 Design(Vector3 world) { return Camera::main()->WorldToDesignPoint(world); }
  // A finger on the grass in front of the hero, moved up by each world height in turn, then lifted.
  bool Swipe(std::initializer_list<float> heights) {
    const Vector3 at{1, 0.5f, 0};
    if (!h->Press(Design(at))) return false;
    h->Step(2);
    float y = 0;
    for (float to : heights) {
      for (int i = 1; i <= 6; ++i) {
        if (!h->Move(Design(at + Vector3{0, y + (to - y) * static_cast<float>(i) / 6, 0}))) return false;
      }
      y = to;
    }
    return h->Release(Design(at + Vector3{0, y, 0}));
  }
  // A charging dinosaur put just in front of the hero, in the hero's lane.
  GameObject& Charge(float ahead = 0.4f) {
    GameObject* model = game()->stampede.front().get();
    GameObject& dino = Instantiate(*model, model->transform().parent());
    dino.transform().SetPosition(Hero().transform().position() + Vector3{ahead, 0, 0});
    dino.SetActive(true);
    return dino;
  }
  int Effects(const Controller::Clip& clip) const {
    return static_cast<int>(std::count_if(ManagerSound::EffectsL().begin(), ManagerSound::EffectsL().end(),
                                          [&](auto& s) { return s && s->clip == clip; }));
  }
  int LogCount(const std::string& text) const {
    return static_cast<int>(std::count_if(h->log().begin(), h->log().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
};

TEST_F(SubwaySurferTest, ASwipePastTheThresholdChangesOneLaneAndAWobbleNone) {
  Go();
  struct Case {
    const char* what;
    std::initializer_list<float> heights;  // the finger's path, world units above where it went down
    float lanesAfter;                      // the hero's lane afterwards, from the bottom one (0)
  };
  const Case cases[] = {
      {"a short wobble up", {0.3f}, 1},
      {"a wobble up and down", {0.4f, -0.4f, 0.3f}, 1},
      {"a long swipe up changes one lane only", {2.5f}, 2},
      {"a swipe up on the top lane", {0.8f}, 2},
      {"a swipe down", {-0.7f}, 1},
      {"a long swipe down, then up while still held", {-2.5f, 1.0f}, 0},
  };
  // The cases play in a row, each from where the last left the hero.
  float lane = 1;
  for (const Case& k : cases) {
    ASSERT_TRUE(Swipe(k.heights)) << k.what;
    // A lane change whooshes; a swipe that changes nothing is silent.
    EXPECT_EQ(Effects(game()->dash), k.lanesAfter != lane ? 1 : 0) << k.what;
    h->RunSeconds(0.7);
    EXPECT_NEAR(HeroY(), (k.lanesAfter - 1) * kLane, 1e-4) << k.what;
    lane = k.lanesAfter;
  }
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);  // the first lane change took the hand away
}

TEST_F(SubwaySurferTest, NoSwipeBeforeGoAndNoneStartedDuringALaneChange) {
  ASSERT_TRUE(Swipe({1.0f}));
  h->RunSeconds(0.7);
  EXPECT_NEAR(HeroY(), 0, 1e-4);  // the count-down has not even started
  Go();
  // A finger going down while the hero changes lane starts nothing.
  ASSERT_TRUE(h->Press(Design({1, 0.5f, 0})));
  h->Step(2);
  ASSERT_TRUE(h->Move(Design({1, 1.5f, 0})));
  h->Step(2);
  ASSERT_TRUE(game()->isMoving);
  ASSERT_TRUE(h->Release(Design({1, 1.5f, 0})));
  ASSERT_TRUE(h->Press(Design({1, 0.5f, 0})));
  h->Step(2);
  ASSERT_TRUE(h->Move(Design({1, -1.0f, 0})));
  h->RunSeconds(0.6);
  ASSERT_TRUE(h->Release(Design({1, -1.0f, 0})));
  h->RunSeconds(0.6);
  EXPECT_NEAR(HeroY(), kLane, 1e-4);
}

TEST_F(SubwaySurferTest, AChargeInTheHerosLaneTakesAHeartAndShakesThePhone) {
  Go();
  Controller& c = *game();
  const std::string full = c.hearths[2]->sprite.picture;
  GameObject& dino = Charge(1.2f);
  h->Step();
  const float speed = dino.GetComponent<SubwaySurfer::StampedeController>()->velocity;
  ASSERT_GT(speed, 0);
  ASSERT_TRUE(h->RunUntil([&] { return c.lives < 3; }, 1));
  EXPECT_EQ(c.lives, 2);
  EXPECT_EQ(c.hearths[2]->sprite.picture, c.brokeHearth.picture);
  EXPECT_EQ(c.hearths[1]->sprite.picture, full);
  EXPECT_EQ(Device::vibrations().size(), 1u);
  EXPECT_NEAR(dino.GetComponent<SubwaySurfer::StampedeController>()->velocity, 2 * speed, 1e-4);
  EXPECT_EQ(c.player->GetCurrent(0)->name(), "hit");
  EXPECT_TRUE(Player().inmortal);
  // While it blinks, another charge passes through it.
  Charge();
  h->Step(3);
  EXPECT_EQ(c.lives, 2);
  // A dinosaur in another lane passes by.
  ASSERT_TRUE(h->RunUntil([] { return !Player().inmortal; }, 4));
  GameObject& other = Charge();
  other.transform().SetPosition(other.transform().position() + Vector3{0, kLane, 0});
  h->RunSeconds(0.5);
  EXPECT_EQ(c.lives, 2);
  EXPECT_FALSE(c.gameFinished);
}

TEST_F(SubwaySurferTest, TheThirdHitLosesKindlyAndLaterHitsFindNoHeartLeft) {
  // Short blinking, so a fourth charge arrives before the defeat's second is over.
  Open(std::string(kQuiet) + R"(, "animTime": 0.05}})");
  Go();
  Controller& c = *game();
  for (int hit = 0; hit < 4; ++hit) {
    ASSERT_TRUE(h->RunUntil([] { return !Player().inmortal; }, 2)) << hit;
    Charge();
    h->Step(3);
  }
  EXPECT_EQ(c.lives, 0);
  EXPECT_EQ(LogCount("SubwaySurfer: hit"), 3);
  EXPECT_EQ(Device::vibrations().size(), 3u);
  for (auto& heart : c.hearths) EXPECT_EQ(heart->sprite.picture, c.brokeHearth.picture);
  EXPECT_FALSE(c.gameFinished);  // the defeat comes a second after the third hit
  ASSERT_TRUE(h->RunUntil([&] { return c.gameFinished; }, 1.5));
  EXPECT_FALSE(c.victory);
  EXPECT_EQ(LogCount("Level End"), 1);
}

TEST_F(SubwaySurferTest, ARadishInTheHerosLaneBurstsIntoCoinsOnce) {
  BuildWallet();  // the start-up scene's: it bursts the coins
  h->Step();
  ASSERT_NE(Wallet::instance().get(), nullptr);
  Go();
  Controller& c = *game();
  Main* main = Main::Instance();
  ASSERT_NE(main, nullptr);
  auto radish = [&](float ahead) -> GameObject& {
    GameObject& r = Instantiate(*c.raddish.get(), &c.raddishParent->transform());
    r.transform().SetPosition(Hero().transform().position() + Vector3{ahead, 0, 0});
    r.SetActive(true);
    return r;
  };
  Handle<GameObject> first(radish(1.5f));
  ASSERT_TRUE(h->RunUntil([&] { return !first; }, 2));
  EXPECT_EQ(Effects(main->goodAnswer), 1);
  // Two contacts with one radish in the same step (as two colliders would
  // give) pay once, and take it once.
  GameObject& second = radish(3);
  Collider2D* area = second.GetComponent<Collider2D>();
  Player().OnTriggerEnter2D(*area);
  Player().OnTriggerEnter2D(*area);
  EXPECT_EQ(Effects(main->goodAnswer), 2);
  EXPECT_TRUE(second.pendingDestroy());
}

TEST_F(SubwaySurferTest, AFullBarWinsUnlessTheThirdHitCameFirst) {
  struct Case {
    bool hitsNearTheEnd;
    const char* outcome;
  };
  for (const Case& k : {Case{false, "Level End (won)"}, Case{true, "Level End (lost)"}}) {
    Open(std::string(kQuiet) + R"(, "gameTime": 3, "animTime": 0.05}})");
    Go();
    Controller& c = *game();
    if (k.hitsNearTheEnd) {
      h->RunSeconds(2.6);
      for (int hit = 0; hit < 3; ++hit) {
        ASSERT_TRUE(h->RunUntil([] { return !Player().inmortal; }, 2));
        Charge();
        h->Step(3);
      }
      ASSERT_EQ(c.lives, 0);
    }
    ASSERT_TRUE(h->RunUntil([&] { return c.stopSpawn || c.gameFinished; }, 4));
    EXPECT_FALSE(c.gameFinished) << k.outcome;  // the time-out gives 2 s of grace
    h->RunSeconds(2.5);
    ASSERT_TRUE(c.gameFinished);
    EXPECT_EQ(LogCount("Level End"), 1) << k.outcome;
    EXPECT_TRUE(h->HasLog(k.outcome));
    // After the end: the scenery stands, a late Next changes nothing, and Orrin runs off to the right.
    const Vector3 ground = GameObject::Find("Ground")->transform().position();
    c.Next();
    h->RunSeconds(2.2);
    EXPECT_EQ(c.currentLevel, 0);
    EXPECT_EQ(GameObject::Find("Ground")->transform().position().x, ground.x);
    EXPECT_NEAR(Hero().transform().position().x, 15, 1e-3);
  }
}

}  // namespace
