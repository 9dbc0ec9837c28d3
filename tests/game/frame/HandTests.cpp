/*
 * Checks the timing, movement and endings of the pointing hand's demonstrations. The fixture loads
 * a scene with a camera and the built hand, and a listener on the hand's played event stores the
 * state names with their time since the last Mark. A test calls Mark, starts a demonstration,
 * advances frames with RunTo and compares the stored list or the hand's position with the expected
 * one. Mark has to come before the start, because states may be played at once, at time 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"

using namespace engine;

namespace {

// Serves both for what was recorded and for what a test expects, so the two lists compare entry by
// entry.
struct Played {
  std::string state;
  double at;  // real seconds after the demonstration started
};

class HandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    SceneRegistry::Instance().Register("HandScene", [](Scene& scene) {
      GameObject& cam = scene.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<Camera>();
      Lumora::HandBuilder::Add(scene);
    });
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(o);
    ASSERT_TRUE(h->LoadScene("HandScene"));
    h->Step();
    GameObject* go = GameObject::Find(Lumora::HandBuilder::kObjectName);
    ASSERT_NE(go, nullptr);
    hand = go->GetComponent<Hand>();
    ASSERT_NE(hand, nullptr);
    // The listener writes into this fixture, so TearDown destroys the harness, and the hand with
    // it, while the list still exists.
    hand->played.Add([this](const std::string& s) { played.push_back({s, Time::realtimeAsDouble - t0}); });
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  // Marks the start of a demonstration: played times count from here.
  void Mark() {
    played.clear();
    // No frame is stepped here, so a state played directly by the starting call is stamped 0.
    t0 = Time::realtimeAsDouble;
  }
  // Steps to `seconds` after the mark.
  void RunTo(double seconds) {
    while (Time::realtimeAsDouble - t0 < seconds - 1e-6) h->Step();
  }
  // Drops z, so positions can be compared with the two-dimensional points the camera returns.
  static Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

  std::unique_ptr<TestHarness> h;
  // Belongs to the loaded scene; it is valid until the hand is destroyed or the harness is reset.
  Hand* hand = nullptr;
  std::vector<Played> played;
  double t0 = 0;
};

constexpr double kFrame = 1.0 / 60.0;

void ExpectPlayed(const std::vector<Played>& got, const std::vector<Played>& want) {
  // Sizes must match before the loop indexes both lists. A failed ASSERT leaves this helper, and
  // the calling test goes on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].state, want[i].state) << "entry " << i;
    // A state one frame late is off by about 0.0167 s, far outside this tolerance.
    EXPECT_NEAR(got[i].at, want[i].at, 1e-6) << "entry " << i << " (" << want[i].state << ")";
  }
}

struct TimingCase {
  const char* name;
  std::function<void(Hand&)> start;
  // Ends after the last expected state and before the next one is due, so both a missing and an
  // extra state are caught.
  double runFor;
  std::vector<Played> want;
};

TEST_F(HandTest, EveryDemonstrationPlaysItsStatesOnTime) {
  const Vector3 a{300, 200, 0}, b{900, 500, 0};
  // ClickStatic waits its argument once, then twice as long between taps: 0.5 gives 0.5, 1.5, 2.5.
  // HoldAndTravel releases after its travel time and presses again one second later, so a travel
  // of 2 with no delay gives presses at 0, 3 and 6. In these cases its delay moves the first press
  // and leaves the gap of one second alone.
  const std::vector<TimingCase> cases = {
      {"Click(pos)", [a](Hand& x) { x.Click(a); }, 5.5, {{"Click", 1}, {"Click", 3}, {"Click", 5}}},
      {"ClickStatic()", [](Hand& x) { x.ClickStatic(); }, 5.5, {{"Click", 1}, {"Click", 3}, {"Click", 5}}},
      {"ClickStatic(0.5)", [](Hand& x) { x.ClickStatic(0.5f); }, 2.9, {{"Click", 0.5}, {"Click", 1.5}, {"Click", 2.5}}},
      {"ClickStatic(0.1)",
       [](Hand& x) { x.ClickStatic(0.1f); },
       0.55,
       {{"Click", 0.1}, {"Click", 0.3}, {"Click", 0.5}}},
      {"HoldAndTravel(a, b, 2, 0)",
       [a, b](Hand& x) { x.HoldAndTravel(a, b, 2, 0); },
       6.2,
       {{"Hold", 0}, {"Release", 2}, {"Hold", 3}, {"Release", 5}, {"Hold", 6}}},
      {"HoldAndTravel defaults",
       [a, b](Hand& x) { x.HoldAndTravel(a, b); },
       6.6,
       {{"Hold", 0.5}, {"Release", 2.5}, {"Hold", 3.5}, {"Release", 5.5}, {"Hold", 6.5}}},
      {"HoldAndTravel(a, b, 1, 0.5)",
       [a, b](Hand& x) { x.HoldAndTravel(a, b, 1, 0.5f); },
       4.1,
       {{"Hold", 0.5}, {"Release", 1.5}, {"Hold", 2.5}, {"Release", 3.5}}},
      {"ClickTravelClick",
       [a, b](Hand& x) { x.ClickTravelClick(a, b); },
       11.5,
       {{"Click", 1}, {"Click", 5}, {"Click", 7}, {"Click", 11}}},
      {"ClickFollowTransform(target, 1)",
       [](Hand& x) { x.ClickFollowTransform(Handle<GameObject>(*GameObject::Find("Main Camera")), 1); },
       3.5,
       {{"Click", 0}, {"Click", 1}, {"Click", 2}, {"Click", 3}}},
      {"ClickWorld taps as Click does",
       [](Hand& x) {
         // Here the rhythm alone is compared; the position on screen has a test of its own further
         // down.
         x.ClickWorld({1, 1, 0});
       },
       5.5,
       {{"Click", 1}, {"Click", 3}, {"Click", 5}}},
  };
  for (const TimingCase& c : cases) {
    SCOPED_TRACE(c.name);
    Mark();
    c.start(*hand);
    RunTo(c.runFor);
    ExpectPlayed(played, c.want);
    // The demonstrations repeat, so one left running would add its states to the next case.
    hand->Stop();
  }
}

TEST_F(HandTest, PlayedStatesDriveTheAnimator) {
  Animator* anim = hand->animator.get();
  ASSERT_NE(anim, nullptr);
  for (const char* state : {"Click", "Hold", "Release"}) {
    SCOPED_TRACE(state);
    if (std::string(state) == "Click") hand->Click();
    if (std::string(state) == "Hold") hand->Hold();
    if (std::string(state) == "Release") hand->Release();
    // The animator takes up the new state in the next frame.
    h->Step();
    EXPECT_EQ(anim->GetCurrentStateName(), state);
  }
  h->RunSeconds(1);
  EXPECT_EQ(anim->GetCurrentStateName(), "Idle");  // a release settles back
}

TEST_F(HandTest, HoldAndTravelDragsFromStartToEndAndComesBack) {
  const Vector3 a{300, 200, 0}, b{900, 500, 0};
  // A straight curve makes the halfway point exact: x (300 + 900) / 2 = 600 and y (200 + 500) / 2
  // = 350.
  hand->moveCurve = AnimationCurve::Linear(0, 0, 1, 1);
  Mark();
  hand->HoldAndTravel(a, b, 2, 0);
  EXPECT_EQ(Flat(hand->position()), Flat(a));
  RunTo(1);
  EXPECT_NEAR(hand->position().x, 600, 0.5);
  EXPECT_NEAR(hand->position().y, 350, 0.5);
  RunTo(2);
  EXPECT_EQ(Flat(hand->position()), Flat(b));
  RunTo(2.25);
  EXPECT_EQ(Flat(hand->position()), Flat(b));  // lifts and rests at the end
  RunTo(2.5);
  EXPECT_EQ(Flat(hand->position()), Flat(a));  // then back at the start, waiting to press
}

TEST_F(HandTest, TravelToGlidesOnTheCurveAndCallsBackOnArrival) {
  struct Case {
    const char* name;
    AnimationCurve curve;
    float time;
    float xAtHalfTime;  // from x 100 to x 500
  };
  // The expected x is 100 + 400 times the curve's value at half time: 0.5 gives 300, ease in gives
  // 0.25 and so 200, and the constant curve gives 1 and so 500.
  const std::vector<Case> cases = {
      {"linear", AnimationCurve::Linear(0, 0, 1, 1), 1, 300},
      {"the builder's ease", AnimationCurve::EaseInOut(), 2, 300},
      {"ease in", AnimationCurve::EaseIn(), 0.5f, 200},
      {"no curve from the scene lands at once", AnimationCurve::Constant(0, 1, 1), 1, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hand->moveCurve = c.curve;
    hand->Pos({100, 300, 7});
    int arrived = 0;
    double arrivedAt = -1;
    Mark();
    hand->TravelTo({500, 300, 7}, c.time, [&] {
      ++arrived;
      arrivedAt = Time::realtimeAsDouble - t0;
    });
    EXPECT_EQ(hand->position().x, 100);  // moves from the next frame on
    RunTo(c.time / 2.0);
    EXPECT_NEAR(hand->position().x, c.xAtHalfTime, 1);
    // Arrival follows the time and not the position: with the constant curve the hand already
    // stands at 500 here.
    EXPECT_EQ(arrived, 0);
    // Runs a second past the arrival, so a second callback would be counted.
    RunTo(c.time + 1);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(arrivedAt, c.time, 1e-6);
    EXPECT_EQ(hand->position(), (Vector3{500, 300, 7}));
    // Unlike the repeating demonstrations, a single travel ends by itself.
    EXPECT_FALSE(hand->demonstrating());
  }
}

TEST_F(HandTest, ANewDemonstrationEndsTheTravelWhereItIsWithoutItsCallback) {
  hand->moveCurve = AnimationCurve::Linear(0, 0, 1, 1);
  hand->Pos({100, 300, 0});
  bool called = false;
  Mark();
  hand->TravelTo({700, 300, 0}, 1, [&] { called = true; });
  RunTo(0.5);
  const Vector3 stopped = hand->position();
  // Half of the 600 px way from 100, on a straight curve.
  EXPECT_NEAR(stopped.x, 400, 1);
  Mark();
  hand->ClickStatic();
  // Well past the moment the dropped travel would have arrived, so a late callback or movement
  // would show.
  RunTo(3.5);
  EXPECT_FALSE(called);
  EXPECT_EQ(hand->position(), stopped);
  ExpectPlayed(played, {{"Click", 1}, {"Click", 3}});
}

TEST_F(HandTest, HoldAndTraceSkipsTheStrokeAfterAJumpAndRepeats) {
  // Strokes of 60 px at 60 px/s take one second each; point 2 ends a stroke.
  const std::vector<Pair> path = {
      {{100, 100}, false}, {{160, 100}, false}, {{160, 160}, true}, {{400, 400}, false}, {{460, 400}, false}};
  // The z of 5 is a marker: the trace is expected to put the hand at z 0 from its first frame.
  hand->Pos({0, 0, 5});
  Mark();
  hand->HoldAndTrace(path, 60, 0);
  std::vector<Vector3> seen;
  while (Time::realtimeAsDouble - t0 < 6.5) {
    // Stored before the step, so seen[f] is the position f frames after the start and seen[0] is
    // the first point.
    seen.push_back(hand->position());
    h->Step();
  }
  // Three drawn strokes of a second make a round of three seconds; the jump itself takes no stroke
  // time.
  ExpectPlayed(played, {{"Hold", 0}, {"Hold", 3}, {"Hold", 6}});  // no release between rounds

  // The cross product is near zero when p lies on the line through s and e, and along is the
  // fraction of the way from s. For p (130, 100) between (100, 100) and (160, 100), cross is 0 and
  // along is 30 * 60 / 3600 = 0.5. The two ends must differ, since along divides by the squared
  // length.
  auto onSegment = [](Vector2 p, Vector2 s, Vector2 e) {
    Vector2 d = e - s;
    float cross = (p.x - s.x) * d.y - (p.y - s.y) * d.x;
    float along = ((p.x - s.x) * d.x + (p.y - s.y) * d.y) / (d.x * d.x + d.y * d.y);
    return std::abs(cross) < 1e-2f && along > -1e-4f && along < 1 + 1e-4f;
  };
  for (size_t f = 0; f < seen.size(); ++f) {
    const Vector2 p = Flat(seen[f]);
    // The way from point 2 to point 3 is left out, so a frame spent gliding across the jump fails.
    const bool traced = onSegment(p, path[0].pos, path[1].pos) || onSegment(p, path[1].pos, path[2].pos) ||
                        onSegment(p, path[3].pos, path[4].pos);
    EXPECT_TRUE(traced) << "frame " << f << " at " << p.x << "," << p.y;
    EXPECT_EQ(seen[f].z, 0) << "frame " << f;
  }
  // The frame after reaching point 2 is already on the stroke from point 3.
  size_t atJump = 0;
  for (size_t f = 0; f < seen.size(); ++f)
    if (Flat(seen[f]) == path[2].pos) {
      atJump = f;
      break;
    }
  // Zero means not found: seen[0] is the first point of the path and cannot be the jump.
  ASSERT_GT(atJump, 0u);
  EXPECT_NEAR(atJump * kFrame, 2, kFrame + 1e-6);
  EXPECT_TRUE(onSegment(Flat(seen[atJump + 1]), path[3].pos, path[4].pos));
  // One frame at 60 px/s covers 1 px, so the hand is at most about a frame into the new stroke.
  EXPECT_LT(Vector2::Distance(Flat(seen[atJump + 1]), path[3].pos), 1.5f);
  // Both rounds reach the last point.
  int atEnd = 0;
  // A comparison adds 1 when true. The rounds end at 3 s and 6 s, both inside the 6.5 s recorded.
  for (const Vector3& p : seen) atEnd += Flat(p) == path[4].pos;
  EXPECT_EQ(atEnd, 2);
}

TEST_F(HandTest, HoldAndTraceWaitsItsDelayBeforeEveryRound) {
  // 120 px at 120 px/s take one second, so with the delay a round lasts 1.5 s. The fourth press
  // would come at 5 s, after the run has stopped.
  const std::vector<Pair> path = {{{100, 100}, false}, {{220, 100}, false}};
  Mark();
  hand->HoldAndTrace(path, 120, 0.5f);
  RunTo(4.2);
  // One wait before the first round and one between rounds, then a 1 s stroke.
  ExpectPlayed(played, {{"Hold", 0.5}, {"Hold", 2}, {"Hold", 3.5}});
}

TEST_F(HandTest, BadTracesAreRefusedOrKeptFromFreezing) {
  struct Case {
    const char* name;
    std::vector<Pair> path;
    float speed;
    int holdsIn10Frames;
    const char* warning;  // null: none
  };
  // The repeated point makes a path of no length and so no duration. Waiting a frame per round
  // keeps it from looping forever: one press at the start and one in each of ten frames make 11.
  const std::vector<Case> cases = {
      {"one point", {{{100, 100}, false}}, 1, 0, "Hand: a traced path needs at least two points"},
      {"no speed", {{{100, 100}, false}, {{200, 100}, false}}, 0, 0, "Hand: a trace needs a positive speed"},
      {"backwards speed", {{{100, 100}, false}, {{200, 100}, false}}, -5, 0, "Hand: a trace needs a positive speed"},
      {"a point repeated takes a frame a round", {{{100, 100}, false}, {{100, 100}, false}}, 1, 11, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Otherwise a warning from an earlier case could satisfy or spoil the check for this one.
    h->ClearLog();
    Mark();
    hand->HoldAndTrace(c.path, c.speed, 0);
    h->Step(10);
    EXPECT_EQ(static_cast<int>(played.size()), c.holdsIn10Frames);
    if (c.warning) {
      EXPECT_TRUE(h->HasLog(c.warning));
    } else {
      EXPECT_FALSE(h->HasLog("Hand:"));
    }
    hand->Stop();
  }
}

TEST_F(HandTest, ClickWorldAndFollowTrackTheWorldThroughTheCamera) {
  Camera* cam = Camera::main();
  ASSERT_NE(cam, nullptr);
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({2, 1, 0});

  hand->ClickWorld({-3, -2, 0});
  h->Step();
  EXPECT_EQ(Flat(hand->position()), cam->WorldToDesignPoint({-3, -2, 0}));
  cam->transform().SetPosition({1, 0, -10});  // the camera pans: the hand stays on the world point
  h->Step();
  EXPECT_EQ(Flat(hand->position()), cam->WorldToDesignPoint({-3, -2, 0}));

  // Started without a Stop: the new demonstration replaces the one that held the hand on the fixed
  // point.
  hand->ClickFollowTransform(Handle<GameObject>(target), 1);
  for (float x : {2.0f, 2.5f, 3.0f}) {
    // Moved before the step, so the hand has to pick up the new place within the same frame.
    target.transform().SetPosition({x, 1, 0});
    h->Step();
    EXPECT_EQ(Flat(hand->position()), cam->WorldToDesignPoint({x, 1, 0}));
  }
}

TEST_F(HandTest, FollowingADestroyedObjectStaysWhereItWasAndTapsNoMore) {
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition({2, 1, 0});
  Mark();
  hand->ClickFollowTransform(Handle<GameObject>(target), 1);
  RunTo(1.5);
  const Vector3 last = hand->position();
  Destroy(&target);
  h->ClearLog();
  // Taps would have been due at 2, 3 and 4 s had the demonstration gone on.
  RunTo(5);
  EXPECT_EQ(hand->position(), last);
  ExpectPlayed(played, {{"Click", 0}, {"Click", 1}});
  EXPECT_FALSE(hand->demonstrating());
  EXPECT_FALSE(h->HasLog("[error]"));

  Mark();  // following what is already gone does nothing at all
  hand->ClickFollowTransform(Handle<GameObject>(), 1);
  RunTo(2);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(hand->position(), last);
}

TEST_F(HandTest, HidingTheHandEndsTheDemonstration) {
  Mark();
  hand->ClickStatic(0.5f);
  RunTo(0.6);
  // Hidden after the tap at 0.5 and before the one due at 1.5. Showing the hand again must not
  // resume the old rhythm.
  hand->gameObject().SetActive(false);
  RunTo(3);
  hand->gameObject().SetActive(true);
  RunTo(5);
  ExpectPlayed(played, {{"Click", 0.5}});
  EXPECT_FALSE(hand->demonstrating());

  hand->ClickStatic(0.5f);  // a game shows it again and starts anew
  EXPECT_TRUE(hand->demonstrating());
  Destroy(&hand->gameObject());
  // One second covers the tap due at 0.5, so a demonstration outliving its hand would log an
  // error. The hand pointer must not be used from here on.
  h->Step(60);
  EXPECT_FALSE(h->HasLog("[error]"));
}

TEST_F(HandTest, TheHandsButtonRunsItsActionAndCanBeHidden) {
  int taps = 0;
  hand->ButtonCallback();  // no action set: nothing happens
  hand->callbackAction = [&] { ++taps; };
  hand->button->Click();
  EXPECT_EQ(taps, 1);
  // Switches off the image and button components; the hand's object is not what these checks look
  // at.
  hand->ButtonEnable(false);
  EXPECT_FALSE(hand->image->enabled());
  EXPECT_FALSE(hand->button->enabled());
  hand->ButtonEnable(true);
  EXPECT_TRUE(hand->image->enabled());
  EXPECT_TRUE(hand->button->enabled());
}

TEST_F(HandTest, ScreenshotOfAPress) {
  hand->HoldAndTravel({400, 300, 0}, {900, 450, 0}, 2, 0);
  // With no delay the press begins at once, so at 0.3 s the hand is held down and on its way.
  h->RunSeconds(0.3);
  EXPECT_TRUE(h->Screenshot(::testing::TempDir() + "hand_press.png"));
}

}  // namespace
