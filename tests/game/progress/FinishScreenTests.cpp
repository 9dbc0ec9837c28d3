#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsManagerBuilder.h"
#include "game/ads/sdk/TestAdvert.h"
#include "game/frame/FadeBuilder.h"
#include "game/frame/Level.h"
#include "game/frame/Transition.h"
#include "game/progress/CollectJackpot.h"
#include "game/progress/FinishScreen.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/UserFile.h"
#include "game/progress/Wallet.h"
#include "game/progress/WalletBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

// A game that ends on W or L and counts its restarts.
class TinyGame : public Level {
 public:
  int restarts = 0;

 protected:
  void Restart2() override { ++restarts; }
};

struct Hero {
  Level::Character character;
  const char* hub;
  const char* panel;
  Color colour;
};
const Hero kHeroes[] = {
    {Level::Character::Orrin, "Orrin&Sprocket", "art/finish/hero_panel_orrin.svg", Color::Rgb(0xFF8A3D)},
    {Level::Character::Lila, "Lila&Nutmeg", "art/finish/hero_panel_lila.svg", Color::Rgb(0xFF77B7)},
    {Level::Character::Hollis, "Hollis&Pumble", "art/finish/hero_panel_hollis.svg", Color::Rgb(0x3FA4F0)},
};

class FinishScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(Level::Character::Hollis); }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
    if (!settingsFile.empty()) {
      std::filesystem::remove(settingsFile);
      Settings::Reload();
    }
  }

  // A fresh run: the hub, the fader, the wallet and a small game of `hero`;
  // with `adsSettings`, also the ad manager on the simulated networks, set
  // up by those settings.
  void Start(Level::Character hero, const std::string& adsSettings = "") {
    h.reset();
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    const bool ads = !adsSettings.empty();
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    if (ads) {
      settingsFile =
          (std::filesystem::temp_directory_path() / ("finish-" + std::to_string(getpid()) + ".json")).string();
      std::ofstream(settingsFile) << adsSettings;
      options.settingsFile = settingsFile;
    }
    SceneRegistry::Instance().Register("TinyGame", [hero, ads](Scene& scene) {
      GameObject& cam = scene.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<Camera>();
      Main& main = scenes::BuildMainObject(scene);
      BuildFade(scene);
      BuildWallet(&main.transform());
      if (ads) BuildAdsManager(scene);
      auto& g = scene.CreateObject("Game").AddComponent<TinyGame>();
      g.gameName = "Counting";
      g.character = hero;
    });
    h = std::make_unique<TestHarness>(options);
    ASSERT_TRUE(h->LoadScene("TinyGame"));
    h->Step(2);
    game = GameObject::Find("Game")->GetComponent<TinyGame>();
  }

  // Ends the play with W or L and waits for the screen to start.
  FinishScreen& End(bool win) {
    EXPECT_TRUE(h->Key(win ? Key::W : Key::L));
    EXPECT_TRUE(h->RunUntil([] { return GameObject::Find("FinishScreen") != nullptr; }, 3));
    GameObject* root = GameObject::Find("FinishScreen");
    if (!root) throw std::runtime_error("no finish screen");
    h->Step();
    return *root->GetComponent<FinishScreen>();
  }

  static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
  static bool Shown(const Handle<GameObject>& go) { return go && go->activeInHierarchy(); }
  static std::string Sprite(const Image* i) { return i ? i->sprite.picture : ""; }
  int Balance() const { return ManagerUser::UserInfo().starsAmount; }
  User Saved() const { return UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale")).user; }
  static std::string Current(GameObject& figure, int part) {
    auto* rig = figure.transform().GetChild(part)->gameObject().GetComponent<SkeletonAnimation>();
    auto entry = rig ? rig->GetCurrent(0) : Handle<TrackEntry>();
    return entry ? entry->name() : "";
  }

  std::unique_ptr<TestHarness> h;
  TinyGame* game = nullptr;
  std::string settingsFile;
};

