/*
 * Checks two progress bars frame by frame: one scales a world object along x, the other drives an
 * interface picture's fill amount. Each test builds its bar by hand in an empty scene and steps
 * the harness so that Start has run before it asks for an amount. A fill then runs for 0.42 s in
 * frames of 1/60 s, while the tests read the visible fraction and routineRunning, and for the
 * world bar the sparkles too. A new amount replaces the running fill and carries on from the
 * fraction then showing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/Desplegable.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/ProgressBarUI.h"

using namespace engine;

namespace {

class ProgressBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    SceneRegistry::Instance().Register("Bars", [](Scene&) {});
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(o);
    ASSERT_TRUE(h->LoadScene("Bars"));
  }
  void TearDown() override {
    // The harness goes before the registry is emptied, so no scene outlives its registration.
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  // A bar at (2, 3, 4) whose content starts full, with its y and z scales set
  // apart so that a fill touching them would show.
  ProgressBar& MakeBar() {
    GameObject& root = GameObject::Create("Bar");
    root.transform().SetPosition({2, 3, 4});
    GameObject& content = GameObject::Create("Content", &root.transform());
    content.transform().SetLocalScale({1, 0.5f, 2});
    GameObject& sparkles = GameObject::Create("Sparkles", &root.transform());
    auto& particles = sparkles.AddComponent<ParticleSystem>();
    // 120 a second is two per frame, enough for sparkles to appear soon after emission is switched
    // on.
    particles.rateOverTime = 120;
    ProgressBar& bar = root.AddComponent<ProgressBar>();
    // Both fields are set after AddComponent but before the first step, which is when Start runs
    // and needs them.
    bar.contentMask = content;
    bar.barParticles = particles;
    return bar;
  }
  static float Shown(const ProgressBar& bar) { return bar.contentMask->transform().localScale().x; }
  static bool Sparkling(const ProgressBar& bar) { return bar.barParticles->emissionEnabled; }

  std::unique_ptr<TestHarness> h;
};

TEST_F(ProgressBarTest, StartsEmptyWithoutSparklesAndStaysPutWithoutTheTopBar) {
  ProgressBar& bar = MakeBar();
  h->Step(10);
  EXPECT_EQ(Shown(bar), 0);
  EXPECT_FALSE(Sparkling(bar));
  // Emission has to be off from the start: at two per frame, ten frames would have left sparkles
  // behind.
  EXPECT_EQ(bar.barParticles->particleCount(), 0);
  EXPECT_FALSE(bar.routineRunning);
  Vector3 p = bar.transform().position();
  EXPECT_EQ(p, (Vector3{2, 3, 4}));
  Vector3 s = bar.contentMask->transform().localScale();
  EXPECT_EQ(s.y, 0.5f);
  EXPECT_EQ(s.z, 2);
}

TEST_F(ProgressBarTest, StartLinesUpUnderTheBackButton) {
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.tag = "MainCamera";
  Camera& camera = cameraObject.AddComponent<Camera>();
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& button = GameObject::Create("BackButton", &canvas.transform());
  button.AddComponent<RectTransform>().Place({0, 0}, {60, 40}, {120, 120});
  GameObject& topBar = GameObject::Create("Desplegable");
  topBar.AddComponent<Desplegable>().backButton = button;
  // The top bar has to exist before the step that runs the bar's Start, where the bar lines itself
  // up.
  ASSERT_NE(Desplegable::Instance(), nullptr);

  ProgressBar& bar = MakeBar();
  h->Step();
  // The button's pivot, its top-left corner, is 60 design pixels in from the left edge.
  float expected = camera.DesignToWorldPoint({60, 40}).x;
  // The view is 1334 design pixels wide at 100 per world unit, with the camera at its middle: (60
  // - 667) / 100 = -6.07.
  EXPECT_NEAR(expected, -6.07f, 1e-4f);
  Vector3 p = bar.transform().position();
  EXPECT_NEAR(p.x, expected, 1e-4f);
  // Only x follows the button; height and depth stay as placed.
  EXPECT_EQ(p.y, 3);
  EXPECT_EQ(p.z, 4);
}

TEST_F(ProgressBarTest, SetAmountLogsTheValueAsGivenAndFillsToTheClampedOne) {
  struct Case {
    float amount;
    const char* logged;
    float shown;
  };
  for (Case c : {Case{1.7f, "1.7", 1}, Case{-0.25f, "-0.25", 0}, Case{0.5f, "0.5", 0.5f}}) {
    SCOPED_TRACE(c.logged);
    ProgressBar& bar = MakeBar();
    h->Step();
    // Sets a known start without running a fill, so each case moves from 0.3.
    bar.SetAmountInstant(0.3f);
    h->ClearLog();
    bar.SetAmount(c.amount);
    EXPECT_TRUE(h->HasLog(std::string("[info] ProgressBar SetAmount: ") + c.logged));
    EXPECT_TRUE(bar.routineRunning);
    EXPECT_TRUE(Sparkling(bar));
    // 0.42 s at 1/60 s: the 25th frame still moves, the 26th lands.
    std::vector<float> shown;
    // 25 frames are 0.4167 s, just short of 0.42; 26 are 0.4333 s, just past it.
    for (int frame = 0; frame < 26; ++frame) {
      h->Step();
      shown.push_back(Shown(bar));
      if (frame < 25) {
        EXPECT_TRUE(Sparkling(bar)) << frame;
      }
    }
    // Switching emission off does not remove sparkles already born, so some are still there after
    // the landing frame.
    EXPECT_GT(bar.barParticles->particleCount(), 0);
    // One frame covers 1/25.2 of the way. For 1.7, clamped to 1, that is 0.3 + 0.7 / 25.2 = 0.328.
    EXPECT_NEAR(shown[0], 0.3f + (c.shown - 0.3f) / 60 / 0.42f, 1e-4f);
    EXPECT_NE(shown[24], c.shown);
    // An exact match: the last frame must land on the clamped target itself, without overshoot or
    // rounding left over.
    EXPECT_EQ(shown[25], c.shown);
    EXPECT_FALSE(Sparkling(bar));
    EXPECT_FALSE(bar.routineRunning);
    Vector3 s = bar.contentMask->transform().localScale();
    EXPECT_EQ(s.y, 0.5f);
    EXPECT_EQ(s.z, 2);
    Destroy(bar.gameObject());
    h->Step();
  }
}

TEST_F(ProgressBarTest, ANewAmountMidFillCarriesOnFromWhereTheBarIs) {
  ProgressBar& bar = MakeBar();
  h->Step();
  bar.SetAmount(0.5f);
  h->Step(12);  // 0.2 s
  float before = Shown(bar);
  // 12 of 25.2 frames toward 0.5 gives 0.5 x 0.476 = 0.238.
  EXPECT_NEAR(before, 0.24f, 0.01f);
  bar.SetAmount(0.8f);
  EXPECT_EQ(Shown(bar), before);  // no jump
  EXPECT_TRUE(Sparkling(bar));
  float last = before;
  // The first fill had 0.22 s left, about 14 frames, so this loop runs well past the moment it
  // would have ended.
  for (int frame = 0; frame < 25; ++frame) {
    h->Step();
    float now = Shown(bar);
    EXPECT_GT(now, last) << frame;
    // The real step is the remaining distance over 25.2, about 0.0223; the limit, over 25, is
    // about 0.0225. A second fill still adding its own share would break it.
    EXPECT_LT(now - last, (0.8f - before) / 25) << frame;  // one steady rate, toward 0.8 only
    // The first fill is over: its end would have switched these off.
    EXPECT_TRUE(Sparkling(bar)) << frame;
    EXPECT_TRUE(bar.routineRunning) << frame;
    last = now;
  }
  EXPECT_LT(last, 0.8f);
  h->Step();
  EXPECT_EQ(Shown(bar), 0.8f);
  EXPECT_FALSE(Sparkling(bar));
  EXPECT_FALSE(bar.routineRunning);
}

TEST_F(ProgressBarTest, ArrowKeysMoveTheUnclampedTotal) {
  ProgressBar& bar = MakeBar();
  h->Step();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h->Key(Key::Up));
  h->RunSeconds(0.5);
  EXPECT_NEAR(bar.total, 0.3f, 1e-5f);
  EXPECT_NEAR(Shown(bar), 0.3f, 1e-5f);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(h->Key(Key::Down));
  h->RunSeconds(0.5);
  // Each key press moves the total by 0.1, so 0.3 less five presses is -0.2. The total keeps the
  // negative value while the bar shows 0.
  EXPECT_NEAR(bar.total, -0.2f, 1e-5f);
  EXPECT_EQ(Shown(bar), 0);
}

TEST_F(ProgressBarTest, InterfaceBarEmptiesOnStartThenFillsWithoutJumps) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& picture = GameObject::Create("Fill", &canvas.transform());
  picture.AddComponent<RectTransform>();
  Image& image = picture.AddComponent<Image>();  // starts full
  NewProgressBarUI& bar = picture.AddComponent<NewProgressBarUI>();
  bar.contentMask = image;

  h->Step();  // Start: a fill from 1 down to 0
  EXPECT_TRUE(bar.routineRunning);
  // One frame takes off about 0.04, leaving 0.96. The world bar, by contrast, is already empty
  // after its first step.
  EXPECT_GT(image.fillAmount, 0.9f);
  h->Step(26);
  EXPECT_EQ(image.fillAmount, 0);
  EXPECT_FALSE(bar.routineRunning);

  bar.SetAmount(2);
  h->Step(12);
  float before = image.fillAmount;
  // The 2 is clamped before the fill starts: 12 frames toward 1 give 0.476, where an unclamped
  // target would give about 0.95.
  EXPECT_NEAR(before, 1 * 12.0f / 60 / 0.42f, 0.03f);
  bar.SetAmount(0.25f);  // back down from where it is
  float last = before;
  for (int frame = 0; frame < 25; ++frame) {
    h->Step();
    EXPECT_LT(image.fillAmount, last) << frame;
    EXPECT_GT(image.fillAmount, last - 0.05f) << frame;
    EXPECT_TRUE(bar.routineRunning) << frame;  // the first fill ended when it was replaced
    last = image.fillAmount;
  }
  h->Step();
  EXPECT_EQ(image.fillAmount, 0.25f);
  EXPECT_FALSE(bar.routineRunning);

  // The instant setter clamps as well, and its value shows without a step.
  bar.SetAmountInstant(-3);
  EXPECT_EQ(image.fillAmount, 0);
  bar.SetAmountInstant(0.75f);
  EXPECT_EQ(image.fillAmount, 0.75f);
}

}  // namespace
