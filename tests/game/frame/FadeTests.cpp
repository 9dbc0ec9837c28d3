/*
 * Checks the full-screen fader frame by frame: which picture it colours, when its callbacks run,
 * and the state it leaves behind. A full fade rises from a start colour to a target, holds, and
 * falls back to the start, with one callback closing each phase. The fixture builds the fader in
 * the active scene and records callbacks as a name plus the frames since Begin, so order and
 * timing are compared together. At 1/60 s a frame, 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/CoreFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/Fade.h"
#include "game/frame/FadeBuilder.h"

using namespace engine;

namespace {

// Same red as kRed with alpha 0, so a fade between the two moves only the alpha.
constexpr Color kRedClear{1, 0, 0, 0};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlack{0, 0, 0, 1};

::testing::AssertionResult Near(Color actual, Color expected) {
  // Colours come out of repeated float steps, so each channel may be off by up to a thousandth.
  auto close = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
      close(actual.a, expected.a))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

class FadeTest : public enginetest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    fade = &BuildFade(SceneManager::GetActiveScene());
  }

  // Both accessors dereference the fader's handles, so a test that resets a handle must not call
  // the matching one afterwards.
  Image& standard() const { return *fade->imageStandard; }
  Image& additive() const { return *fade->imageAdditive; }
  // Notes which callback ran and when, in frames since the fade began.
  Fade::Callback Note(const std::string& what) {
    // The name is copied into the callback, and the frame number is read when the callback runs,
    // not when it is made.
    return [this, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount - startFrame)); };
  }
  // Call it before starting a fade: a fade without a rise reports its first callback inside the
  // starting call.
  void Begin() { startFrame = Time::frameCount; }

  Fade* fade = nullptr;
  std::vector<std::string> calls;
  int64_t startFrame = 0;
};

TEST_F(FadeTest, BuilderMakesTheSingletonOverEverythingWithBothPicturesOff) {
  EXPECT_EQ(Fade::Instance(), fade);
  EXPECT_EQ(fade->gameObject().GetComponent<Canvas>()->sortingOrder, kFadeCanvasOrder);
  ASSERT_TRUE(fade->imageStandard && fade->imageAdditive);
  EXPECT_FALSE(standard().enabled());
  EXPECT_FALSE(additive().enabled());
  EXPECT_EQ(standard().blendMode, Graphic::BlendMode::Normal);
  EXPECT_EQ(additive().blendMode, Graphic::BlendMode::Additive);
  EXPECT_FALSE(standard().raycastTarget);
  // The fader lives on across scene loads.
  EXPECT_EQ(&fade->gameObject().scene(), &SceneManager::PersistentScene());
}

TEST_F(FadeTest, WrongAnswerFlashRisesFallsAndEndsOff) {
  Begin();
  // 0.05 s is three frames each way. The start colour and the enabled picture are checked before
  // the first step, because the call itself has to apply them.
  fade->Routine(Fade::Option::Standard, Note("raise"), Note("hold"), Note("end"), kRedClear, kRed, 0.05f, 0);
  EXPECT_TRUE(standard().enabled());
  EXPECT_TRUE(Near(standard().color, kRedClear));
  std::vector<float> alphas;
  for (int i = 0; i < 12; ++i) {
    Step();
    alphas.push_back(standard().color.a);
  }
  // Three frames of 1/60 s up, the zero hold takes one frame, three down.
  EXPECT_EQ(calls, (std::vector<std::string>{"raise@3", "hold@4", "end@7"}));
  std::vector<float> expected{1 / 3.0f, 2 / 3.0f, 1, 1, 2 / 3.0f, 1 / 3.0f, 0};
  // Only the first seven of the twelve recorded frames are compared; the extra five give a late
  // callback time to show up in calls.
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-3f) << "frame " << i + 1;
  EXPECT_FALSE(standard().enabled());
  EXPECT_TRUE(Near(standard().color, kRedClear));
  EXPECT_FALSE(additive().enabled());
}

// A fade that returns ends on its start colour, and that colour's alpha decides whether the
// picture stays on. The one-way fades end on their target, so there the target's alpha decides.
TEST_F(FadeTest, EndStateFollowsTheStartAlphaAndTheOption) {
  struct Case {
    const char* name;
    std::function<void(Fade&)> start;
    bool standardOn, additiveOn;
    Color standardColor, additiveColor;
  };
  const Color clear{0, 0, 0, 0};
  const Color halfBlue{0, 0, 1, 0.5f};
  const Case cases[] = {
      {"FadeToBlack Standard 0.5/2", [](Fade& f) { f.FadeToBlack(Fade::Option::Standard, 0.5f, 2); }, false, false,
       clear, clear},
      {"FadeToWhite Additive",
       [](Fade& f) { f.FadeToWhite(Fade::Option::Additive, 0.2f, 0.1f); },
       false,
       false,
       clear,
       {1, 1, 1, 0}},
      {"start alpha 0.5 stays on",
       [=](Fade& f) {
         // The end colour is half blue again, and at alpha 0.5 it is still visible, so the picture
         // stays enabled.
         f.FadeTo(Fade::Option::Standard, {}, {}, {}, halfBlue, {0, 0, 1, 1}, 0.3f, 0.2f);
       },
       true, false, halfBlue, clear},
      {"start alpha just under the limit goes off",
       [](Fade& f) {
         // An alpha of 0.04 counts as invisible: the picture is switched off, yet its colour is
         // left at 0.04 and not forced to 0.
         f.FadeTo(Fade::Option::Standard, {}, {}, {}, {1, 1, 1, 0.04f}, kRed, 0.1f, 0);
       },
       false,
       false,
       {1, 1, 1, 0.04f},
       clear},
      {"FadeHalf to opaque black stays black",
       [](Fade& f) {
         // There is no way back down in this call, so the screen stays covered until another fade
         // changes it.
         f.FadeHalf({}, {}, {0, 0, 0, 0}, kBlack, 0.5f, 0.5f);
       },
       true, false, kBlack, clear},
      {"FadeHalf to clear goes off",
       [](Fade& f) {
         f.FadeHalf({}, {}, kBlack, {0, 0, 0, 0}, 0.2f, 0);
       },
       false,
       false,
       {0, 0, 0, 0},
       clear},
      {"FadeBack to red stays red", [](Fade& f) { f.FadeBack({}, kRedClear, kRed, 0.25f); }, true, false, kRed, clear},
      {"Both passed to FadeTo fades the additive picture only",
       [](Fade& f) {
         // Despite the option's name, the standard picture keeps its colour and stays off.
         f.FadeTo(Fade::Option::Both, {}, {}, {}, {0, 1, 0, 0.5f}, {0, 1, 0, 1}, 0.2f, 0);
       },
       false,
       true,
       clear,
       {0, 1, 0, 0.5f}},
      {"RoutineFadeBoth drives both pictures",
       [](Fade& f) {
         // The option says Standard, but this routine colours both pictures whatever it is given.
         f.RoutineFadeBoth(Fade::Option::Standard, {}, {}, {}, {0, 1, 0, 0.5f}, kRed, 0.2f, 0);
       },
       true,
       true,
       {0, 1, 0, 0.5f},
       {0, 1, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts both colours back to clear so that a picture the case should not touch can be told from
    // one it did.
    standard().color = additive().color = clear;
    c.start(*fade);
    // The longest case takes 0.5 + 2 + 0.5 = 3 s, which is 180 frames.
    Step(240);  // longer than every fade here
    EXPECT_EQ(standard().enabled(), c.standardOn);
    EXPECT_EQ(additive().enabled(), c.additiveOn);
    EXPECT_TRUE(Near(standard().color, c.standardColor));
    EXPECT_TRUE(Near(additive().color, c.additiveColor));
    // Some cases leave a picture on by design, and it would count against the next case.
    fade->imageStandard->SetEnabled(false);
    fade->imageAdditive->SetEnabled(false);
  }
}

TEST_F(FadeTest, CallbacksComeAtTheEndOfEachPhase) {
  // 0.5 s up (30 frames), 2 s hold, 0.5 s down.
  Begin();
  // The rise ends at frame 30, the hold of 120 frames at 150 and the fall of 30 at 180.
  fade->FadeToBlack(Fade::Option::Standard, 0.5f, 2, Note("raise"), Note("hold"), Note("end"));
  Step(30);
  EXPECT_TRUE(Near(standard().color, kBlack));
  Step(200);
  EXPECT_EQ(calls, (std::vector<std::string>{"raise@30", "hold@150", "end@180"}));

  // Without a rise the start colour is shown for the hold and nothing moves.
  calls.clear();
  Begin();
  // With a rise of 0 the raise callback runs at once, the hold lasts 30 frames, and there is no
  // fall, so hold and end share frame 30. The target red is never shown.
  fade->FadeTo(Fade::Option::Standard, Note("raise"), Note("hold"), Note("end"), {0, 0, 1, 0.5f}, kRed, 0, 0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"raise@0"}));
  Step(15);
  EXPECT_TRUE(Near(standard().color, {0, 0, 1, 0.5f}));
  EXPECT_TRUE(standard().enabled());
  Step(20);
  EXPECT_EQ(calls, (std::vector<std::string>{"raise@0", "hold@30", "end@30"}));

  // The one-way fades have only their own callbacks.
  calls.clear();
  Begin();
  // Times that are not whole frames end on the next one: 0.09 s is 5.4 frames, so the rise ends at
  // 6 and the hold at 12, while 0.19 s is 11.4 frames and also ends at 12.
  fade->FadeHalf(Note("raise"), Note("hold"), kRedClear, kRed, 0.09f, 0.09f);
  fade->FadeBack(Note("back"), kRedClear, kRed, 0.19f);
  Step(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"raise@6", "hold@12", "back@12"}));
}

TEST_F(FadeTest, HoldRunsOnRealTimeWhileTheRiseFollowsGameTime) {
  // Stops game time while frames keep coming. The first fade needs game time to rise; the second
  // has no rise, so only its hold is timed.
  Time::timeScale = 0;
  Begin();
  fade->Routine(Fade::Option::Standard, Note("raise"), {}, {}, kRedClear, kRed, 0.5f, 0);
  fade->Routine(Fade::Option::Additive, {}, Note("hold"), Note("end"), kRedClear, kRed, 0, 0.5f);
  Step(60);
  EXPECT_TRUE(Near(standard().color, kRedClear));  // the paused rise has not moved
  EXPECT_TRUE(standard().enabled());
  EXPECT_EQ(calls, (std::vector<std::string>{"hold@30", "end@30"}));
  EXPECT_FALSE(additive().enabled());
  // The rise now gets its 30 frames and adds the third call. Only the name is compared, so its
  // exact frame is left open.
  Time::timeScale = 1;
  Step(30);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls.back().rfind("raise@", 0), 0u);
}

// The timing must not depend on the picture, as game code may be waiting for the callbacks. Twenty
// frames cover six up, one for the zero hold and six down.
TEST_F(FadeTest, MissingPicturesOnlySkipTheColour) {
  fade->imageStandard.Reset();
  Begin();
  fade->FadeToWhite(Fade::Option::Standard, 0.1f, 0, Note("raise"), Note("hold"), Note("end"));
  Step(20);
  EXPECT_EQ(calls.size(), 3u);
  // The other picture must not stand in for the missing one.
  EXPECT_FALSE(additive().enabled());
}

}  // namespace