TEST_F(FinishScreenTest, AVictoryCelebratesThenAwardsTheNextStickerAndOffersThePlainReward) {
  FinishScreen& s = End(true);
  EXPECT_TRUE(h->HasLog("I DON'T HAVE AN AD TO SHOW!!!!"));
  EXPECT_FALSE(s.hasAD);
  // The hero panel comes to the middle with the cheering pair; the title wears the hero's colour.
  GameObject& panel = s.bgImage->gameObject();
  EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 0);
  EXPECT_LT(s.initialCharacterPosX, 0);
  EXPECT_EQ(s.bgImage->sprite.picture, "art/finish/hero_panel_hollis.svg");
  EXPECT_EQ(s.text->color, Color::Rgb(0x3FA4F0));
  EXPECT_TRUE(s.text->gameObject().activeInHierarchy());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(s.characterAnims[static_cast<size_t>(i)]), i == 2) << i;
  EXPECT_FALSE(Shown(s.stickerParent));
  EXPECT_FALSE(Shown(s.coinsParent));
  EXPECT_FALSE(Shown(s.replayParent));

  // 0.5 s in: a hundred stars burst; 2 s in: the sparkles play and the sticker spins in.
  ParticleSystem& burst = *Wallet::instance()->starsPS;
  EXPECT_EQ(burst.particleCount(), 0);
  ASSERT_TRUE(h->RunUntil([&] { return burst.particleCount() > 0; }, 1));
  EXPECT_EQ(burst.particleCount(), FinishScreen::kVictoryStars);
  ASSERT_TRUE(h->RunUntil([&] { return Shown(s.stickerParent); }, 2));
  EXPECT_TRUE(s.starsPS->isPlaying());
  EXPECT_EQ(Sprite(s.stickerImg.get()), s.stickers[0].picture);
  EXPECT_EQ(s.stickers.size(), 115u);
  h->RunSeconds(0.5);
  // Halfway in: half grown, one of its two turns done, the panel on its way back.
  EXPECT_NEAR(s.stickerImg->transform().localScale().x, 0.5f, 0.03f);
  EXPECT_NEAR(s.stickerImg->transform().localRotation(), 360, 15);
  EXPECT_NEAR(panel.transform().localPosition().x, s.initialCharacterPosX / 2, 0.1f);
  // Both cheered from the start and went on to the idle 1.75 s in.
  EXPECT_EQ(Current(*s.characterAnims[2], 0), "idle");
  EXPECT_EQ(Current(*s.characterAnims[2], 1), "idle");
  h->RunSeconds(0.6);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().x, s.initialCharacterPosX);
  EXPECT_FLOAT_EQ(s.stickerImg->transform().localRotation(), 0);
  EXPECT_FLOAT_EQ(s.stickerBg->transform().localScale().x, 1);
  EXPECT_EQ(ManagerUser::UserInfo().stickersUnblocked, 0);  // not before the sticker has been shown

  // Held 4 s, then the sticker goes, the reward shows alone in the middle and the sticker is saved.
  ASSERT_TRUE(h->RunUntil([&] { return Shown(s.coinsParent); }, 4.2));
  EXPECT_EQ(ManagerUser::UserInfo().stickersUnblocked, 1);
  EXPECT_EQ(Saved().stickersUnblocked, 1);
  EXPECT_TRUE(Shown("RewardButton"));
  EXPECT_FALSE(Shown("VideoRewardButton"));
  EXPECT_FLOAT_EQ(GameObject::Find("RewardButton")->GetComponent<RectTransform>()->anchoredPosition.x, 300);
  EXPECT_EQ(s.reward->text, "250");
  h->RunSeconds(0.6);
  EXPECT_FALSE(Shown(s.stickerParent));
  EXPECT_TRUE(panel.activeInHierarchy());  // the hero stays beside the reward
  EXPECT_FALSE(Shown(s.replayParent));
}

TEST_F(FinishScreenTest, TheRewardFliesIntoTheCounterOnceWhicheverButtonsAreTapped) {
  ManagerUser::UserInfo().stickersUnblocked = 115;  // straight to the reward
  FinishScreen& s = End(true);
  ASSERT_TRUE(h->RunUntil([&] { return Shown("RewardButton"); }, 8));
  h->RunSeconds(0.6);
  const int before = Balance();
  ASSERT_TRUE(h->Tap("RewardButton"));
  EXPECT_TRUE(s.coinGot);
  // The replay panel takes the reward's place at once, beside the hero; further taps pay nothing.
  EXPECT_TRUE(Shown(s.replayParent));
  EXPECT_TRUE(s.bgImage->gameObject().activeInHierarchy());
  s.GetCoins(true);
  s.GetCoins(false);
  ASSERT_TRUE(h->RunUntil([] { return Main::Instance()->jackpot->star[0]->gameObject().activeSelf(); }, 1));
  h->RunSeconds(3);
  EXPECT_EQ(Balance(), before + 250);
  EXPECT_EQ(Saved().starsAmount, before + 250);
  EXPECT_FALSE(Shown(s.coinsParent));
  EXPECT_TRUE(Shown(s.replayParent));
  EXPECT_EQ(s.backBg->color, Color::Rgb(0x3FA4F0));
  EXPECT_EQ(Sprite(s.screenImg.get()), "art/hubs/hub_hollis_background.svg");
}

