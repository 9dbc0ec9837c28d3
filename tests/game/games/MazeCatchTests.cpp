#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerSpaces.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "engine/render/Camera.h"
#include "game/games/action/MazeCatch/Controller.h"
#include "game/games/action/MazeCatch/MazeGrumble.h"
#include "game/games/action/MazeCatch/MazeLayout.h"
#include "game/progress/ManagerUser.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using MazeCatch::Controller;
using MazeCatch::MazeGrumble;

namespace {

constexpr uint32_t kWalls = 1u << 8;  // the scene's wall layer

std::vector<std::vector<std::string>> ShippedMazes() {
  std::ifstream in(std::string(SUNVALE_TEST_ASSETS) + "/data/mazecatch/mazes.json");
  const nlohmann::json doc = nlohmann::json::parse(in);
  return doc.at("mazes").get<std::vector<std::vector<std::string>>>();
}

TEST(MazeCatchLayouts, EveryShippedMazeIsClosedAndEveryGlimmetCanBeReached) {
  const auto mazes = ShippedMazes();
  EXPECT_GE(mazes.size(), 5u);  // a play of five rounds never repeats a maze
  for (size_t i = 0; i < mazes.size(); ++i) {
    SCOPED_TRACE("maze " + std::to_string(i));
    std::string error;
    const MazeCatch::MazeLayout m = MazeCatch::ParseMaze(mazes[i], error);
    ASSERT_EQ(m.columns, 6) << error;
    ASSERT_EQ(m.rows, 3);
    ASSERT_EQ(m.glimmets.size(), 3u);
    EXPECT_EQ(m.ReachableFrom(m.hero), m.columns * m.rows);
    std::set<std::pair<int, int>> starts{{m.hero.column, m.hero.row}};
    for (auto g : m.glimmets) starts.insert({g.column, g.row});
    EXPECT_EQ(starts.size(), 4u) << "starts share a cell";
    // No side opens onto the outside: up, left, down, right.
    for (int c = 0; c < m.columns; ++c) {
      EXPECT_FALSE(m.CanMove({c, 0}, 0));
      EXPECT_FALSE(m.CanMove({c, m.rows - 1}, 2));
    }
    for (int r = 0; r < m.rows; ++r) {
      EXPECT_FALSE(m.CanMove({0, r}, 1));
      EXPECT_FALSE(m.CanMove({m.columns - 1, r}, 3));
    }
  }
}

TEST(MazeCatchLayouts, BrokenPicturesAreRefusedWithTheirReason) {
  const struct {
    std::vector<std::string> picture;
    const char* reason;
  } cases[] = {
      {{"+-+", "| |"}, "odd number"},
      {{"+-+-+", "|H|", "+-+-+"}, "as long as the first"},
      {{"+-+", "| |", "+-+"}, "needs a hero"},
      {{"+-+-+", "|H H|", "+-+-+"}, "one hero start"},
      {{"+-+-+-+", "|a H a|", "+-+-+-+"}, "one glimmet start 'a'"},
      {{"+-+-+", "|H c|", "+-+-+"}, "without gaps"},
      {{"+-+-+", "|H x|", "+-+-+"}, "unknown mark 'x'"},
  };
  for (const auto& k : cases) {
    std::string error;
    EXPECT_EQ(MazeCatch::ParseMaze(k.picture, error).columns, 0) << k.reason;
    EXPECT_NE(error.find(k.reason), std::string::npos) << error;
  }
}

class MazeCatchTest : public GameSceneTest {
 protected:
  void SetUp() override { Open(""); }
  // Opens the game after the start-up objects (so the top bar is there),
  // with these settings laid over the shipped ones.
  void Open(const std::string& json) {
    OpenGame("MazeCatch", json);
    h->Step();
    ASSERT_NE(game(), nullptr);
  }
  static Controller* game() {
    GameObject* root = GameObject::Find("MazeCatch");
    return root ? root->GetComponent<Controller>() : nullptr;
  }
  static Vector2 HeroAt() { return game()->player->position(); }
  static bool HeroShown() { return game()->player->transform().GetChild(0)->gameObject().activeSelf(); }
  static int Logged(const TestHarness& t, const std::string& text) {
    return static_cast<int>(std::count_if(t.log().begin(), t.log().end(),
                                          [&](const std::string& l) { return l.find(text) != std::string::npos; }));
  }
  static Vector2 Design(Vector2 world) { return Camera::main()->WorldToDesignPoint(world); }

