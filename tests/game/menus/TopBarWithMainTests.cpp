#include "MenusFixture.h"
#include "engine/input/Key.h"
#include "game/ads/ParentalControl.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/UserFile.h"
#include "game/scenes/MainObject.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

// The top bar as the running game has it: opened by the hub at start-up.
class TopBarWithMainTest : public menustest::MenusTest {
 protected:
  Desplegable& StartHub() {
    SceneRegistry::Instance().Register("HubStart", [](Scene& s) { scenes::BuildMainObject(s); });
    EXPECT_TRUE(h->LoadScene("HubStart")) << h->lastError();
    // Loading the scene does not yet mean the bar is up, so frames run until an instance exists
    // and has started.
    EXPECT_TRUE(h->RunUntil(
        [] {
          Desplegable* bar = Desplegable::Instance();
          return bar && bar->started();
        },
        5));
    Desplegable* bar = Desplegable::Instance();
    if (!bar) throw std::runtime_error("the hub did not open the top bar");
    return *bar;
  }
};

TEST_F(TopBarWithMainTest, ClicksSoundAndTheLabelFollowsTheProfileLanguage) {
  Desplegable& bar = StartHub();
  ASSERT_NE(Main::Instance(), nullptr);
  // The hub listened before the bar existed; the bar's start keeps its listeners.
  EXPECT_FALSE(Desplegable::ClickBack().Empty());
  EXPECT_FALSE(Desplegable::ClickLanguage().Empty());

  bar.SetMode(Desplegable::OPTIONS);
  const size_t effects = ManagerSound::EffectsL().size();
  bar.CallbackOptions();
  ASSERT_EQ(ManagerSound::EffectsL().size(), effects + 1);
  EXPECT_EQ(ManagerSound::EffectsL().back()->clip, Main::Instance()->clickButtonMenu);

  EXPECT_EQ(bar.languageText->text, "EN");
  ManagerUser::ChangeLanguage("fr");
  EXPECT_EQ(bar.languageText->text, "FR");
  ManagerUser::ChangeLanguage("ko");
  EXPECT_EQ(bar.languageText->text, "KO");
}

TEST_F(TopBarWithMainTest, AtStartTheBarShowsTheProfilesLanguageAndAMutedLaunchAsMuted) {
  User saved;
  saved.Language = "de";
  saved.Muted = true;
  ASSERT_TRUE(UserFile::Save(UserFile::PathIn(h->dataDir(), "Sunvale"), saved));
  Desplegable& bar = StartHub();
  EXPECT_EQ(bar.languageText->text, "DE");
  EXPECT_TRUE(ManagerSound::Muted());
  EXPECT_EQ(bar.soundButtonimage->sprite.picture, bar.musicOffSprite.picture);
  bar.CallbackSound();
  EXPECT_FALSE(ManagerSound::Muted());
  EXPECT_EQ(bar.soundButtonimage->sprite.picture, bar.musicOnSprite.picture);
}

TEST_F(TopBarWithMainTest, TheBackKeyDoesWhatTheBackButtonDoesWhereTheButtonCanBeReached) {
  StartHub();
  ManagerScenes::Initialize();
  struct Case {
    const char* scene;
    const char* overlay;  // opened over the scene first, or empty
    const char* goesTo;   // where the key leads, or empty: nowhere
  };
  const Case cases[] = {
      {"Hollis&Pumble", "", "Menu"},
      {"Stickers", "", "Menu"},
      {"Tic-Tac-Toe", "", "Hollis&Pumble"},
      {"Lila&Nutmeg", "Language", ""},                      // the key closes the language screen only
      {"Orrin&Sprocket", ParentalControl::kSceneName, ""},  // and the gate
      {"Menu", "", ""},                                     // no back button
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(h->LoadScene(c.scene)) << h->lastError();
    h->Step();
    if (*c.overlay) {
      ManagerScenes::LoadSceneAdditiveMerge(c.overlay);
      ASSERT_TRUE(h->RunUntil([&] { return GameObject::Find(c.overlay) != nullptr; }, 5));
      h->Step();
    }
    const bool game = std::string(c.scene) == "Tic-Tac-Toe";
    if (game) {
      ASSERT_FALSE(ManagerSound::NarrationsL().empty());  // the instruction
    }
    Transition::sceneToLoad() = "";
    ASSERT_TRUE(h->Key(Key::Escape));
    h->Step();
    EXPECT_EQ(Transition::sceneToLoad(), c.goesTo);
    if (game) {
      // The game's sounds stopped first; the back click plays over the silence.
      EXPECT_TRUE(ManagerSound::NarrationsL().empty());
      ASSERT_FALSE(ManagerSound::EffectsL().empty());
      EXPECT_EQ(ManagerSound::EffectsL().back()->clip, Main::Instance()->clickButtonMenu);
    }
    if (*c.overlay) {
      EXPECT_TRUE(h->RunUntil([&] { return GameObject::Find(c.overlay) == nullptr; }, 1));
    }
    // The next case starts once the transition's cover has gone.
    ASSERT_TRUE(h->RunUntil([] { return GameObject::Find("Transition") == nullptr; }, 5));
  }
}

}  // namespace