// With a video ready as the screen opens, both rewards are offered; the bonus
// is paid after the whole video, and a video gone by the tap pays nothing.
// Either way the other button no longer counts.
TEST_F(FinishScreenTest, TheVideoRewardPaysTheBonusOnlyForAWatchedVideo) {
  struct Case {
    const char* name;
    bool goneByTheTap;
    int paid;
  };
  for (Case c : {Case{"watched", false, 1000}, Case{"gone by the tap", true, 0}}) {
    SCOPED_TRACE(c.name);
    Start(Level::Character::Hollis, R"({"ads": {"simulation": {
        "mediation": {"init_delay": 0.2, "load_delay": 0.2, "rewarded_seconds": 1, "interstitial_fill": false},
        "kids": {"interstitial_fill": false, "video_fill": false}}}})");
    AdsManager& ads = *AdsManager::Instance();
    ASSERT_TRUE(h->RunUntil([&] { return ads.IsRewardedVideoReady(); }, 5));
    ManagerUser::UserInfo().stickersUnblocked = 115;  // straight to the reward
    FinishScreen& s = End(true);
    EXPECT_TRUE(h->HasLog("I HAVE REWARDED VIDEO!!!!!!!!!"));
    EXPECT_TRUE(s.hasAD);
    ASSERT_TRUE(h->RunUntil([&] { return Shown(s.coinsParent); }, 8));
    EXPECT_TRUE(Shown("VideoRewardButton"));
    EXPECT_FLOAT_EQ(GameObject::Find("RewardButton")->GetComponent<RectTransform>()->anchoredPosition.x, 150);
    EXPECT_EQ(s.reward->text, "250");
    EXPECT_EQ(s.adReward->text, "1000");
    h->RunSeconds(0.6);
    const int before = Balance();
    if (c.goneByTheTap) {
      // Another screen plays the loaded video first; the tap finds none ready.
      ASSERT_TRUE(ads.DisplayRewardedVideo([] {}, "Elsewhere"));
      ASSERT_FALSE(ads.IsRewardedVideoReady());
      s.GetCoins(true);
    } else {
      ASSERT_TRUE(h->Tap("VideoRewardButton"));
    }
    EXPECT_TRUE(s.coinGot);
    ASSERT_NE(TestAdvert::Current(), nullptr);
    s.GetCoins(false);  // the plain button as well: used up already
    ASSERT_TRUE(h->RunUntil([] { return TestAdvert::Current()->ended(); }, 3));
    EXPECT_EQ(Balance(), before);  // nothing before the video has been watched and closed
    ASSERT_TRUE(h->Tap("AdCloseButton"));
    h->RunSeconds(3);
    EXPECT_EQ(Balance(), before + c.paid);
    EXPECT_EQ(Saved().starsAmount, before + c.paid);
    EXPECT_TRUE(Shown(s.replayParent));
  }
}

TEST_F(FinishScreenTest, ADefeatShowsTheSadFigureAndTheReplayPanelAtOnceWithNoStarsNorSticker) {
  const int before = Balance();
  FinishScreen& s = End(false);
  EXPECT_FALSE(s.text->gameObject().activeInHierarchy());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(s.characterAnims[static_cast<size_t>(i)]), i == 5) << i;
  EXPECT_TRUE(Shown(s.replayParent));
  EXPECT_FALSE(Shown(s.stickerParent));
  EXPECT_FALSE(Shown(s.coinsParent));
  EXPECT_TRUE(s.bgImage->gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(s.bgImage->gameObject().transform().localPosition().x, s.initialCharacterPosX);
  // The pair is sad first, then settles into the sad idle after 2 s.
  GameObject& sad = *s.characterAnims[5];
  EXPECT_EQ(Current(sad, 0), "wrong");
  EXPECT_EQ(Current(sad, 1), "wrong");
  h->RunSeconds(1.9);
  EXPECT_EQ(Current(sad, 1), "wrong");
  h->RunSeconds(0.2);
  EXPECT_EQ(Current(sad, 0), "idle_wrong");
  EXPECT_EQ(Current(sad, 1), "idle_wrong");
  h->RunSeconds(6);
  EXPECT_EQ(Wallet::instance()->starsPS->particleCount(), 0);
  EXPECT_FALSE(s.starsPS->isPlaying());
  EXPECT_FALSE(Shown(s.stickerParent));
  EXPECT_FALSE(Shown(s.coinsParent));
  EXPECT_EQ(ManagerUser::UserInfo().stickersUnblocked, 0);
  EXPECT_EQ(Saved().stickersUnblocked, 0);
  EXPECT_EQ(Balance(), before);
}