  // The hero bumps into a glimmet: put on it, it catches it at the next step
  // if the glimmet is on the run.
  bool Catch(MazeGrumble& g) {
    if (!h->RunUntil([&] { return g.moving(); }, 2)) return false;
    // From out of the maze, so it is a new touch even for one met standing still.
    game()->player->SetPosition({-20, 0});
    h->Step(2);
    if (!g.moving()) return false;
    game()->player->SetPosition(Vector2(g.transform().position()));
    h->Step(2);
    game()->player->SetPosition({-20, 0});  // out of the way of the others
    h->Step();
    return g.caught;
  }
  // Catches every glimmet of the maze on screen and waits for the flights.
  bool ClearMaze() {
    for (auto& g : game()->compies)
      if (g->gameObject().activeSelf() && !Catch(*g)) return false;
    h->RunSeconds(game()->compyAnimTime + 0.1);
    return true;
  }
};

TEST_F(MazeCatchTest, ThreeCatchesClearAMazeAndAnotherOneFollowsThePause) {
  Controller& c = *game();
  const int first = c.mazeIndexUsed[0];
  ASSERT_GE(first, 0);
  ASSERT_TRUE(Catch(*c.compies[0]));
  ASSERT_TRUE(Catch(*c.compies[1]));
  h->RunSeconds(c.compyAnimTime + 0.1);
  EXPECT_EQ(c.glimmetCount, 2);
  EXPECT_EQ(c.currentLevel, 0);
  EXPECT_FALSE(c.compies[0]->gameObject().activeSelf());  // in the box
  ASSERT_TRUE(Catch(*c.compies[2]));
  h->RunSeconds(c.compyAnimTime + 0.1);
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_FALSE(c.playing);
  EXPECT_FALSE(HeroShown());
  EXPECT_TRUE(h->HasLog("ProgressBar SetAmount: 0.2"));

  h->RunSeconds(c.mazePause + 0.2);
  EXPECT_TRUE(c.playing);
  EXPECT_TRUE(HeroShown());
  EXPECT_EQ(c.glimmetCount, 0);
  EXPECT_GE(c.mazeIndexUsed[1], 0);
  EXPECT_NE(c.mazeIndexUsed[1], first);
  EXPECT_EQ(Logged(*h, "MazeCatch: maze "), 2);
  for (auto& g : c.compies) EXPECT_TRUE(g->gameObject().activeSelf());
}

// With as many templates as rounds, drawing a maze no round used must still
// end, and after the last maze no further one is drawn (its round does not
// exist); a Next or a touch after the end changes nothing.
TEST_F(MazeCatchTest, APlayUsesEachTemplateAtMostOnceAndEndsWonAfterItsLastMaze) {
  const int templates = static_cast<int>(game()->levels.size());
  for (int rounds : {5, templates}) {
    SCOPED_TRACE(std::to_string(rounds) + " rounds");
    Open("{\"mazecatch\": {\"iterations\": " + std::to_string(rounds) + "}}");
    Controller& c = *game();
    ASSERT_EQ(c.iterations, rounds);
    for (int round = 0; round < rounds; ++round) {
      ASSERT_TRUE(ClearMaze()) << round;
      if (round + 1 < rounds) h->RunSeconds(c.mazePause + 0.2);
    }
    EXPECT_TRUE(c.gameFinished);
    EXPECT_TRUE(c.victory);
    const auto& won = ManagerUser::UserInfo().gamesCompleted;
    EXPECT_NE(std::find(won.begin(), won.end(), "MazeCatch"), won.end());  // the profile has it
    std::vector<int> used = c.mazeIndexUsed;
    ASSERT_EQ(used.size(), static_cast<size_t>(rounds));
    std::sort(used.begin(), used.end());
    EXPECT_EQ(std::adjacent_find(used.begin(), used.end()), used.end());
    EXPECT_GE(used.front(), 0);
    EXPECT_LT(used.back(), templates);

    c.Next();
    ASSERT_TRUE(h->Tap(Design(HeroAt() + Vector2{1, 0})));
    h->RunSeconds(c.mazePause + 1);
    EXPECT_EQ(c.currentLevel, rounds);
    EXPECT_EQ(Logged(*h, "MazeCatch: maze "), rounds);
    EXPECT_EQ(Logged(*h, "Level End"), 1);
    EXPECT_TRUE(HeroShown());  // no pause started behind the finish screen
  }
}

TEST_F(MazeCatchTest, ExtraCatchesNeverCountAgain) {
  Controller& c = *game();
  // A fourth glimmet in the maze, caught with the third before the pause.
  const Vector2 heroStart = HeroAt();
  GameObject& spare = Instantiate(c.compies[0]->gameObject());
  MazeGrumble& extra = *spare.GetComponent<MazeGrumble>();
  extra.Place(heroStart);
  ASSERT_TRUE(Catch(*c.compies[0]));
  ASSERT_TRUE(Catch(*c.compies[1]));
  ASSERT_TRUE(Catch(*c.compies[2]));
  ASSERT_TRUE(Catch(extra));
  h->RunSeconds(c.compyAnimTime + 0.1);
  EXPECT_EQ(c.currentLevel, 1);
  EXPECT_EQ(Logged(*h, "ProgressBar SetAmount"), 1);

  // Another one caught late in the pause lands after the next maze is out:
  // it counts for neither.
  spare.SetActive(true);
  h->RunSeconds(c.mazePause - 0.6);
  extra.Place(heroStart);
  ASSERT_TRUE(Catch(extra));
  h->RunSeconds(c.compyAnimTime + 0.2);
  ASSERT_TRUE(c.playing);
  EXPECT_EQ(c.glimmetCount, 0);
  EXPECT_EQ(c.currentLevel, 1);
}

TEST_F(MazeCatchTest, TheFingerPullsTheSpringWithinItsReach) {
  Controller& c = *game();
  SpringJoint2D* spring = c.player->gameObject().GetComponent<SpringJoint2D>();
  EXPECT_FALSE(spring->enabled());  // the hero hangs still until the first touch
  ASSERT_NE(GameObject::Find("Hand"), nullptr);
  const struct {
    float away;  // finger from the hero, to its right
    float reach;
  } cases[] = {{0, 0}, {0.05f, c.minSpringDistance}, {0.8f, 0.8f}, {5, c.maxSpringDistance}};
  for (const auto& k : cases) {
    const Vector2 hero = HeroAt();
    c.springAnchor->SetPosition(hero);  // at rest, so the press frame's step leaves it where it is
    c.player->SetVelocity({});
    ASSERT_TRUE(h->Press(Design(hero + Vector2{k.away, 0})));
    EXPECT_NEAR(Vector2::Distance(Vector2(c.springAnchor->transform().position()), hero), k.reach, 0.02f) << k.away;
    ASSERT_TRUE(h->Release(Design(hero + Vector2{k.away, 0})));
  }
  EXPECT_TRUE(spring->enabled());
  EXPECT_EQ(GameObject::Find("Hand"), nullptr);  // gone for good at the first touch
}

// Held towards every side from every start of every maze, hard enough to
// reach the walls at once, the hero never crosses one: no step of its path
// passes through a wall, and it never sinks into one.
TEST_F(MazeCatchTest, TheElasticNeverPullsTheHeroThroughAWall) {
  const struct {
    const char* name;
    const char* settings;
  } speeds[] = {
      {"the game's spring", ""},
      {"a spring four times as stiff reaching three times as far",
       "{\"mazecatch\": {\"spring\": {\"frequency\": 4, \"maxDistance\": 3.6}}}"},
  };
  const Vector2 pulls[] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}, {3, 3}, {-3, -3}};
  for (const auto& speed : speeds) {
    SCOPED_TRACE(speed.name);
    Open(speed.settings);
    Controller& c = *game();
    float fastest = 0;
    for (size_t m = 0; m < c.levels.size(); ++m) {
      Destroy(c.currLvl.get());
      GameObject& maze = Instantiate(*c.levels[m]);
      maze.SetActive(true);
      c.currLvl = Handle<GameObject>(maze);
      h->Step(2);
      for (Vector2 pull : pulls) {
        const Vector2 start = HeroAt();
        // The finger stays on the screen.
        const Vector2 finger{std::clamp(start.x + pull.x, -6.5f, 6.5f), std::clamp(start.y + pull.y, -3.6f, 3.6f)};
        Vector2 last = start;
        ASSERT_TRUE(h->Press(Design(finger)));
        for (int frame = 0; frame < 45; ++frame) {
          h->Step();
          const Vector2 now = HeroAt();
          fastest = std::max(fastest, Vector2::Distance(now, last) * 60);
          ASSERT_FALSE(Physics2D::Linecast(last, now, kWalls))
              << "maze " << m << ", pull " << pull.x << "," << pull.y << ": through a wall at frame " << frame;
          ASSERT_EQ(Physics2D::OverlapCircle(now, 0.3f, kWalls), nullptr) << "maze " << m << ": inside a wall";
          last = now;
        }
        ASSERT_TRUE(h->Release(Design(finger)));
        c.player->SetPosition(start);  // back to the start for the next pull
        c.player->SetVelocity({});
        c.springAnchor->SetPosition(start);
      }
    }
    EXPECT_GT(fastest, 2.0f);  // the pulls did get the hero going
  }
}

