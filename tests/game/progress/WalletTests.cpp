#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/CoinAnimation.h"
#include "game/progress/Main.h"
#include "game/progress/Wallet.h"
#include "game/progress/WalletBuilder.h"
#include "game/services/ManagerSound.h"
#include "game/services/ManagerSoundSource.h"
#include "game/services/Utils.h"

using namespace engine;

namespace {

// Two scenes with their own main cameras; the "Interface" one also has the
// score display (top-right) and the coins' middle point (top-centre).
void CameraAt(Vector2 at) {
  GameObject& g = GameObject::Create("Main Camera");
  g.tag = "MainCamera";
  g.transform().SetPosition({at.x, at.y, -10});
  g.AddComponent<Camera>();
}

class WalletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& scenes = SceneRegistry::Instance();
    scenes.Clear();
    scenes.Register("Start", [](Scene&) {});
    scenes.Register("Near", [](Scene&) { CameraAt({0, 0}); });
    scenes.Register("Far", [](Scene&) { CameraAt({5, 2}); });
    scenes.Register("Interface", [](Scene&) {
      CameraAt({0, 0});
      GameObject& canvas = GameObject::Create("Canvas");
      canvas.AddComponent<Canvas>();
      GameObject& score = GameObject::Create("Score", &canvas.transform());
      score.AddComponent<RectTransform>().Place({1, 0}, {-200, 100}, {100, 60});
      GameObject& middle = GameObject::Create("Middle", &canvas.transform());
      middle.AddComponent<RectTransform>().Place({0.5f, 0}, {0, 200}, {40, 40});
    });
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(o);
    ASSERT_TRUE(h->LoadScene("Start"));
    GameObject& keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    wallet = &BuildWallet(&keeper.transform());
    wallet->duration = 10;  // coins stay in the air unless a test wants them to land
    ASSERT_TRUE(h->LoadScene("Interface"));
    wallet->scoreObject = Rect("Score");
    wallet->midPoint = Rect("Middle");
    h->Step();
    ASSERT_TRUE(wallet->starsPS);
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  static RectTransform& Rect(const char* name) { return *GameObject::Find(name)->GetComponent<RectTransform>(); }
  static std::vector<CoinAnimation*> Coins() {
    std::vector<CoinAnimation*> out;
    for (const auto& o : SceneManager::GetActiveScene().objects())
      if (auto* c = o->GetComponent<CoinAnimation>(); c && o->activeInHierarchy() && !o->pendingDestroy())
        out.push_back(c);
    return out;
  }
  static void DestroyCoins() {
    for (CoinAnimation* c : Coins()) Destroy(c->gameObject());
  }
  int Stars() const { return wallet->starsPS->particleCount(); }

  std::unique_ptr<TestHarness> h;
  Wallet* wallet = nullptr;
};

// Right after a change the burst is at the new camera (the middle of the
// screen), and the stars move with that camera.
TEST_F(WalletTest, BurstsFollowTheCameraOfEachNewScene) {
  ASSERT_TRUE(h->LoadScene("Far"));
  wallet->StarsExplosion(100);
  EXPECT_EQ(Stars(), 100);
  EXPECT_EQ(wallet->cam.get(), Camera::main());
  std::vector<ParticleSystem::Particle> born = wallet->starsPS->GetParticles();
  for (const auto& p : born) {
    ASSERT_NEAR(p.position.x, 5, 0.2f);
    ASSERT_NEAR(p.position.y, 2, 0.2f);
  }
  Camera::main()->transform().Translate({3, -1, 0});
  std::vector<ParticleSystem::Particle> moved = wallet->starsPS->GetParticles();
  for (size_t i = 0; i < moved.size(); ++i) {
    ASSERT_NEAR(moved[i].position.x, born[i].position.x + 3, 1e-4f);
    ASSERT_NEAR(moved[i].position.y, born[i].position.y - 1, 1e-4f);
  }
  // At a world point, and at an interface rectangle's or a screen point's
  // place (the camera there is at (8, 1)).
  wallet->starsPS->Clear();
  wallet->StarsExplosion(5, {-1, 1, 4}, false);
  EXPECT_EQ(wallet->starsPS->transform().position(), (Vector3{-1, 1, 0}));
  EXPECT_EQ(Stars(), 5);
  ASSERT_TRUE(h->LoadScene("Interface"));
  wallet->StarsExplosionUI(3, Rect("Score"));
  Vector3 at = Camera::main()->DesignToWorldPoint(Rect("Score").localToCanvas().Apply({0, 0}));
  EXPECT_NEAR(wallet->starsPS->transform().position().x, at.x, 1e-4f);
  EXPECT_NEAR(wallet->starsPS->transform().position().y, at.y, 1e-4f);
  wallet->StarsExplosionUI(3, Vector2{0, 0});  // the window's top-left corner
  EXPECT_NEAR(wallet->starsPS->transform().position().x, -6.67f, 1e-3f);
  EXPECT_NEAR(wallet->starsPS->transform().position().y, 3.75f, 1e-3f);
}

