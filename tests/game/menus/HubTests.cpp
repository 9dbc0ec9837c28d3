#include <filesystem>

#include "MenuFlowFixture.h"
#include "engine/assets/AssetPaths.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/ads/ParentalControl.h"
#include "game/menus/HollisSubMenu.h"
#include "game/menus/LilaSubMenu.h"
#include "game/menus/MenuControler.h"
#include "game/progress/UserFile.h"
#include "game/services/Overlay.h"

using namespace engine;

namespace {

struct HubCase {
  const char* scene;
  const char* intro;
  // Compared as a whole with the controller's namesScenes, so the order counts as well as the
  // names.
  std::vector<std::string> games;
};
const HubCase kHubs[] = {
    {"Orrin&Sprocket",
     "hub_orrin_intro",
     {"DinoRace", "EatRaddish", "Jumping", "MazeCatch", "Platform", "RopeThrowing", "RushHour", "SubwaySurfer"}},
    {"Hollis&Pumble",
     "hub_hollis_intro",
     {"Build", "Counting", "Memory", "Operations", "Puzzle", "Rotation", "Tetris", "Safari", "Tic-Tac-Toe"}},
    {"Lila&Nutmeg",
     "hub_lila_intro",
     {"Dentist", "SaveEggs", "Tamagochi", "PumbleHealing", "Teeth", "Medical", "Areas", "Pizza", "TidyUp&Clean"}},
};

class HubTest : public menustest::MenuFlowTest {
 protected:
  // Looks the controller up on each call, so a test gets the one of the hub open now. It throws
  // when no hub is open, so tests read it before the game's scene replaces the hub.
  static SubMenu& Hub() {
    GameObject* go = GameObject::Find("SubMenu");
    if (!go || !go->GetComponent<SubMenu>()) throw std::runtime_error("no hub controller");
    return *go->GetComponent<SubMenu>();
  }
  // The first child of the game's button (found even while hidden).
  static GameObject& Padlock(const std::string& game) {
    SubMenu& hub = Hub();
    // namesScenes and subMenusCoins run in parallel: the name at k belongs to the button at k. If
    // the button list were shorter, at(k) would throw instead of reading past its end.
    for (size_t k = 0; k < hub.namesScenes.size(); ++k)
      if (hub.namesScenes[k] == game) {
        Transform* first = hub.subMenusCoins.at(k)->transform().GetChild(0);
        if (first && first->gameObject().name == "Padlock") return first->gameObject();
      }
    throw std::runtime_error("no padlock on " + game);
  }
  // Reads the profile back from disk, so a test can tell a saved change from one that is only in
  // memory.
  static UserFile::LoadResult Saved() { return UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale")); }
  static bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  }
};

TEST_F(HubTest, EveryHubListsItsGamesWithIconsPadlocksAndItsIntroOncePerRun) {
  RegisterStandIn("Tic-Tac-Toe");
  Start("Menu");
  for (const HubCase& hub : kHubs) {
    SCOPED_TRACE(hub.scene);
    // Silences the menu's greeting or the previous hub's narration, which could otherwise hold
    // this hub's intro in the queue.
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    Open(hub.scene);
    EXPECT_TRUE(Desplegable::Instance()->backButton->activeInHierarchy());
    EXPECT_FALSE(Desplegable::Instance()->optionsButton->activeInHierarchy());
    EXPECT_TRUE(IsPlaying(ManagerSound::NarrationsL(), hub.intro));
    EXPECT_TRUE(IsPlaying(ManagerSound::BackgroundsL(), "music_menu"));
    // The other tests count on this price: a fresh profile's 5000 stars become 4500 after one
    // unlock.
    EXPECT_EQ(Main::Instance()->gamePrice, 500);
    SubMenu& controller = Hub();
    EXPECT_EQ(controller.namesScenes, hub.games);
    ASSERT_EQ(controller.padlocks.size(), hub.games.size());
    for (const std::string& game : hub.games) {
      SCOPED_TRACE(game);
      GameObject* button = GameObject::Find(game);
      ASSERT_NE(button, nullptr);
      GameObject* icon = GameObject::Find("Buttons/" + game + "/Icon");
      ASSERT_NE(icon, nullptr);
      EXPECT_TRUE(AssetPaths::Exists(icon->GetComponent<SpriteRenderer>()->sprite.picture));
      // Only a game in this build shows a padlock; the others show they are coming.
      bool ready = game == "Tic-Tac-Toe";
      EXPECT_EQ(Padlock(game).activeSelf(), ready);
      EXPECT_EQ(GameObject::Find("Buttons/" + game + "/Soon") != nullptr, !ready);
    }
    // A second visit in the same run stays quiet.
    ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
    Open(hub.scene);
    // Narration was stopped just before this visit, so an intro found here could only have been
    // started by the visit itself.
    EXPECT_FALSE(IsPlaying(ManagerSound::NarrationsL(), hub.intro));
  }
}

TEST_F(HubTest, AFreshProfileOpensAPadlockPaysStarsSavesAndStartsTheGameTwoSecondsLater) {
  RegisterStandIn("Tic-Tac-Toe");
  Start("Menu");
  ASSERT_EQ(Profile().starsAmount, 5000);
  ASSERT_TRUE(h->Tap("Hollis")) << h->lastError();
  EXPECT_TRUE(AnyPlayingStartsWith(ManagerSound::EffectsL(), "hollis_win_"));
  ASSERT_TRUE(ReachScene("Hollis&Pumble"));
  h->Step();
  EXPECT_TRUE(IsPlaying(ManagerSound::NarrationsL(), "hub_hollis_intro"));
  // The cover fades out and goes.
  ASSERT_TRUE(h->RunUntil([] { return GameObject::Find("Transition") == nullptr; }, 2));
  ASSERT_TRUE(Padlock("Tic-Tac-Toe").activeInHierarchy());

  // The tap has to wait for the cover to go, because the cover takes every touch while it is
  // there.
  ASSERT_TRUE(h->Tap("Tic-Tac-Toe")) << h->lastError();
  auto* lock = Padlock("Tic-Tac-Toe").GetComponent<SkeletonAnimation>();
  EXPECT_EQ(Track0(lock), "open");
  // The unlock is on disk at once.
  UserFile::LoadResult saved = Saved();
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_TRUE(Has(saved.user.gamesUnlocked, "Tic-Tac-Toe"));
  // Stars fly out and the balance falls within about 1.5 s.
  h->RunSeconds(1.5);
  EXPECT_EQ(Profile().starsAmount, 4500);
  EXPECT_EQ(Saved().user.starsAmount, 4500);
  h->RunSeconds(0.4);
  // 1.5 s plus 0.4 s is 1.9 s after the tap, just short of the two seconds, so the hub must still
  // be open.
  EXPECT_EQ(Active(), "Hollis&Pumble");
  ASSERT_TRUE(ReachScene("Tic-Tac-Toe", 1));
  EXPECT_FALSE(h->HasLog("Transition: Start\n"));

  // Second visit: no padlock, no charge, straight in.
  Open("Hollis&Pumble");
  EXPECT_FALSE(Padlock("Tic-Tac-Toe").activeSelf());
  ASSERT_TRUE(h->Tap("Tic-Tac-Toe")) << h->lastError();
  // Half a second is too short for the two-second unlock wait, so reaching the game shows that the
  // wait was skipped.
  ASSERT_TRUE(ReachScene("Tic-Tac-Toe", 0.5));
  EXPECT_EQ(Profile().starsAmount, 4500);
}

TEST_F(HubTest, APadlockOpensOnlyWhenTheBalanceCoversThePrice) {
  RegisterStandIn("Tic-Tac-Toe");
  struct Case {
    int balance;
    bool opens;
    int after;
  };
  Start("Menu");
  // One star short, nothing at all, and exactly the price. The paying case comes last because its
  // unlock stays in the profile and would let any later case in for free.
  for (const Case& c : {Case{499, false, 499}, Case{0, false, 0}, Case{500, true, 0}}) {
    SCOPED_TRACE(c.balance);
    Profile().starsAmount = c.balance;
    Open("Hollis&Pumble");
    ASSERT_TRUE(h->Tap("Tic-Tac-Toe")) << h->lastError();
    // Read before time runs on: after a successful unlock the hub is gone and Hub() would throw.
    EXPECT_EQ(Hub().loading, c.opens);
    // Longer than the two-second wait, so a game that was going to open has opened by now.
    h->RunSeconds(2.5);
    EXPECT_EQ(Profile().starsAmount, c.after);
    EXPECT_EQ(Has(Profile().gamesUnlocked, "Tic-Tac-Toe"), c.opens);
    EXPECT_EQ(Active(), c.opens ? "Tic-Tac-Toe" : "Hollis&Pumble");
  }
}

TEST_F(HubTest, AGameNotInThisBuildIgnoresItsTapWithoutCharging) {
  RegisterStandIn("Tic-Tac-Toe");
  Start("Hollis&Pumble");
  ASSERT_TRUE(h->Tap("Memory")) << h->lastError();
  h->RunSeconds(2.5);
  EXPECT_TRUE(h->HasLog("Hub: 'Memory' is not ready yet"));
  EXPECT_EQ(Active(), "Hollis&Pumble");
  EXPECT_EQ(Profile().starsAmount, 5000);
  EXPECT_FALSE(Has(Profile().gamesUnlocked, "Memory"));
  // If the refused tap left this set, the hub would take itself to be busy and ignore the next
  // one.
  EXPECT_FALSE(Hub().loading);
  // The hub still answers.
  ASSERT_TRUE(h->Tap("Tic-Tac-Toe")) << h->lastError();
  EXPECT_TRUE(ReachScene("Tic-Tac-Toe", 3));
}

TEST_F(HubTest, TapsDuringAnUnlockOrWhileTheLanguageScreenIsOpenAreIgnored) {
  RegisterStandIn("Tic-Tac-Toe");
  // Puzzle has to be in the build too. Otherwise its tap would be refused for that reason and
  // would say nothing about taps during an unlock.
  RegisterStandIn("Puzzle");
  Start("Hollis&Pumble");
  // Sets the shared flag directly instead of opening the language screen.
  Overlay::overlayOpened() = true;
  ASSERT_TRUE(h->Tap("Tic-Tac-Toe")) << h->lastError();
  EXPECT_FALSE(Hub().loading);
  Overlay::overlayOpened() = false;
  ASSERT_TRUE(h->Tap("Tic-Tac-Toe")) << h->lastError();
  ASSERT_TRUE(h->Tap("Puzzle")) << h->lastError();
  ASSERT_TRUE(ReachScene("Tic-Tac-Toe", 3));
  // One price paid: 5000 - 500. Had the second tap counted as well, 4000 would be left.
  EXPECT_EQ(Profile().starsAmount, 4500);
  EXPECT_EQ(Profile().gamesUnlocked, std::vector<std::string>{"Tic-Tac-Toe"});
}

TEST_F(HubTest, LilaOpensHerGamesThroughTheTransitionAndShowsHowToPlayInHerPopUp) {
  RegisterStandIn("Pizza");
  Start("Lila&Nutmeg");
  auto& lila = dynamic_cast<LilaSubMenu&>(Hub());
  // Both objects are taken from the controller up front, so they can be checked whether they are
  // shown or hidden.
  GameObject& buttons = *lila.buttonsParent;
  GameObject& popUp = *lila.popUp;
  EXPECT_FALSE(popUp.activeSelf());

  ManagerSound::StopType(ManagerSound::TYPE_NARRATION);
  ASSERT_TRUE(h->Tap("PopUpButton")) << h->lastError();
  EXPECT_TRUE(popUp.activeSelf());
  EXPECT_FALSE(buttons.activeSelf());
  EXPECT_TRUE(IsPlaying(ManagerSound::NarrationsL(), "hub_lila_popup"));
  ASSERT_TRUE(h->Tap("PopUpClose")) << h->lastError();
  EXPECT_FALSE(popUp.activeSelf());
  EXPECT_TRUE(buttons.activeSelf());

  // Drops earlier lines, so the transition found in the log below belongs to the tap on Pizza.
  h->ClearLog();
  ASSERT_TRUE(h->Tap("Pizza")) << h->lastError();
  // The game is still locked, so the limit leaves room for the unlock wait and then the
  // transition.
  ASSERT_TRUE(ReachScene("Pizza", 4));
  EXPECT_TRUE(h->HasLog("Transition: Start"));
  EXPECT_EQ(Profile().starsAmount, 4500);
}

TEST_F(HubTest, OpeningAGameOrAnyOtherChoiceClicksOnce) {
  for (const char* scene : {"Tic-Tac-Toe", "Pizza", "Stickers", ParentalControl::kSceneName}) RegisterStandIn(scene);
  Start("Menu");
  // Pizza starts unlocked and Tic-Tac-Toe locked, so the cases cover both ways into a game.
  Profile().gamesUnlocked = {"Pizza"};
  struct Case {
    const char* scene;
    const char* tap;
    const char* opens;  // the scene the choice leads to, or empty
  };
  const Case cases[] = {
      {"Hollis&Pumble", "Tic-Tac-Toe", "Tic-Tac-Toe"},  // locked: the padlock opens, the game 2 s later
      {"Lila&Nutmeg", "Pizza", "Pizza"},
      {"Lila&Nutmeg", "PopUpButton", ""},
      {"Menu", "Hollis", "Hollis&Pumble"},
      {"Menu", "Stickers", "Stickers"},
      {"Menu", "PrivacyButton", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " " + c.tap);
    Open(c.scene);
    // Clears clicks left from the previous case, so that only this tap's are counted.
    ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
    ASSERT_TRUE(h->Tap(c.tap)) << h->lastError();
    // Every click started from the tap until the choice has opened, each counted once.
    std::vector<ManagerSound::Sound> clicks;
    // Runs as part of the RunUntil conditions. A click still playing at the next check is the same
    // sound and is skipped, while a second sound with the same clip is added. It returns false so
    // that counting never ends the wait.
    auto countClicks = [&] {
      for (const ManagerSound::Sound& sound : ManagerSound::EffectsL()) {
        if (!sound || !sound->clip || sound->clip->name() != "click_menu") continue;
        if (std::none_of(clicks.begin(), clicks.end(), [&](const auto& seen) { return seen.get() == sound.get(); }))
          clicks.push_back(sound);
      }
      return false;
    };
    if (*c.opens) {
      // countClicks stands first so that it runs at every check; as it returns false, the scene
      // name alone decides when to stop.
      EXPECT_TRUE(h->RunUntil([&] { return countClicks() || Active() == c.opens; }, 5));
      // The transition's cover takes every touch until it has gone.
      EXPECT_TRUE(h->RunUntil([&] { return countClicks() || !GameObject::Find("Transition"); }, 2));
    } else {
      // This condition never holds, so the wait lasts its full half second and its result is not
      // checked.
      h->RunUntil(countClicks, 0.5);
    }
    EXPECT_EQ(clicks.size(), 1u);
  }
}

TEST_F(HubTest, ScreenshotsShowReadyGamesBrightAndTheOthersGreyed) {
  RegisterStandIn("Tic-Tac-Toe");
  Start("Menu");
  // SUNVALE_SHOTS names a folder to put the pictures in; without it they go to the harness's data
  // folder.
  const char* shots = std::getenv("SUNVALE_SHOTS");
  std::string folder = shots ? shots : h->dataDir();
  h->RunSeconds(1);  // the stars counter pops in
  ASSERT_TRUE(h->Screenshot(folder + "/menu.png")) << h->lastError();
  for (const HubCase& hub : kHubs) {
    SCOPED_TRACE(hub.scene);
    Open(hub.scene);
    h->RunSeconds(0.5);
    std::string file = folder + "/" + hub.scene + ".png";
    ASSERT_TRUE(h->Screenshot(file)) << h->lastError();
    EXPECT_TRUE(std::filesystem::exists(file));
  }
  Open("Hollis&Pumble");
  ASSERT_TRUE(h->Screenshot(folder + "/hollis_check.png")) << h->lastError();
  Graphics* graphics = Graphics::Current();
  ASSERT_NE(graphics, nullptr);
  // The top left of each button's window, clear of its icon: "Tic-Tac-Toe"
  // (second row, last) is in the build, "Memory" (first row, middle) is not.
  Color ready = graphics->ReadPixel(952 - 64, 486 - 60);
  Color soon = graphics->ReadPixel(667 - 64, 290 - 60);
  // The limits leave a gap between 0.85 and 0.95, so a small shift in shade can't make a greyed
  // button pass for a bright one.
  EXPECT_GT(ready.r, 0.95f);
  EXPECT_LT(soon.r, 0.85f);
  EXPECT_GT(soon.r, 0.6f);  // greyed, not see-through to the sky

  Open("Lila&Nutmeg");
  ASSERT_TRUE(h->Tap("PopUpButton")) << h->lastError();
  h->RunSeconds(0.3);
  ASSERT_TRUE(h->Screenshot(folder + "/lila_popup.png")) << h->lastError();
}

}  // namespace
