// The Orrin and Sprocket action games as a child meets them: from the
// start-up scene through the menu and the hub (paying for the game), played
// to the finish screen and back to the hub with the profile keeping the
// game, the stars and the sticker; a lost lane run offers the replay at once.
// And in every language each game's instruction is spoken in that language.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "game/games/action/RushHour/Controller.h"
#include "game/games/action/RushHour/LayoutBook.h"
#include "game/games/action/RushHour/Solver.h"
#include "game/games/action/SubwaySurfer/Controller.h"
#include "game/games/action/SubwaySurfer/StampedeController.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/UserFile.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

bool Active(const std::string& scene) { return SceneManager::GetActiveScene().name() == scene; }

bool Shown(const char* name) {
  GameObject* go = GameObject::Find(name);
  return go && go->activeInHierarchy();
}

Level* Game(const std::string& object) {
  GameObject* root = GameObject::Find(object);
  return root ? root->GetComponent<Level>() : nullptr;
}

Vector2 Design(Vector3 world) { return Camera::main()->WorldToDesignPoint(world); }

// Solves each layout on the board as the search does, slide by slide, and
// drives the car out; then waits for the next layout.
bool PlayRushHour(TestHarness& h, Level& level) {
  auto& c = static_cast<RushHour::Controller&>(level);
  std::vector<RushHour::Layout> all = RushHour::LayoutBook::ReadAll();
  size_t seen = 0;
  while (!c.gameFinished) {
    if (!h.RunUntil([&c] { return !c.newLevel || c.gameFinished; }, 6)) return false;
    if (c.gameFinished) break;
    // The layout on the board is the last one the log names.
    std::string name;
    for (size_t i = seen; i < h.log().size(); ++i)
      if (auto at = h.log()[i].find("RushHour: layout '"); at != std::string::npos)
        name = h.log()[i].substr(at + 18, h.log()[i].size() - at - 19);
    seen = h.log().size();
    auto layout = std::find_if(all.begin(), all.end(), [&](const auto& l) { return l.name == name; });
    if (layout == all.end()) return false;
    const auto slides = RushHour::Solve(*layout);
    if (!slides) return false;
    const int round = c.currentLevel;
    RushHour::Layout placed = *layout;
    for (const RushHour::Slide& s : *slides) {
      auto v =
          std::find_if(placed.vehicles.begin(), placed.vehicles.end(), [&](const auto& x) { return x.id == s.id; });
      GameObject* vehicle = GameObject::Find(s.id == 'R' ? "HeroCar" : std::string("Car") + s.id);
      if (v == placed.vehicles.end() || !vehicle) return false;
      // Rows count downwards, the world's y upwards.
      const float cells = static_cast<float>(v->alongX ? s.column - v->column : s.row - v->row);
      const Vector3 from = vehicle->transform().position();
      const Vector3 to = from + (v->alongX ? Vector3{cells * c.cellSize, 0, 0} : Vector3{0, -cells * c.cellSize, 0});
      if (!h.Drag(Design(from), Design(to), 0.5)) return false;
      h.RunSeconds(0.4);
      v->column = s.column;
      v->row = s.row;
    }
    if (!h.RunUntil([&c, round] { return c.gameFinished || c.currentLevel > round; }, 2)) return false;
  }
  return true;
}

// Watches the stampede and swipes out of the lane a dinosaur is about to
// reach, into a free one, as a child does; lives to the end of the run.
bool PlaySubwaySurfer(TestHarness& h, Level& level) {
  auto& c = static_cast<SubwaySurfer::Controller&>(level);
  if (!h.Tap("PlayButton") || !h.RunUntil([&c] { return c.gameStarted; }, 6)) return false;
  GameObject* hero = GameObject::Find("Orrin");
  GameObject* herd = GameObject::Find("Stampede");
  auto threatened = [&](float laneY) {
    const float x = hero->transform().position().x;
    for (Transform* t : herd->transform().children()) {
      GameObject& dino = t->gameObject();
      if (!dino.activeSelf()) continue;
      const Vector3 p = dino.transform().position();
      if (std::fabs(p.y - laneY) < 0.3f && p.x > x - 1.2f && p.x < x + 7) return true;
    }
    return false;
  };
  for (int tick = 0; !c.gameFinished; ++tick) {
    if (tick > 90 * 20) return false;  // the run lasts a minute and a little more
    const float y = hero->transform().position().y;
    if (!c.isMoving && threatened(y)) {
      for (int direction : {1, -1}) {
        const float to = y + direction * c.waysPos.back();
        if (to > c.waysPos.back() + 0.01f || to < c.waysPos.front() - 0.01f || threatened(to)) continue;
        const Vector3 at{1, 0.5f, 0};
        if (!h.Drag(Design(at), Design(at + Vector3{0, direction * 0.8f, 0}), 0.1)) return false;
        break;
      }
    }
    h.RunSeconds(0.05);
  }
  return c.victory;
}