// Counts go from their minimum (score 0 and below) to their maximum
// (maxScore and above), truncated: 20..100 stars, 3..15 coins.
TEST_F(WalletTest, ScoreCountsAreTruncatedAndClampedToTheirRange) {
  struct Case {
    int score;
    int stars, coins;
  };
  const Case cases[] = {{-50, 20, 3}, {0, 20, 3}, {333, 46, 6}, {500, 60, 9}, {1000, 100, 15}, {5000, 100, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    wallet->starsPS->Clear();
    wallet->ScorePoints({1, -1, 0}, c.score, 1);
    EXPECT_EQ(wallet->nStars, c.stars);
    EXPECT_EQ(wallet->nCoins, c.coins);
    EXPECT_EQ(Stars(), c.stars);
    EXPECT_EQ(wallet->start, (Vector3{1, -1, 0}));
    h->RunSeconds(1.5);  // every coin is out by then
    EXPECT_EQ(static_cast<int>(Coins().size()), c.coins);
    DestroyCoins();
    h->Step();
  }
  // From the camera's position, and with no coins at all.
  wallet->minCoins = wallet->maxCoins = 0;
  wallet->starsPS->Clear();
  wallet->ScorePoints(500, 1);
  EXPECT_EQ(wallet->start, (Vector3{0, 0, 0}));
  EXPECT_EQ(Stars(), 60);
  h->RunSeconds(1);
  EXPECT_TRUE(Coins().empty());
  // A maxScore of 0 counts as the minimum for a score of 0.
  wallet->maxScore = 0;
  wallet->ScorePoints(0, 1);
  EXPECT_EQ(wallet->nStars, 20);
}

// Each coin flies from the start through the middle point to the score
// display, both shifted right by its own k = speed x (duration + padding x
// i), and bursts 7 stars where it lands.
TEST_F(WalletTest, LaterCoinsLandFurtherRight) {
  wallet->minStars = wallet->maxStars = 0;
  wallet->minCoins = wallet->maxCoins = 3;
  wallet->duration = 0.5f;
  wallet->timePadding = 0.1f;
  const float speed = 0.5f;
  wallet->ScorePoints({-2, -1, 0}, 100, speed);
  Vector3 mid = Lumora::Utils::UI2world(Rect("Middle"));
  Vector3 end = Lumora::Utils::UI2world(Rect("Score"));
  EXPECT_EQ(wallet->mid, mid);
  EXPECT_EQ(wallet->end, end);
  // The score display's centre: 200 px left of the right edge, 130 px down.
  EXPECT_NEAR(end.x, (1334 - 200 - 50 - 667) / 100.0f, 1e-3f);
  EXPECT_NEAR(end.y, (375 - 130) / 100.0f, 1e-3f);

  std::vector<float> landings;
  int before = Stars();
  std::vector<Handle<CoinAnimation>> seen;
  for (int frame = 0; frame < 90; ++frame) {
    h->Step();
    for (CoinAnimation* c : Coins())
      if (std::find(seen.begin(), seen.end(), Handle<CoinAnimation>(c)) == seen.end()) seen.emplace_back(c);
    if (Stars() == before + 7) landings.push_back(wallet->starsPS->transform().position().x);
    before = Stars();
  }
  ASSERT_EQ(seen.size(), 3u);
  ASSERT_EQ(landings.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    float k = speed * (0.5f + 0.1f * static_cast<float>(i));
    EXPECT_NEAR(landings[static_cast<size_t>(i)], end.x + k, 1e-4f) << i;
  }
  EXPECT_TRUE(Coins().empty());
}

// The flight passes its three keys on smooth curves.
TEST_F(WalletTest, CoinsFlyThroughTheirThreeKeys) {
  wallet->minCoins = wallet->maxCoins = 1;
  wallet->duration = 1;
  wallet->ScorePoints({-3, -2, 0}, 0, 0);
  h->Step();
  std::vector<CoinAnimation*> coins = Coins();
  ASSERT_EQ(coins.size(), 1u);
  CoinAnimation& coin = *coins[0];
  EXPECT_EQ(coin.ps, wallet->starsPS);
  EXPECT_NEAR(coin.anim.x.Evaluate(0), -3, 1e-4f);
  EXPECT_NEAR(coin.anim.y.Evaluate(0.5f), wallet->mid.y, 1e-4f);
  EXPECT_NEAR(coin.anim.x.Evaluate(1), wallet->end.x, 1e-4f);
  EXPECT_NEAR(coin.anim.y.Evaluate(1), wallet->end.y, 1e-4f);
  // Smooth: no corner at the middle key.
  float h1 = 1e-3f;
  float before = (coin.anim.y.Evaluate(0.5f) - coin.anim.y.Evaluate(0.5f - h1)) / h1;
  float after = (coin.anim.y.Evaluate(0.5f + h1) - coin.anim.y.Evaluate(0.5f)) / h1;
  EXPECT_NEAR(before, after, 0.05f * std::max(1.0f, std::fabs(before)));
  h->RunSeconds(0.5);
  EXPECT_NEAR(coin.transform().position().y, wallet->mid.y, 0.15f);
}

// One wallet: a second destroys itself. The burst plays the good-answer
// sound when asked.
TEST_F(WalletTest, ASecondWalletGoesAndBurstsPlayTheGoodAnswer) {
  Wallet& second = BuildWallet();
  Handle<GameObject> secondObject = second.gameObject();
  h->Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(Wallet::instance().get(), wallet);

  GameObject& source = GameObject::Create("SoundSource");
  SceneManager::DontDestroyOnLoad(source);
  source.AddComponent<ManagerSoundSource>().source = &source.AddComponent<AudioSource>();
  Main& main = GameObject::Create("Main").AddComponent<Main>();
  ManagerSound::Init(source);
  main.goodAnswer = AudioClip::Load("sound/good_answer");
  ASSERT_TRUE(main.goodAnswer);
  size_t effects = ManagerSound::EffectsL().size();
  wallet->StarsExplosion(4, {0, 0, 0}, false);
  EXPECT_EQ(ManagerSound::EffectsL().size(), effects);
  wallet->StarsExplosion(4);
  EXPECT_EQ(ManagerSound::EffectsL().size(), effects + 1);
  wallet->ScorePoints(0, 1);  // silent
  EXPECT_EQ(ManagerSound::EffectsL().size(), effects + 1);
}

// A model without a particle effect: "Was null!" once, and bursts do nothing
// (coins still fly).
TEST_F(WalletTest, WithoutAStarEffectBurstsDoNothing) {
  // A fresh run, whose wallet's particle model is a bare object.
  h.reset();
  HarnessOptions o;
  o.assetRoot = SUNVALE_TEST_ASSETS;
  h = std::make_unique<TestHarness>(o);
  ASSERT_TRUE(h->LoadScene("Start"));
  GameObject& keeper = GameObject::Create("Keeper");
  SceneManager::DontDestroyOnLoad(keeper);
  Wallet& w = BuildWallet(&keeper.transform());
  GameObject& bare = GameObject::Create("Bare", &keeper.transform());
  bare.SetActive(false);
  w.particlesModel = bare;
  ASSERT_TRUE(h->LoadScene("Interface"));
  h->Step(3);
  EXPECT_FALSE(w.starsPS);
  auto wasNull = [&] {
    return std::count_if(h->log().begin(), h->log().end(),
                         [](const std::string& l) { return l.find("Was null!") != std::string::npos; });
  };
  EXPECT_EQ(wasNull(), 1);
  w.StarsExplosion(10);
  w.StarsExplosionUI(10, Vector2{100, 100});
  w.ScorePoints(1000, 1);
  EXPECT_EQ(w.nStars, 100);
  h->RunSeconds(0.5);
  EXPECT_FALSE(Coins().empty());
  h->RunSeconds(2.5);  // every coin landed, with nothing to burst
  EXPECT_TRUE(Coins().empty());
  ASSERT_TRUE(h->LoadScene("Far"));
  EXPECT_EQ(wasNull(), 1);
}

}  // namespace
