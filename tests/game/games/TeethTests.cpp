#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "game/frame/Hand.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using Teeth::Controller;
using Type = InputEvent::Type;

namespace {

constexpr int kFinger = 0;

class TeethTest : public GameSceneTest {
 protected:
  void Open(const std::string& teethSettings = "") {
    OpenGame("Teeth", teethSettings.empty() ? "" : "{\"teeth\": {" + teethSettings + "}}");
  }
  static Controller& c() { return *Find<Controller>("Teeth"); }
  static float Alpha(const char* object, const char* slot) {
    return GameObject::Find(object)->GetComponent<SkeletonAnimation>()->GetSlotColor(slot).a;
  }

  // A finger goes down on a named object, moves to a design point and stays.
  void Hold(const std::string& object, Vector2 to) {
    Finger(Type::PointerDown, kFinger, Design(object));
    h->Step();
    Finger(Type::PointerMove, kFinger, to);
    h->Step();
  }
  void MoveTo(Vector2 to) {
    Finger(Type::PointerMove, kFinger, to);
    h->Step();
  }
  void Lift(Vector2 at) {
    Finger(Type::PointerUp, kFinger, at);
    h->Step();
  }
  bool ReachStep(int step, double seconds = 10) {
    return h->RunUntil([step] { return c().currentLevel == step; }, seconds);
  }