TEST_F(MazeCatchTest, GlimmetsRunAlongTheCorridorsAndNeverThroughAWall) {
  Controller& c = *game();
  c.player->SetPosition({-20, 0});  // out of their way
  std::vector<Vector2> last;
  for (auto& g : c.compies) last.emplace_back(g->transform().position());
  std::vector<float> ran(c.compies.size(), 0);
  for (int frame = 0; frame < 60 * 20; ++frame) {
    h->Step();
    for (size_t i = 0; i < c.compies.size(); ++i) {
      MazeGrumble& g = *c.compies[i];
      const Vector2 now(g.transform().position());
      if (g.caught || !g.gameObject().activeSelf()) continue;
      // A bump backs it off a wall; apart from that it never reaches into one.
      ASSERT_EQ(Physics2D::OverlapBox(now, c.compySize * 0.9f, 0, kWalls), nullptr) << i << " at frame " << frame;
      ASSERT_FALSE(Physics2D::Linecast(last[i], now, kWalls)) << i << " crossed a wall at frame " << frame;
      ran[i] += Vector2::Distance(now, last[i]);
      last[i] = now;
    }
  }
  for (float distance : ran)
    EXPECT_GT(distance, 10.0f);  // each kept running, turning at the walls  // each kept running, turning at the walls
}

}  // namespace
