/*
 * Checks the animator through what it does to objects, events and the log, with state machines
 * written as JSON into the scratch asset folder. Tests drive it in two ways: Step runs whole
 * frames, in which the installed AnimationSystem moves the animators, while Advance moves a single
 * animator by an exact number of seconds. Advance is used where a normalised time or the order of
 * events must come out exactly, Step where the frame itself matters. An animator finds its machine
 * by the controller name, so the file is written before the animator first runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Time.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;
using enginetest::AnimTest;

namespace {

// A button-like machine: triggers from any state, an exit transition, tags.
const char* kButton = R"({
  "default": "Normal",
  "triggers": ["Spare"],
  "states": [
    {"name": "Normal", "loop": true, "tag": "0", "clip": {"length": 1, "curves": [{"property": "scale", "keys": [[0, 1]]}]}},
    {"name": "Pressed", "tag": "1", "clip": {"curves": [{"property": "scale", "keys": [[0, 1], [0.5, 0.8]]}]}},
    {"name": "Out", "next": "Gone", "speed": 2, "clip": {"length": 1}},
    {"name": "Gone", "clip": {"length": 0.5}}
  ],
  "transitions": [
    {"from": "*", "to": "Pressed", "trigger": "Pressed"},
    {"from": "Pressed", "to": "Normal", "trigger": "Normal"},
    {"from": "Normal", "to": "Out", "trigger": "Hide"}
  ]
})";

class AnimatorTest : public AnimTest {
 protected:
  // The controller is given as the bare machine name, while the file goes to anim/ with the ending
  // .json. Every object made here is called "Button", which is the name the log checks look for.
  Animator& MakeAnimator(const std::string& machine, const std::string& json) {
    WriteAsset("anim/" + machine + ".json", json);
    GameObject& g = GameObject::Create("Button");
    auto& a = g.AddComponent<Animator>();
    a.controller = machine;
    return a;
  }
};

TEST_F(AnimatorTest, TriggersTransitionsAndStateEnd) {
  Animator& a = MakeAnimator("button", kButton);
  std::vector<std::string> ended;
  // Collects the states in the order they end, so the checks below catch a state that ends twice
  // or not at all.
  a.stateEnded.Add([&](const std::string& s) { ended.push_back(s); });
  Step();
  EXPECT_TRUE(a.IsInState("Normal"));
  EXPECT_EQ(a.currentStateTag(), "0");

  // A trigger set during the frame is taken in that frame and used up.
  a.SetTrigger("Pressed");
  Step();
  EXPECT_EQ(a.GetCurrentStateName(), "Pressed");
  EXPECT_EQ(a.currentStateTag(), "1");
  EXPECT_FALSE(a.IsTriggerSet("Pressed"));
  // A trigger with no transition from here waits; a reset withdraws it.
  a.SetTrigger("Hide");
  Step();
  EXPECT_TRUE(a.IsInState("Pressed"));
  EXPECT_TRUE(a.IsTriggerSet("Hide"));
  // "Hide" leads out of "Normal". Left set, it would still be waiting when the machine gets back
  // there and could carry it on to "Out".
  a.ResetTrigger("Hide");
  a.SetTrigger("Normal");
  Step();
  EXPECT_TRUE(a.IsInState("Normal"));

  // "Out" runs at double speed, ends once, then its exit moves on to "Gone".
  a.SetTrigger("Hide");
  // This call only takes the trigger and enters "Out" at time 0; its quarter second is not counted
  // for the new state. The next one gives 0.25 s at speed 2 over a length of 1, which is 0.5, and
  // the third reaches 1 and ends the state.
  a.Advance(0.25f);
  EXPECT_TRUE(a.IsInState("Out"));
  EXPECT_NEAR(a.normalizedTime(), 0.0f, 1e-6f);
  a.Advance(0.25f);
  EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-6f);
  a.Advance(0.25f);
  EXPECT_TRUE(a.IsInState("Gone"));
  EXPECT_EQ(ended, std::vector<std::string>{"Out"});
  // A non-looping state keeps counting past 1 once ended.
  a.Advance(1.0f);
  // "Gone" was entered at time 0 and is half a second long, so one second makes 1 / 0.5 = 2.
  EXPECT_NEAR(a.normalizedTime(), 2.0f, 1e-6f);
  EXPECT_TRUE(a.currentStateEnded());
  EXPECT_EQ(ended, (std::vector<std::string>{"Out", "Gone"}));

  // A looping state's normalised time wraps; Play restarts at a given point.
  a.Play("Normal", 0.5f);
  // Starts at 0.5 and adds 0.75, which makes 1.25 and wraps to 0.25. A looping state that has
  // wrapped does not count as ended.
  a.Advance(0.75f);
  EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-6f);
  EXPECT_FALSE(a.currentStateEnded());

  // Enabling again starts from the default state.
  a.Play("Pressed");
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  EXPECT_TRUE(a.IsInState("Normal"));
}

TEST_F(AnimatorTest, UnknownNamesAreLoggedOnceAndChangeNothing) {
  Animator& a = MakeAnimator("button", kButton);
  Step();
  a.Play("Nope");
  a.Play("Nope");
  a.SetTrigger("Jump");
  a.SetTrigger("Jump");
  a.SetTrigger("Spare");  // declared, though no transition uses it
  Step();
  EXPECT_TRUE(a.IsInState("Normal"));
  // Both calls with the same unknown name must leave one line between them, and that line has to
  // name the object as well, so the faulty animator can be found.
  EXPECT_EQ(CountLog({"Button", "no state 'Nope'"}), 1);
  EXPECT_EQ(CountLog({"Button", "no trigger 'Jump'"}), 1);
  EXPECT_EQ(CountLog({"Spare"}), 0);

  // A missing controller file is logged by name; the animator stays idle.
  GameObject& g = GameObject::Create("Lost");
  auto& lost = g.AddComponent<Animator>();
  lost.controller = "anim/missing";
  // Playing a state without a machine must be harmless: the state name stays empty through the
  // next frame.
  lost.Play("Anything");
  Step();
  EXPECT_EQ(lost.GetCurrentStateName(), "");
  EXPECT_GE(CountLog({"anim/missing.json"}), 1);
}

TEST_F(AnimatorTest, ClipTracksSetPositionRotationScaleColourActiveAndPicture) {
  // A track without a path acts on the animator's own object, and one with a path on the child of
  // that name. A property such as "scale.y" or "color.g" drives a single channel. No default is
  // named, so the machine starts in its only state.
  WriteAsset("anim/show.json", R"({"states": [{"name": "Show", "clip": {"curves": [
    {"property": "position", "interpolation": "linear", "keys": [[0, [0, 0]], [1, [2, -4]]]},
    {"property": "rotation", "interpolation": "linear", "keys": [[0, 0], [1, 90]]},
    {"property": "scale.y", "interpolation": "linear", "keys": [[0, 1], [1, 3]]},
    {"property": "color", "interpolation": "linear", "keys": [[0, "#FFFFFF"], [1, "#00000000"]]},
    {"path": "Badge", "property": "active", "keys": [[0, false], [0.5, true]]},
    {"path": "Badge", "property": "sprite", "keys": [[0, "art/red.svg"], [0.75, "art/blue.svg"]]},
    {"path": "Badge", "property": "alpha", "interpolation": "step", "keys": [[0, 1], [0.5, 0.25]]},
    {"path": "Panel", "property": "position.y", "interpolation": "linear", "keys": [[0, 10], [1, 30]]},
    {"path": "Panel", "property": "color.g", "interpolation": "linear", "keys": [[0, 1], [1, 0]]},
    {"path": "Rig", "property": "color.a", "interpolation": "linear", "keys": [[0, 1], [1, 0.5]]}
  ]}}]})");
  GameObject& root = GameObject::Create("Root");
  auto& rootSprite = root.AddComponent<SpriteRenderer>();
  GameObject& badge = GameObject::Create("Badge", &root.transform());
  auto& badgeSprite = badge.AddComponent<SpriteRenderer>();
  GameObject& panel = GameObject::Create("Panel", &root.transform());
  auto& rect = panel.AddComponent<RectTransform>();
  // The x of 5 is there to be left alone: the panel's track moves only y, so x must still be 5 at
  // the end.
  rect.anchoredPosition = {5, 0};
  auto& image = panel.AddComponent<Image>();
  GameObject& rigObject = GameObject::Create("Rig", &root.transform());
  auto& skeleton = rigObject.AddComponent<SkeletonAnimation>();
  auto& a = root.AddComponent<Animator>();
  a.controller = "show";

  // Halfway through the one-second clip the linear tracks stand midway: position (1, -2), rotation
  // 45, scale.y 2. Keys that switch count from their own time on, so at 0.5 the badge is already
  // active with alpha 0.25, while its picture waits for 0.75 and is still red.
  a.Advance(0.5f);
  EXPECT_TRUE(badge.activeSelf());
  EXPECT_EQ(badgeSprite.sprite.picture, "art/red.svg");
  EXPECT_FLOAT_EQ(badgeSprite.color.a, 0.25f);
  EXPECT_EQ(root.transform().localPosition(), (Vector3{1, -2, 0}));
  EXPECT_FLOAT_EQ(root.transform().localRotation(), 45);
  EXPECT_EQ(root.transform().localScale(), (Vector3{1, 2, 1}));
  EXPECT_NEAR(rootSprite.color.r, 0.5f, 1e-5f);
  EXPECT_NEAR(rootSprite.color.a, 0.5f, 1e-5f);
  // A RectTransform moves in design pixels; other channels are left alone.
  EXPECT_EQ(rect.anchoredPosition, (Vector2{5, 20}));
  EXPECT_NEAR(image.color.g, 0.5f, 1e-5f);
  EXPECT_EQ(image.color.r, 1);
  EXPECT_NEAR(skeleton.GetColor().a, 0.75f, 1e-5f);
  a.Advance(0.5f);
  EXPECT_EQ(badgeSprite.sprite.picture, "art/blue.svg");
  EXPECT_EQ(rect.anchoredPosition, (Vector2{5, 30}));
  // Past the end of a non-looping clip the values hold.
  a.Advance(3);
  EXPECT_EQ(root.transform().localPosition(), (Vector3{2, -4, 0}));
}

TEST_F(AnimatorTest, EventsFireAtTheirTimesOncePerLoop) {
  // The events are listed out of time order on purpose of the checks below, which expect them by
  // time: "Begin" at 0, "Quarter" at 0.25, "End" at 1.
  Animator& a = MakeAnimator("beat", R"({"states": [{"name": "Beat", "loop": true, "clip": {"length": 1, "events": [
    {"time": 1, "name": "End"}, {"time": 0, "name": "Begin"},
    {"time": 0.25, "name": "Quarter", "string": "q", "float": 1.5, "int": 7}]}}]})");
  // Events reach listeners in two ways, both tried here: a component of this interface on the
  // animator's object gets every event, while a handler added by name gets only the events of that
  // name.
  struct Receiver : Component, AnimationEventReceiver {
    std::vector<std::string>* seen = nullptr;
    void OnAnimationEvent(const AnimationEvent& e) override { seen->push_back(e.name); }
  };
  std::vector<std::string> seen;
  a.gameObject().AddComponent<Receiver>().seen = &seen;
  AnimationEvent quarter;
  int quarters = 0;
  a.AddEventHandler("Quarter", [&](const AnimationEvent& e) {
    quarter = e;
    ++quarters;
  });
  auto count = [&](const std::string& n) { return std::count(seen.begin(), seen.end(), n); };
  // Steps of 0.125 are exact in binary, so no rounding shifts an event into another step. By 2.875
  // "Begin" has come at 0, 1 and 2, "Quarter" at 0.25, 1.25 and 2.25, but "End" only at 1 and 2.
  for (int i = 0; i < 23; ++i) a.Advance(0.125f);  // t = 2.875: inside the third loop
  EXPECT_EQ(count("Begin"), 3);
  EXPECT_EQ(count("Quarter"), 3);
  EXPECT_EQ(count("End"), 2);
  EXPECT_EQ(quarters, 3);
  EXPECT_EQ(quarter.stringParameter, "q");
  EXPECT_FLOAT_EQ(quarter.floatParameter, 1.5f);
  EXPECT_EQ(quarter.intParameter, 7);
  // t = 3 ends the third loop and begins the fourth, in that order.
  seen.clear();
  a.Advance(0.125f);
  EXPECT_EQ(seen, (std::vector<std::string>{"End", "Begin"}));
  // One long step replays every passed moment in order.
  seen.clear();
  // Goes from 3 to 4.5 in one call, passing 3.25, the end of the loop at 4, the new start at 4 and
  // then 4.25.
  a.Advance(1.5f);
  EXPECT_EQ(seen, (std::vector<std::string>{"Quarter", "End", "Begin", "Quarter"}));

  // With nobody listening, an event is logged once by name.
  Animator& lonely = MakeAnimator("ping", R"({"states": [{"name": "Ping", "loop": true,
    "clip": {"length": 0.5, "events": [{"time": 0.25, "name": "Ping"}]}}]})");
  // One second covers two loops of 0.5, so the event comes at 0.25 and again at 0.75, yet only the
  // first is logged.
  for (int i = 0; i < 8; ++i) lonely.Advance(0.125f);
  EXPECT_EQ(CountLog({"event 'Ping' has no receiver"}), 1);
}

TEST_F(AnimatorTest, RunsInTheAnimationStageOnGameOrRealTime) {
  // The position rises by 1 each second, so x reads directly as the animation time passed. The
  // ten-second loop is far longer than the frames stepped here, so it never wraps.
  const char* machine = R"({"states": [{"name": "Slide", "loop": true,
    "clip": {"curves": [{"property": "position.x", "interpolation": "linear", "keys": [[0, 0], [10, 10]]}]}}]})";
  Animator& game = MakeAnimator("slide", machine);
  GameObject& other = GameObject::Create("Real");
  auto& real = other.AddComponent<Animator>();
  real.controller = "slide";
  real.updateMode = Animator::UpdateMode::UnscaledTime;
  real.speed = 2;
  Time::timeScale = 0.5f;
  Step(6);
  EXPECT_NEAR(game.transform().localPosition().x, 6 * kDt * 0.5, 1e-4);
  // Real time ignores the time scale of 0.5, but the animator's own speed of 2 still counts: 6
  // frames give 12 frames' worth, against 3 for the animator on game time.
  EXPECT_NEAR(other.transform().localPosition().x, 6 * kDt * 2, 1e-4);
  // Installing again adds no second step per frame.
  AnimationSystem::Install(*rt);
  Step(6);
  // A second step per frame would have added 12 frames' worth instead of 6 and brought the total
  // to 18.
  EXPECT_NEAR(game.transform().localPosition().x, 12 * kDt * 0.5, 1e-4);
  // Inactive animators do not advance.
  game.gameObject().SetActive(false);
  Step(6);
  EXPECT_NEAR(game.transform().localPosition().x, 12 * kDt * 0.5, 1e-4);
}

}  // namespace