TEST_F(FinishScreenTest, APlayEndsOnceHoweverOftenTheWinKeyIsPressed) {
  auto screensOpened = [&] {
    return std::count(h->log().begin(), h->log().end(), std::string("[info] I DON'T HAVE AN AD TO SHOW!!!!"));
  };
  // Two presses in quick succession, then one more once the screen is open.
  ASSERT_TRUE(h->Key(Key::W));
  ASSERT_TRUE(h->Key(Key::W));
  ASSERT_TRUE(h->RunUntil([] { return Shown("FinishScreen"); }, 3));
  h->RunSeconds(0.5);
  ASSERT_TRUE(h->Key(Key::W));
  h->RunSeconds(8);
  EXPECT_EQ(std::count(h->log().begin(), h->log().end(), std::string("[info] Level End (won)")), 1);
  EXPECT_EQ(screensOpened(), 1);
  EXPECT_EQ(ManagerUser::UserInfo().stickersUnblocked, 1);
  EXPECT_EQ(Saved().stickersUnblocked, 1);
  // The next play ends again.
  game->Restart();
  ASSERT_TRUE(h->Key(Key::L));
  h->RunSeconds(1.5);
  EXPECT_EQ(screensOpened(), 2);
}

TEST_F(FinishScreenTest, ReplayRestartsTheLevelAQuarterSecondAfterTheTapAndOnlyOnce) {
  End(false);
  ASSERT_TRUE(h->Tap("ReplayButton"));
  const double tapped = Time::realtimeSinceStartup;
  ASSERT_TRUE(h->Tap("ReplayButton"));
  ASSERT_TRUE(h->RunUntil([&] { return game->restarts > 0; }, 1));
  // The release frame of the first tap raised the click; the restart comes 0.25 s after it.
  EXPECT_NEAR(Time::realtimeSinceStartup - tapped, 0.25, 1.5 / 60);
  h->RunSeconds(0.5);
  EXPECT_EQ(game->restarts, 1);
  EXPECT_FALSE(game->gameFinished);
}

TEST_F(FinishScreenTest, ReturnTakesEachHeroToItsOwnHub) {
  for (const Hero& hero : kHeroes) {
    SCOPED_TRACE(hero.hub);
    Start(hero.character);
    Transition::sceneToLoad() = "Menu";
    End(false);
    ASSERT_TRUE(h->Tap("ReturnButton"));
    EXPECT_EQ(Transition::sceneToLoad(), hero.hub);
    EXPECT_TRUE(h->RunUntil([] { return GameObject::Find("Transition") != nullptr; }, 1));
    EXPECT_EQ(game->restarts, 0);
  }
}

TEST_F(FinishScreenTest, WithEveryStickerWonTheRewardShowsRightAfterTheBurst) {
  ManagerUser::UserInfo().stickersUnblocked = 115;
  FinishScreen& s = End(true);
  const double opened = Time::timeAsDouble;
  ASSERT_TRUE(h->RunUntil([&] { return Shown(s.coinsParent); }, 3));
  EXPECT_NEAR(Time::timeAsDouble - opened, 2.0, 2.5 / 60);
  EXPECT_FALSE(Shown(s.stickerParent));
  h->RunSeconds(6);
  EXPECT_FALSE(Shown(s.stickerParent));
  EXPECT_EQ(ManagerUser::UserInfo().stickersUnblocked, 115);
}

TEST_F(FinishScreenTest, WithoutALevelTheScreenRemovesItself) {
  FinishScreen::level().Reset();
  ASSERT_TRUE(h->LoadScene("FinishScreen"));
  h->Step(2);
  EXPECT_EQ(GameObject::Find("FinishScreen"), nullptr);
  EXPECT_TRUE(h->HasLog("I DON'T HAVE AN AD TO SHOW!!!!"));
}

// Every hero gets its own panel, figures, colours and hub picture; the
// screens are kept as pictures to look at.
TEST_F(FinishScreenTest, EveryHeroHasItsOwnVictoryAndDefeatScreen) {
  std::filesystem::create_directories("finish_screens");
  for (const Hero& hero : kHeroes) {
    for (bool win : {true, false}) {
      SCOPED_TRACE(std::string(hero.hub) + (win ? " victory" : " defeat"));
      Start(hero.character);
      FinishScreen& s = End(win);
      const int index = static_cast<int>(hero.character) - 1 + (win ? 0 : 3);
      for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(s.characterAnims[static_cast<size_t>(i)]), i == index) << i;
      EXPECT_EQ(s.bgImage->sprite.picture, hero.panel);
      if (win) {
        EXPECT_EQ(s.text->color, hero.colour);
        h->RunSeconds(3.3);  // the burst has gone, the sticker has spun in
      } else {
        h->RunSeconds(0.5);
        EXPECT_EQ(s.replayBg->color, hero.colour);
        EXPECT_EQ(s.decoration->color, hero.colour);
      }
      std::string file = std::string("finish_screens/") + (win ? "victory_" : "defeat_") +
                         std::to_string(static_cast<int>(hero.character)) + ".png";
      EXPECT_TRUE(h->Screenshot(file));
    }
  }
}

}  // namespace
