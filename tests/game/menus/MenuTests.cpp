/*
 * Runs the main menu from its start to the scene each choice opens, and checks the sounds, the top
 * bar and the guards against unwanted taps. Start brings up the top bar before the menu, then the
 * tests tap by object name and read the menu controller, the sound lists, the log and the active
 * scene. An accepted hero tap sets loadingScene, while the overlay flag makes the menu ignore
 * taps. What happens once per run is remembered across scenes, so the order of visits within a
 * test matters.
 */
#include "MenuFlowFixture.h"
#include "game/ads/ParentalControl.h"
#include "game/menus/MenuControler.h"
#include "game/services/Overlay.h"

using namespace engine;

namespace {

class MenuTest : public menustest::MenuFlowTest {
 protected:
  // Throws once the menu is no longer open, so tests read loadingScene before the next scene takes
  // over.
  static MenuControler& Menu() {
    GameObject* go = GameObject::Find("MenuControler");
    if (!go || !go->GetComponent<MenuControler>()) throw std::runtime_error("no menu controller");
    return *go->GetComponent<MenuControler>();
  }
};

TEST_F(MenuTest, StartOffersTheOptionsAndPlaysTheIntroOncePerRunAndTheMusicUntilAGameStops) {
  Start("Menu");
  Desplegable& bar = *Desplegable::Instance();
  EXPECT_TRUE(bar.optionsButton->activeInHierarchy());
  EXPECT_FALSE(bar.backButton->activeInHierarchy());
  for (const char* name : {"Orrin", "Hollis", "Lila", "Sprocket", "Pumble", "Nutmeg", "Stickers", "PrivacyButton"})
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
  EXPECT_TRUE(IsPlaying(ManagerSound::NarrationsL(), "menu_intro"));
  ASSERT_TRUE(IsPlaying(ManagerSound::BackgroundsL(), "music_menu"));
  // Kept to compare by address later: the same source means the music went on and was not started
  // anew.
  ManagerSoundSource* music = ManagerSound::BackgroundsL().back().get();

  // Back from a hub: no intro, the same music goes on.
  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  Open("Hollis&Pumble");
  Open("Menu");
  EXPECT_FALSE(IsPlaying(ManagerSound::NarrationsL(), "menu_intro"));
  // Exactly one track, so the menu has not laid a second copy over the first.
  ASSERT_EQ(ManagerSound::BackgroundsL().size(), 1u);
  EXPECT_EQ(ManagerSound::BackgroundsL().back().get(), music);

  // A game stopped the menu music, as every game's start does: it starts again.
  RegisterStandIn("Tetris");
  Open("Tetris");
  MenuControler::playingBgMusic() = false;
  ManagerSound::StopType(ManagerSound::TYPE_BACKGROUND);
  Open("Menu");
  EXPECT_TRUE(IsPlaying(ManagerSound::BackgroundsL(), "music_menu"));
  // The music comes back but the intro does not: a stopped track doesn't make the run count as
  // new.
  EXPECT_FALSE(IsPlaying(ManagerSound::NarrationsL(), "menu_intro"));
}

TEST_F(MenuTest, EachHeroOrTheirDinosaurPlaysTheHeroVoiceAndOpensTheirHub) {
  struct Case {
    const char* tap;
    const char* hub;
    const char* voice;
  };
  for (const Case& c : {Case{"Orrin", "Orrin&Sprocket", "orrin_win_"}, Case{"Pumble", "Hollis&Pumble", "hollis_win_"},
                        Case{"Lila", "Lila&Nutmeg", "lila_win_"}, Case{"Hollis", "Hollis&Pumble", "hollis_win_"}}) {
    SCOPED_TRACE(c.tap);
    Start("Menu");
    ASSERT_TRUE(h->Tap(c.tap)) << h->lastError();
    // Only the start of the clip's name is compared, so any of the hero's win lines will do.
    EXPECT_TRUE(AnyPlayingStartsWith(ManagerSound::EffectsL(), c.voice));
    EXPECT_TRUE(Menu().loadingScene);
    ASSERT_TRUE(ReachScene(c.hub));
    h->Step();
    EXPECT_TRUE(h->HasLog("Transition: Start"));
    EXPECT_TRUE(Desplegable::Instance()->backButton->activeInHierarchy());
    // Every run is a fresh launch of the game.
    h.reset();
    // The old harness is destroyed first; assigning alone would build the new one while the old
    // still ran. The scenes registered in SetUp stay, so Start works again.
    h = std::make_unique<TestHarness>([] {
      HarnessOptions o;
      o.assetRoot = SUNVALE_TEST_ASSETS;
      return o;
    }());
  }
}

TEST_F(MenuTest, SprocketRoarsWhenOrrinIsChosen) {
  Start("Menu");
  MenuControler& menu = Menu();
  ASSERT_NE(menu.sprocketAnim.get(), nullptr) << "Sprocket is drawn by his rig";
  EXPECT_EQ(Track0(menu.sprocketAnim.get()), "idle");
  ASSERT_TRUE(h->Tap("Orrin")) << h->lastError();
  EXPECT_EQ(Track0(menu.sprocketAnim.get()), "action");
}

TEST_F(MenuTest, OnlyTheFirstOfTwoFastTapsCounts) {
  Start("Menu");
  ASSERT_TRUE(h->Tap("Lila")) << h->lastError();
  ASSERT_TRUE(h->Tap("Orrin")) << h->lastError();
  ASSERT_TRUE(ReachScene("Lila&Nutmeg"));
  // Gives a second transition, had the tap on Orrin started one, time to show.
  h->RunSeconds(1);
  EXPECT_EQ(Active(), "Lila&Nutmeg");
  EXPECT_TRUE(h->HasLog("Menu: opening 'Lila&Nutmeg'"));
  EXPECT_FALSE(h->HasLog("Menu: opening 'Orrin&Sprocket'"));
}

TEST_F(MenuTest, TapsAreIgnoredWhileTheLanguageScreenIsOpen) {
  Start("Menu");
  Overlay::overlayOpened() = true;
  ASSERT_TRUE(h->Tap("Hollis")) << h->lastError();
  h->RunSeconds(1);
  EXPECT_EQ(Active(), "Menu");
  EXPECT_FALSE(Menu().loadingScene);
  Overlay::overlayOpened() = false;
  // The same tap now works, so it was the flag that held it back and not the button.
  ASSERT_TRUE(h->Tap("Hollis")) << h->lastError();
  EXPECT_TRUE(ReachScene("Hollis&Pumble"));
}

TEST_F(MenuTest, TheAlbumAndThePrivacyGateOpenOnlyWhenTheBuildHasThem) {
  // Not in the build: the tap is logged and the menu stays usable.
  Start("Menu");
  ASSERT_TRUE(h->Tap("Stickers")) << h->lastError();
  ASSERT_TRUE(h->Tap("PrivacyButton")) << h->lastError();
  h->RunSeconds(0.5);
  EXPECT_TRUE(h->HasLog("Menu: 'Stickers' is not ready yet"));
  EXPECT_TRUE(h->HasLog("Menu: 'ParentalControl' is not ready yet"));
  EXPECT_EQ(Active(), "Menu");
  // A refused choice must leave this unset, or the menu would ignore the taps that follow.
  EXPECT_FALSE(Menu().loadingScene);

  // In the build: the gate opens over the menu, the album through the transition.
  RegisterStandIn("ParentalControl");
  // Both are registered while the menu is already open, so it has to look for a scene at the tap
  // and not only when it starts.
  RegisterStandIn("Stickers");
  ASSERT_TRUE(h->Tap("PrivacyButton")) << h->lastError();
  ASSERT_TRUE(h->RunUntil([] { return GameObject::Find("ParentalControl stand-in") != nullptr; }, 2));
  EXPECT_TRUE(ParentalControl::solutionCallback() != nullptr);  // what a right answer opens
  EXPECT_EQ(Active(), "Menu");
  ASSERT_TRUE(h->Tap("Stickers")) << h->lastError();
  EXPECT_TRUE(IsPlaying(ManagerSound::NarrationsL(), "menu_stickers"));
  EXPECT_TRUE(ReachScene("Stickers"));
}

}  // namespace