struct Journey {
  const char* scene;
  const char* controller;  // the controller's object
  const char* instruction;
  const char* locale;
  const char* language;
  std::function<bool(TestHarness&, Level&)> play;
};

void PrintTo(const Journey& j, std::ostream* os) { *os << j.scene; }

const Journey kJourneys[] = {
    {"RushHour", "RushHour", "rush_hour_instruction", "ru-RU", "ru", PlayRushHour},
    {"SubwaySurfer", "SubwaySurfer", "subway_surfer_instruction", "pt-BR", "pt", PlaySubwaySurfer},
};

bool NarrationPlayed(const std::string& language, const std::string& clip) {
  const std::string asset = "Narrations/" + language + "/" + clip + ".ogg";
  return std::any_of(ManagerSound::NarrationsL().begin(), ManagerSound::NarrationsL().end(),
                     [&](const auto& s) { return s && s->clip && s->clip->assetName() == asset; });
}

// The menu, the Orrin and Sprocket hub, and the game paid for and opened; its
// instruction is heard in the child's language.
void OpenFromTheHub(TestHarness& h, const Journey& j, const std::string& language) {
  ASSERT_TRUE(h.LoadScene("Boot"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Menu"); }, 30));
  h.RunSeconds(1.5);
  ASSERT_TRUE(h.Tap("Orrin"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Orrin&Sprocket"); }, 10));
  h.RunSeconds(1.5);
  EXPECT_EQ(GameObject::Find((std::string("Buttons/") + j.scene + "/Soon").c_str()), nullptr);
  ASSERT_TRUE(h.Tap(j.scene));
  ASSERT_TRUE(h.RunUntil([&] { return Active(j.scene) || Shown("AdCloseButton"); }, 10));
  if (Shown("AdCloseButton")) {
    ASSERT_TRUE(h.Tap("AdCloseButton"));
  }
  ASSERT_TRUE(h.RunUntil([&] { return Active(j.scene) && Game(j.controller); }, 10));
  h.Step(2);
  EXPECT_TRUE(NarrationPlayed(language, j.instruction));
  h.RunSeconds(1);
}

class OrrinHubJourney : public ::testing::TestWithParam<Journey> {
 protected:
  void TearDown() override { SceneRegistry::Instance().Clear(); }
};

TEST_P(OrrinHubJourney, FromTheHubToTheFinishScreenAndBackWithTheRewardKept) {
  const Journey& j = GetParam();
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  options.locale = j.locale;
  TestHarness h(options);
  ASSERT_NO_FATAL_FAILURE(OpenFromTheHub(h, j, j.language));

  Level* game = Game(j.controller);
  ASSERT_TRUE(j.play(h, *game));
  ASSERT_TRUE(game->gameFinished);
  ASSERT_TRUE(game->victory);

  ASSERT_TRUE(h.RunUntil([] { return Shown("RewardButton"); }, 15));
  ASSERT_TRUE(h.Tap("RewardButton"));
  ASSERT_TRUE(h.RunUntil([] { return Shown("ReturnButton"); }, 10));
  h.RunSeconds(3);  // the stars fly into the counter
  ASSERT_TRUE(h.Tap("ReturnButton"));
  ASSERT_TRUE(h.RunUntil([] { return Active("Orrin&Sprocket"); }, 10));
  h.RunSeconds(1);

  UserFile::LoadResult saved = UserFile::Load(UserFile::PathIn(Device::dataFolder(), "Sunvale"));
  ASSERT_EQ(saved.status, UserFile::Status::Loaded);
  EXPECT_EQ(saved.user.gamesUnlocked, std::vector<std::string>{j.scene});
  EXPECT_EQ(saved.user.gamesCompleted, std::vector<std::string>{j.scene});
  EXPECT_EQ(saved.user.starsAmount, 5000 - 500 + 250);
  EXPECT_EQ(saved.user.stickersUnblocked, 1);
}

INSTANTIATE_TEST_SUITE_P(Action, OrrinHubJourney, ::testing::ValuesIn(kJourneys),
                         [](const auto& param) { return std::string(param.param.scene); });

// A lane run lost in the middle lane: the kind defeat, then the replay at
// once, a fresh run with all three hearts; nothing won is kept.
TEST(OrrinHubJourneyLost, ALostLaneRunOffersTheReplayAtOnce) {
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  options.locale = "fa-IR";
  TestHarness h(options);
  ASSERT_NO_FATAL_FAILURE(OpenFromTheHub(h, kJourneys[1], "fa"));
  ASSERT_TRUE(h.Tap("PlayButton"));
  auto* game = static_cast<SubwaySurfer::Controller*>(Game("SubwaySurfer"));
  ASSERT_TRUE(h.RunUntil([&] { return game->gameFinished; }, 90));
  EXPECT_FALSE(game->victory);
  ASSERT_TRUE(h.RunUntil([] { return Shown("ReplayButton"); }, 5));
  EXPECT_FALSE(Shown("RewardButton"));
  ASSERT_TRUE(h.Tap("ReplayButton"));
  // The replay comes after an advert when one is due.
  if (h.RunUntil([] { return Shown("AdCloseButton"); }, 3)) {
    ASSERT_TRUE(h.Tap("AdCloseButton"));
  }
  ASSERT_TRUE(h.RunUntil(
      [] {
        auto* fresh = static_cast<SubwaySurfer::Controller*>(Game("SubwaySurfer"));
        return Active("SubwaySurfer") && fresh && !fresh->gameFinished && Shown("PlayButton");
      },
      10));
  EXPECT_EQ(static_cast<SubwaySurfer::Controller*>(Game("SubwaySurfer"))->lives, 3);
  SceneRegistry::Instance().Clear();
}

// Each game in each of the ten languages starts by saying its instruction in
// the child's language.
struct Spoken {
  const Journey* game;
  std::string language;
};

void PrintTo(const Spoken& s, std::ostream* os) { *os << s.game->scene << " in " << s.language; }

std::vector<Spoken> EveryGameInEveryLanguage() {
  std::vector<Spoken> all;
  for (const Journey& j : kJourneys)
    for (const std::string& language : Main::Languages) all.push_back({&j, language});
  return all;
}

class OrrinHubInstruction : public ::testing::TestWithParam<Spoken> {
 protected:
  void TearDown() override { SceneRegistry::Instance().Clear(); }
};

TEST_P(OrrinHubInstruction, IsSpokenInTheChildsLanguage) {
  const Spoken& s = GetParam();
  SceneRegistry::Instance().Clear();
  game::RegisterScenes();
  SceneRegistry::Instance().Register("HubStart", [](Scene& scene) { scenes::BuildMainObject(scene); });
  HarnessOptions options;
  options.assetRoot = SUNVALE_TEST_ASSETS;
  TestHarness h(options);
  ASSERT_TRUE(h.LoadScene("HubStart"));
  ManagerUser::ChangeLanguage(s.language);
  ASSERT_TRUE(h.LoadScene(s.game->scene));
  h.Step(2);
  EXPECT_TRUE(NarrationPlayed(s.language, s.game->instruction));
  auto clip = ManagerSound::FindNarration(s.game->instruction);
  ASSERT_NE(clip, nullptr);
  EXPECT_GT(clip->length(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Action, OrrinHubInstruction, ::testing::ValuesIn(EveryGameInEveryLanguage()),
                         [](const auto& param) {
                           return std::string(param.param.game->scene) + "_" + param.param.language;
                         });

}  // namespace