  // Plays the steps before `step` the quick way a child would.
  void PlayTo(int step) {
    const Vector2 mouth = Design("Nutmeg");
    ASSERT_TRUE(h->RunUntil([] { return c().startGame; }, 10));
    h->RunSeconds(1.2);
    Hold("Hose", mouth);
    ASSERT_TRUE(ReachStep(Teeth::TEETH_CHOOSE));
    Lift(mouth);
    if (step == Teeth::TEETH_CHOOSE) return;
    h->RunSeconds(1.2);
    ASSERT_TRUE(h->Tap("Brush1"));
    ASSERT_TRUE(h->Tap("Paste1"));
    h->RunSeconds(0.5);
    ASSERT_TRUE(h->Tap("Confirm"));
    ASSERT_TRUE(ReachStep(Teeth::TEETH_PASTE));
    h->RunSeconds(1.2);
    ASSERT_TRUE(h->Tap("Tube"));
    ASSERT_TRUE(ReachStep(Teeth::TEETH_BRUSH));
    h->RunSeconds(1.2);
    if (step == Teeth::TEETH_BRUSH) return;
    Hold("Brush", Design("TeethArea"));
    ASSERT_TRUE(ReachStep(Teeth::TEETH_RINSE));
    Lift(Design("TeethArea"));
    h->RunSeconds(1.2);
    const Vector2 glass = Design("Glass");
    Hold("Glass", {glass.x + 400, glass.y});
    ASSERT_TRUE(ReachStep(Teeth::TEETH_NONE));
    Lift({glass.x + 400, glass.y});
    ASSERT_TRUE(h->RunUntil([] { return c().rinse; }, 5));
  }
};

TEST_F(TeethTest, HosingTimeAddsUpAcrossTouchesAndTheGermsFadeAsItGoes) {
  Open("\"timeBacteria\": 3");
  ASSERT_TRUE(h->RunUntil([] { return c().startGame; }, 10));
  h->RunSeconds(1.2);  // the mouth is open
  const Vector2 mouth = Design("Nutmeg");
  const char* germ = "Germ0";
  ASSERT_TRUE(GameObject::Find(germ)->activeSelf());

  // Before the hose is taken nothing is washed.
  h->RunSeconds(1);
  EXPECT_FLOAT_EQ(c().counter, 0);
  EXPECT_FLOAT_EQ(Alpha(germ, "Bacteria"), 1);

  Hold("Hose", mouth);
  h->RunSeconds(1.5);
  Lift(mouth);
  EXPECT_NEAR(c().counter, 1.5, 0.1);
  EXPECT_NEAR(Alpha(germ, "Bacteria"), 0.5, 0.05);
  EXPECT_NEAR(Alpha(germ, "eyes"), 0.5, 0.05) << "the germ fades whole";

  // Put down, the hose washes nothing and the time so far is kept.
  h->RunSeconds(2);
  EXPECT_NEAR(c().counter, 1.5, 0.1);
  EXPECT_EQ(c().currentLevel, Teeth::TEETH_VIRUS);

  // A second touch finishes the three seconds: the germs are gone.
  Hold("Hose", mouth);
  h->RunSeconds(1.2);
  EXPECT_EQ(c().currentLevel, Teeth::TEETH_VIRUS);
  EXPECT_FALSE(GameObject::Find(germ) && GameObject::Find(germ)->activeSelf()) << "hidden at opacity 0.1";
  ASSERT_TRUE(ReachStep(Teeth::TEETH_CHOOSE, 0.6));
  Lift(mouth);
}

TEST_F(TeethTest, BrushingCountsOnlyWhileTheBrushTouchesTheTeeth) {
  Open("\"timeBacteria\": 0.3, \"timeBrushing\": 4");
  PlayTo(Teeth::TEETH_BRUSH);
  const Vector2 teeth = Design("TeethArea");
  const Vector2 away{teeth.x, teeth.y - 330};  // over the eyes

  // Held off the teeth, the brush cleans nothing.
  Hold("Brush", away);
  h->RunSeconds(1.5);
  EXPECT_FLOAT_EQ(c().counter, 0);
  EXPECT_FALSE(c().brushing);
  EXPECT_FLOAT_EQ(Alpha("Nutmeg", "Mouth_Dirty"), 1);

  // On the teeth it does, and the dirt fades.
  MoveTo(teeth);
  h->RunSeconds(2);
  EXPECT_TRUE(c().brushing);
  EXPECT_NEAR(c().counter, 2, 0.1);
  EXPECT_NEAR(Alpha("Nutmeg", "Mouth_Dirty"), 0.5, 0.05);

  // Off again, and let go: the count stands still.
  MoveTo(away);
  h->RunSeconds(1);
  Lift(away);
  h->RunSeconds(1);
  EXPECT_NEAR(c().counter, 2, 0.1);
  EXPECT_EQ(c().currentLevel, Teeth::TEETH_BRUSH);

  // Back on the teeth for the rest of the time.
  Hold("Brush", teeth);
  h->RunSeconds(1.8);
  EXPECT_EQ(c().currentLevel, Teeth::TEETH_BRUSH);
  ASSERT_TRUE(ReachStep(Teeth::TEETH_RINSE, 0.5));
  EXPECT_LT(Alpha("Nutmeg", "Mouth_Dirty"), 0.05);
  Lift(teeth);
}

TEST_F(TeethTest, TwoSwipesToTheSameSideCountOnceAndFiveAlternatingOnesEndThePlay) {
  Open("\"timeBacteria\": 0.3, \"timeBrushing\": 0.3, \"timesRising\": 4");
  PlayTo(Teeth::TEETH_NONE);
  const Vector2 nose = Design("Nutmeg");
  const Vector2 left{nose.x - 420, nose.y}, right{nose.x + 420, nose.y};
  struct Swipe {
    Vector2 to;
    int counted;
  };
  // Each swipe goes down in the middle and moves to one side.
  const Swipe swipes[] = {{left, 1}, {left, 1}, {right, 2}, {right, 2}, {left, 3}, {right, 4}, {left, 5}};
  for (const Swipe& s : swipes) {
    Finger(Type::PointerDown, kFinger, nose);
    h->Step();
    MoveTo(s.to);
    h->RunSeconds(0.2);
    Lift(s.to);
    h->Step();
    EXPECT_EQ(c().riseCount, s.counted);
  }
  EXPECT_TRUE(c().finish);
  ASSERT_TRUE(h->RunUntil([] { return c().gameFinished; }, 15));
  EXPECT_TRUE(c().victory);
  EXPECT_EQ(c().currentLevel, c().iterations);
}

TEST_F(TeethTest, SpeaksEveryLineInEveryLanguageAndTheBackKeyLeadsToTheHub) {
  Open();
  ManagerScenes::Initialize();
  SceneRegistry::Instance().Register("Blank", [](Scene&) {});
  for (const std::string& code : Main::Languages) {
    SCOPED_TRACE(code);
    ManagerUser::ChangeLanguage(code);
    ASSERT_TRUE(h->LoadScene("Blank"));  // so the play begins anew
    ASSERT_TRUE(h->LoadScene("Teeth")) << h->lastError();
    h->Step();
    ASSERT_FALSE(ManagerSound::NarrationsL().empty());
    const ManagerSound::Sound& said = ManagerSound::NarrationsL().front();
    ASSERT_TRUE(said && said->clip);
    EXPECT_EQ(said->clip->name(), "teeth_instruction");
    EXPECT_EQ(said->clip->assetName().rfind("Narrations/" + code + "/", 0), 0u) << said->clip->assetName();
    std::vector<Level::Clip> lines = c().introductions;
    lines.push_back(c().endNarration);
    ASSERT_EQ(lines.size(), 7u);
    for (const auto& line : lines) {
      ASSERT_TRUE(line);
      const auto spoken = ManagerSound::FindNarration(line);
      ASSERT_TRUE(spoken) << line->name();
      EXPECT_EQ(spoken->assetName().rfind("Narrations/" + code + "/", 0), 0u) << spoken->assetName();
      EXPECT_GT(spoken->length(), 0.5);  // spoken, not a silent clip
    }
  }
  Transition::sceneToLoad() = "";
  ASSERT_TRUE(h->Key(Key::Escape));
  h->Step();
  EXPECT_EQ(Transition::sceneToLoad(), "Lila&Nutmeg");
  EXPECT_TRUE(ManagerSound::NarrationsL().empty());
}

TEST_F(TeethTest, ABrushFirstSendsTheHandToThePastesThenAPasteHidesItAndItTapsTheButton) {
  Open("\"timeBacteria\": 0.3");
  PlayTo(Teeth::TEETH_CHOOSE);
  h->RunSeconds(1.2);
  Hand* hand = c().hand.get();
  ASSERT_TRUE(h->Tap("Brush0"));
  ASSERT_TRUE(c().HandShown());
  const Vector3 at = hand->position();
  bool overAPaste = false;
  for (const char* paste : {"Paste0", "Paste1", "Paste2"}) {
    const Vector2 p = Design(paste);
    overAPaste |= std::abs(at.x - p.x) < 1 && std::abs(at.y - p.y) < 1;
  }
  EXPECT_TRUE(overAPaste) << at.x << ", " << at.y;
  EXPECT_FALSE(GameObject::Find("Confirm")) << "no button before both are chosen";

  ASSERT_TRUE(h->Tap("Paste2"));
  EXPECT_FALSE(c().HandShown());
  ASSERT_TRUE(GameObject::Find("Confirm"));
  h->RunSeconds(1.4);
  EXPECT_FALSE(c().HandShown());
  h->RunSeconds(0.2);
  ASSERT_TRUE(c().HandShown());
  EXPECT_NEAR(hand->position().x, Design("Confirm").x, 1);
  EXPECT_EQ(c().brushIndex, 0);
  EXPECT_EQ(c().pasteIndex, 2);
}

TEST_F(TeethTest, AWildChildStillFinishesAndNothingCountsTwice) {
  Open("\"timeBacteria\": 1, \"timeBrushing\": 1, \"timesRising\": 2");
  ASSERT_TRUE(h->RunUntil([] { return c().startGame; }, 10));
  // Taken while the mouth still opens, with a second finger on the held hose.
  const Vector2 mouth = Design("Nutmeg");
  Hold("Hose", mouth);
  Finger(Type::PointerDown, 1, Design("Hose"));
  h->RunSeconds(0.3);
  Finger(Type::PointerUp, 1, Design("Hose"));
  ASSERT_TRUE(ReachStep(Teeth::TEETH_CHOOSE, 3));
  Lift({2000, 2000});  // lifted outside the window
  EXPECT_TRUE(GameObject::Find("Hose") == nullptr) << "the hose is put away, not stuck to a finger";
  // Taps on everything while the shelf comes, then the button twice.
  for (const char* name : {"Brush1", "Paste1", "Brush2", "Paste0"}) ASSERT_TRUE(h->Tap(name));
  h->RunSeconds(1.2);
  ASSERT_TRUE(h->Tap("Confirm"));
  h->Tap("Confirm");  // popping away: a second tap confirms nothing more
  EXPECT_EQ(c().currentLevel, Teeth::TEETH_PASTE);
  // The tube tapped before the pair has come forward, then many times.
  h->Tap("Tube");
  EXPECT_EQ(c().currentLevel, Teeth::TEETH_PASTE);
  h->RunSeconds(1);
  for (int i = 0; i < 4; ++i) h->Tap("Tube");
  ASSERT_TRUE(ReachStep(Teeth::TEETH_BRUSH, 3));
  h->RunSeconds(1.2);
  Hold("Brush", Design("TeethArea"));
  ASSERT_TRUE(ReachStep(Teeth::TEETH_RINSE, 3));
  Lift({-50, -50});
  h->RunSeconds(1.2);
  // The glass pulled the wrong way stays where it was; pushed, it goes.
  const Vector3 start = GameObject::Find("Glass")->transform().position();
  const Vector2 glass = Design("Glass");
  Hold("Glass", {glass.x - 300, glass.y});
  EXPECT_FLOAT_EQ(GameObject::Find("Glass")->transform().position().x, start.x);
  MoveTo({glass.x + 400, glass.y});
  ASSERT_TRUE(ReachStep(Teeth::TEETH_NONE, 1));
  Lift({glass.x + 400, glass.y});
  ASSERT_TRUE(h->RunUntil([] { return c().rinse; }, 5));
  // Swipes with two fingers at once, then plain ones.
  const Vector2 left{mouth.x - 420, mouth.y}, right{mouth.x + 420, mouth.y};
  for (int i = 0; i < 6 && !c().finish; ++i) {
    Finger(Type::PointerDown, kFinger, i % 2 ? right : left);
    Finger(Type::PointerDown, 1, i % 2 ? left : right);
    h->RunSeconds(0.2);
    Finger(Type::PointerUp, kFinger, i % 2 ? right : left);
    Finger(Type::PointerUp, 1, i % 2 ? left : right);
    h->Step();
  }
  for (int i = 0; i < 6 && !c().finish; ++i) {
    Finger(Type::PointerDown, kFinger, i % 2 ? right : left);
    h->RunSeconds(0.2);
    Lift(i % 2 ? right : left);
  }
  ASSERT_TRUE(c().finish);
  EXPECT_EQ(c().riseCount, 3);
  ASSERT_TRUE(h->RunUntil([] { return c().gameFinished; }, 15));
  // Five steps' stars and the spit's, once each; a late Next counts nothing.
  int stars = 0;
  for (const std::string& line : h->log()) stars += line.find("Teeth: 100 stars") != std::string::npos;
  EXPECT_EQ(stars, 5);
  const int level = c().currentLevel;
  c().Next();
  c().End(false);
  EXPECT_EQ(c().currentLevel, level);
  EXPECT_TRUE(c().victory);
}

// The gargling path has more points than the hosing one; each path is made
// from its own points, so none of the gargling's is left at the origin.
TEST_F(TeethTest, TheHandTracesTheWholeGarglingPathNoneOfItAtTheOrigin) {
  Open();
  h->Step(2);
  Controller& g = c();
  ASSERT_GT(g.rinsePositions.size(), g.poses.size());
  ASSERT_EQ(g.handRinsePoses.size(), g.rinsePositions.size());
  ASSERT_EQ(g.handPoses.size(), g.poses.size());
  for (size_t i = 0; i < g.rinsePositions.size(); ++i) {
    const Vector3 want = g.ScreenPoint(g.rinsePositions[i]);
    EXPECT_NEAR(g.handRinsePoses[i].pos.x, want.x, 0.01f) << "point " << i;
    EXPECT_NEAR(g.handRinsePoses[i].pos.y, want.y, 0.01f) << "point " << i;
    EXPECT_GT(g.handRinsePoses[i].pos.x, 1) << "point " << i << " at the origin";
  }
  for (size_t i = 0; i < g.poses.size(); ++i)
    EXPECT_NEAR(g.handPoses[i].pos.x, g.ScreenPoint(g.poses[i]).x, 0.01f) << "point " << i;
}

}  // namespace
