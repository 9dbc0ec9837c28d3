#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SnapSlider.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Transition.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/Espiga.h"
#include "game/games/care/Medical/EstetoscopioDot.h"
#include "game/games/care/Medical/Medidor.h"
#include "game/games/care/Medical/Nails.h"
#include "game/games/care/Medical/Tension.h"
#include "game/games/care/Medical/ToolMovement.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/services/ManagerSound.h"
#include "tests/game/games/GameSceneTest.h"

using namespace engine;
using Medical::Controller;

namespace {

// Short waits before the lines, so a phase's tool comes out at once.
const char* const kQuick = R"("startDelay": 0.2, "timeNarrations": [0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1])";

class MedicalTest : public GameSceneTest {
 protected:
  void Open(const std::string& medical = "") {
    OpenGame("Medical", std::string("{\"medical\": {") + kQuick + (medical.empty() ? "" : ", " + medical) + "}}");
  }
  static Controller& c() { return *Controller::controller(); }
  static Vector2 At(Vector3 world) { return Camera::main()->WorldToDesignPoint(world); }
  static Vector2 At(const GameObject& o) { return At(o.transform().position()); }
  // Straight to a phase, as if the ones before it were done, its tool slid in.
  void Reach(int phase) {
    ASSERT_TRUE(h->RunUntil([] { return c().currPhase == 0 && c().currTool; }, 5));
    while (c().currentLevel < phase) c().Next();
    h->RunSeconds(2);
    ASSERT_EQ(c().currPhase, phase);
  }
  // The tool taken where it lies and its tip brought onto `world`, held there.
  void TakeTo(Vector3 world, double seconds = 0.3) {
    ASSERT_TRUE(h->Press(At(c().currTool->transform().position())));
    h->Step();
    ASSERT_TRUE(h->Move(At(world)));
    h->RunSeconds(seconds);
  }
  void Lift() {
    ASSERT_TRUE(h->Release(At(c().currTool->transform().position())));
    h->Step(2);
  }
  int Count(const std::string& line) const {
    return static_cast<int>(
        std::count_if(h->log().begin(), h->log().end(), [&](const std::string& l) { return l.find(line) != l.npos; }));
  }
};

TEST_F(MedicalTest, EveryLineIsSpokenInEveryLanguageAndTheBackKeyLeadsToTheHub) {
  Open();
  ManagerScenes::Initialize();
  SceneRegistry::Instance().Register("Blank", [](Scene&) {});
  for (const std::string& code : Main::Languages) {
    SCOPED_TRACE(code);
    ManagerUser::ChangeLanguage(code);
    ASSERT_TRUE(h->LoadScene("Blank"));
    ASSERT_TRUE(h->LoadScene("Medical")) << h->lastError();
    h->Step();
    ASSERT_FALSE(ManagerSound::NarrationsL().empty());
    const ManagerSound::Sound& said = ManagerSound::NarrationsL().back();
    ASSERT_TRUE(said && said->clip);
    EXPECT_EQ(said->clip->name(), "medical_instruction");
    EXPECT_EQ(said->clip->assetName().rfind("Narrations/" + code + "/", 0), 0u) << said->clip->assetName();
    ASSERT_EQ(c().narrations.size(), 8u);
    for (const auto& line : c().narrations) {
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
}

TEST_F(MedicalTest, ThornsGoIntoTheTrayOneAtATimeAndTheLastTicksTheList) {
  Open();
  Reach(Controller::ESPIGAS);
  ASSERT_EQ(c().totalEspigas.size(), 4u);
  Handle<Medical::Espiga> first(c().totalEspigas[3].get()), second(c().totalEspigas[1].get());
  TakeTo(first->transform().position());
  EXPECT_EQ(c().currEspiga, first.get());
  // A second thorn touched while one is held stays in the skin.
  ASSERT_TRUE(h->Move(At(second->transform().position())));
  h->RunSeconds(0.3);
  EXPECT_EQ(c().currEspiga, first.get());
  EXPECT_TRUE(second->col->enabled());
  // Let go away from the tray: it stays on the tweezers.
  Lift();
  EXPECT_EQ(c().currEspiga, first.get());
  EXPECT_EQ(c().cleanedEspigas, 0);
  TakeTo(c().desireBandejaPos->transform().position());
  Lift();
  EXPECT_FALSE(c().currEspiga);
  EXPECT_EQ(c().cleanedEspigas, 1);
  EXPECT_EQ(Count("Medical: 5 stars"), 1);
  for (int i : {1, 0, 2}) {
    TakeTo(c().totalEspigas[static_cast<size_t>(i)]->transform().position());
    TakeTo(c().desireBandejaPos->transform().position());
    Lift();
  }
  EXPECT_EQ(c().cleanedEspigas, 4);
  ASSERT_TRUE(h->RunUntil([] { return c().completedTasks[0]->activeSelf(); }, 3));
  ASSERT_TRUE(h->RunUntil([] { return c().currPhase == Controller::ESTETOSCOPIO; }, 6));
  EXPECT_EQ(c().indexMedicalPanel, 1);
}

TEST_F(MedicalTest, OneFingerHoldsAToolASecondChangesNothingAndALiftAnywhereLetsGo) {
  Open();
  Reach(Controller::ESPIGAS);
  Medical::ToolMovement& tweezers = *c().currTool;
  const Vector2 at = At(tweezers.transform().position());
  Finger(InputEvent::Type::PointerDown, 0, at);
  h->Step(2);
  ASSERT_TRUE(c().isDragging);
  Finger(InputEvent::Type::PointerDown, 1, at + Vector2{10, 0});
  h->Step(2);
  Finger(InputEvent::Type::PointerMove, 1, at + Vector2{-300, -200});
  h->Step(3);
  EXPECT_EQ(c().holdingPointer, 0);
  EXPECT_NEAR(At(tweezers.transform().position()).x, at.x, 2);  // it stays with the first finger
  Finger(InputEvent::Type::PointerMove, 0, at + Vector2{-120, 40});
  h->Step(3);
  EXPECT_NEAR(At(tweezers.transform().position()).x, at.x - 120, 2);
  Finger(InputEvent::Type::PointerUp, 1, at + Vector2{-300, -200});
  h->Step(2);
  EXPECT_TRUE(c().isDragging);
  // The first finger lifted away from the tool, past the screen's edge: the tool is let go where it was.
  Finger(InputEvent::Type::PointerMove, 0, {1400, 700});
  h->Step();
  Finger(InputEvent::Type::PointerUp, 0, {1400, 700});
  h->Step(3);
  EXPECT_FALSE(c().isDragging);
  EXPECT_FALSE(tweezers.littleCollider->enabled());
  EXPECT_TRUE(tweezers.baseCollider->enabled());
  const Vector3 tip = tweezers.transform().position();
  EXPECT_LE(tip.x, 4.6f);  // a held tool stays where a child can take it again
  h->RunSeconds(0.5);
  EXPECT_EQ(tweezers.transform().position().x, tip.x);  // nothing follows an absent finger
}

// Spots must come 0.5 apart; a range too small for that once drew for ever.
// Now each spot takes at most a hundred draws and the lungs still finish.
TEST_F(MedicalTest, SpotsComeOneByOneAndARangeTooSmallForTheirDistanceNoLongerHangsTheGame) {
  struct Case {
    const char* settings;
    bool roomy;
  };
  for (const Case& k : {Case{R"("maxInteractions": 3)", true},
                        Case{R"("maxInteractions": 3, "spawnX": [0, 0.1], "spawnY": [0.8, 0.9])", false}}) {
    SCOPED_TRACE(k.settings);
    Open(k.settings);
    Reach(Controller::ESTETOSCOPIO_V2);
    Vector3 last;
    double touched = -1;
    for (int n = 1; n <= 3; ++n) {
      ASSERT_TRUE(h->RunUntil([] { return c().dot && c().dot->gameObject().activeSelf(); }, 2)) << n;
      if (touched >= 0) {
        // Each comes 0.5 to 1 s after the one before was heard.
        EXPECT_GE(Time::timeAsDouble - touched, 0.49);
        EXPECT_LE(Time::timeAsDouble - touched, 1.02);
      }
      EXPECT_EQ(c().currInteractions, n);
      const Vector3 at = c().dot->transform().localPosition();
      if (n > 1) {
        if (k.roomy) {
          EXPECT_GE(Vector3::Distance(at, last), 0.5f);
        } else {
          EXPECT_TRUE(h->HasLog("Medical: spot " + std::to_string(n) + " after 100 draws"));
        }
      }
      last = at;
      const Vector3 spot = c().dot->transform().position();
      ASSERT_TRUE(h->Press(At(c().currTool->transform().position())));
      h->Step();
      ASSERT_TRUE(h->Move(At(spot)));
      ASSERT_TRUE(h->RunUntil([] { return !c().dot; }, 1));
      touched = Time::timeAsDouble;
      Lift();
    }
    ASSERT_TRUE(h->RunUntil([] { return c().currPhase == Controller::OCULISTA; }, 8));
    EXPECT_EQ(Count("Medical: 5 stars"), 3);
    EXPECT_EQ(c().indexMedicalPanel, 1);  // one tick: the heart runs straight on into the lungs
  }
}

TEST_F(MedicalTest, TheEyeTargetIsNeverIndexFour) {
  Open();
  Reach(Controller::ESPIGAS);
  std::set<int> xs, ys;
  for (int i = 0; i < 400; ++i) {
    c().DrawOculistTarget();
    xs.insert(c().xMedidor);
    ys.insert(c().yMedidor);
  }
  EXPECT_EQ(xs, (std::set<int>{2, 3}));
  EXPECT_EQ(ys, (std::set<int>{1, 2, 3, 5}));
}

// The target is compared by the slider's snap index: the chart coordinate
// a snap point comes to is a float that need not equal the target's.
TEST_F(MedicalTest, ASliderIsCorrectExactlyOnTheTargetsSnapPointForEveryTarget) {
  Open();
  Reach(Controller::OCULISTA);
  TakeTo(c().nutmegCol->transform().position(), 0.3);
  Lift();
  ASSERT_TRUE(c().OculistPanel->activeSelf());
  Medical::Medidor& up = *c().oculistaTools[0];
  ASSERT_TRUE(up.vertical);
  const SnapSlider& slider = *up.slider;
  const Rect track = slider.GetComponent<RectTransform>()->canvasRect();
  const int n = static_cast<int>(c().randomOculistReferencePoses.size());
  for (int target : {1, 2, 3, 5}) {
    c().yMedidor = target;
    for (int i = 0; i < n; ++i) {
      SCOPED_TRACE("target " + std::to_string(target) + ", point " + std::to_string(i));
      const Vector2 point{track.center().x, track.y + track.height * (1 - static_cast<float>(i) / (n - 1))};
      ASSERT_TRUE(h->Press(point));
      h->Step(2);
      ASSERT_TRUE(h->Release(point));
      h->Step(2);
      ASSERT_EQ(slider.step(), i);
      EXPECT_EQ(up.correct, i == target);
    }
  }
  EXPECT_FALSE(c().completedOculist);  // the across-slider was never set
}

TEST_F(MedicalTest, ThePumpTakesTenTapsToFillAndAnEleventhToMeasure) {
  Open(R"("tensionValue": 120)");
  Reach(Controller::TENSION);
  GameObject& pump = c().tensionTool->gameObject();
  const auto& segments = c().parentTension->transform().children();
  ASSERT_EQ(segments.size(), 10u);
  for (int tap = 1; tap <= 10; ++tap) {
    ASSERT_TRUE(h->Tap(At(pump)));
    h->Step();
    EXPECT_EQ(c().currClicks, tap);
    for (int s = 0; s < 10; ++s) EXPECT_EQ(segments[static_cast<size_t>(s)]->gameObject().activeSelf(), s < tap);
  }
  EXPECT_FALSE(h->HasLog("Medical: measuring"));
  EXPECT_EQ(c().firstValue->text, "120");
  EXPECT_EQ(c().secondValue->text, "60");
  ASSERT_TRUE(h->Tap(At(pump)));
  h->Step();
  EXPECT_TRUE(h->HasLog("Medical: measuring"));
  // The numbers climb along the curve, never past 128 and 78.
  int highest = 0;
  for (int f = 0; f < 150; ++f) {
    h->Step();
    const int shown = std::stoi(c().firstValue->text);
    EXPECT_GE(shown, highest);
    EXPECT_LE(shown, 128);
    EXPECT_LE(std::stoi(c().secondValue->text), 78);
    highest = shown;
    ASSERT_TRUE(h->Tap(At(pump)));  // taps while it measures change nothing
  }
  EXPECT_EQ(c().firstValue->text, "128");
  EXPECT_EQ(c().secondValue->text, "78");
  EXPECT_EQ(Count("Medical: measuring"), 1);
  EXPECT_EQ(c().currClicks, 10);
  ASSERT_TRUE(h->RunUntil([] { return c().currPhase == Controller::BRUSH; }, 10));
}

TEST_F(MedicalTest, ABrushedClawKeepsWhatWasRubbedAndTheLastGoesStraightToPolishing) {
  Open();
  Reach(Controller::BRUSH);
  Medical::Nails& left = *c().totalNails[0];
  Medical::Nails& right = *c().totalNails[1];
  SkeletonAnimation& rig = *c().nutmeg;
  const std::string dirt = left.dirtyCepillo.front();
  EXPECT_FLOAT_EQ(rig.GetSlotColor(dirt).a, 1);
  TakeTo(left.transform().position(), 0.05);
  ASSERT_TRUE(h->RunUntil([&] { return left.time <= 1.5f; }, 3));
  Lift();
  EXPECT_NEAR(rig.GetSlotColor(dirt).a, 0.5f, 0.03f);
  EXPECT_FALSE(left.cleaned);
  // Touched again it goes on from there, with the time already spent.
  const double again = Time::timeAsDouble;
  TakeTo(left.transform().position(), 0.05);
  ASSERT_TRUE(h->RunUntil([&] { return left.cleaned; }, 3));
  EXPECT_NEAR(Time::timeAsDouble - again, 0.9, 0.1);  // from half to a tenth: 0.9 of the 1.5 s left
  EXPECT_FLOAT_EQ(rig.GetSlotColor(dirt).a, 0);
  ASSERT_TRUE(h->Move(At(right.transform().position())));
  // The last claw brushed, polishing begins at once: no check-list between.
  ASSERT_TRUE(h->RunUntil([] { return c().currPhase == Controller::POLISH; }, 4));
  EXPECT_FLOAT_EQ(rig.GetSlotColor(right.dirtyCepillo.front()).a, 0);
  EXPECT_EQ(Count("Medical: 7 stars"), 2);
  EXPECT_EQ(c().currPhase, Controller::POLISH);
  EXPECT_EQ(c().indexMedicalPanel, 0);
  EXPECT_FALSE(left.cleaned);
  EXPECT_EQ(left.current, left.dirtyPulido);
  Lift();
}

TEST_F(MedicalTest, TheSeventhRoundWinsOnceAndALateNextChangesNothing) {
  Open();
  Reach(Controller::POLISH);
  c().Next();
  EXPECT_TRUE(c().gameFinished);
  EXPECT_EQ(Count("Level End (won)"), 1);
  c().Next();
  h->RunSeconds(1);
  EXPECT_EQ(Count("Level End (won)"), 1);
  EXPECT_EQ(c().currentLevel, Controller::kPhases);
}

}  // namespace
