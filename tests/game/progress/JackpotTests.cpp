/*
 * Checks how stars fly between a touch point and the balance counter, and that the balance moves
 * in step with the pictures. The fixture builds a small scene by hand and gives the jackpot
 * straight-line curves, so places and times can be worked out on paper. Most flight tests start a
 * collection or payment, step the harness frame by frame and sample the balance and the visible
 * pool pictures. Those samples are then turned into launch times, landing times and balance
 * changes that came without a picture. Positions are design coordinates with y growing downwards,
 * and times are game seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/progress/CollectJackpot.h"
#include "game/progress/JackpotBuilder.h"
#include "game/progress/Main.h"
#include "game/progress/User.h"
#include "game/progress/Wallet.h"
#include "game/progress/WalletBuilder.h"

using namespace engine;

namespace {

constexpr Vector2 kTouch{300, 500};
// Top left corner of the cloud, not the place stars fly to: with a size of 300 by 120 its centre,
// the real target, is (1250, 140).
constexpr Vector2 kCounter{1100, 80};

// One frame of a sequence: the balance and which pool pictures are out.
struct Sample {
  // Absolute game time read after the frame has run; Flight subtracts the start time.
  double time;
  int balance;
  // Has the same order as the jackpot's star list, so index i is pool picture i.
  std::vector<bool> shown;
};

class JackpotTest : public ::testing::Test {
 protected:
  // Reads the window size from the fields, so a derived fixture must set them in its constructor,
  // which runs before this. A fatal assertion here keeps the test body from running on pointers
  // that were not filled in.
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    SceneRegistry::Instance().Register("Start", [](Scene&) {});
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    o.width = windowWidth;
    o.height = windowHeight;
    h = std::make_unique<TestHarness>(o);
    ASSERT_TRUE(h->LoadScene("Start"));

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    camera = &cameraObject.AddComponent<Camera>();
    BuildWallet();
    main = &GameObject::Create("Main").AddComponent<Main>();
    ASSERT_EQ(Main::Instance(), main);
    ASSERT_NE(main->UserInfo, nullptr);

    GameObject& canvas = GameObject::Create("StarsCanvas");
    canvas.AddComponent<Canvas>();
    GameObject& cloud = GameObject::Create("StarsCloud", &canvas.transform());
    cloud.AddComponent<RectTransform>().Place({0, 0}, kCounter, {300, 120});
    main->starsCloud = cloud.AddComponent<Animator>();
    jackpot = &BuildJackpot(canvas);
    // Straight lines in time, so the path can be checked point by point.
    jackpot->pieceVerticalCurve = AnimationCurve::Linear(0, 0, 1, 1);
    jackpot->accelerar = AnimationCurve::Linear(0, 0, 1, 1);
    // With the linear curve this is the depth of the dip: a star collected at y 500 goes down to y
    // 600 before it turns to the counter.
    jackpot->magicNumber = 100;
    // Main moves stars through this handle; one test empties it to show that nothing happens
    // without it.
    main->jackpot = *jackpot;
    h->Step();
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  int Balance() const { return main->UserInfo->starsAmount; }
  RectTransform& Star(int i) const { return *jackpot->star[static_cast<size_t>(i)]; }
  // Maps the element's own origin to the canvas, so the result can be compared with touch points
  // whatever the anchors are.
  static Vector2 Pivot(const RectTransform& rt) { return rt.localToCanvas().Apply({0, 0}); }

  // Runs `seconds` and records every frame; `before` runs ahead of each.
  std::vector<Sample> Record(double seconds, const std::function<void()>& before = {}) {
    std::vector<Sample> out;
    double end = Time::timeAsDouble + seconds;
    // The small slack keeps a rounding error in the summed frame times from adding one more frame.
    while (Time::timeAsDouble < end - 1e-9) {
      if (before) before();
      h->Step();
      // Sampled after the step, so anything that happened between starting a flight and the first
      // step shows up as the state of the first frame.
      Sample s{Time::timeAsDouble, Balance(), {}};
      for (const auto& star : jackpot->star) s.shown.push_back(star->gameObject().activeSelf());
      out.push_back(std::move(s));
    }
    return out;
  }
  // When picture i first showed and when it was put away, relative to `start`.
  static std::pair<double, double> Flight(const std::vector<Sample>& frames, int i, double start) {
    // A value of -1 stays when the event never happened; callers test for a negative number.
    double shown = -1, hidden = -1;
    for (size_t f = 0; f < frames.size(); ++f) {
      bool now = frames[f].shown[static_cast<size_t>(i)];
      // The first frame has no predecessor and counts as hidden before, so a picture that is
      // already out gets the time of that frame as its launch.
      bool before = f > 0 && frames[f - 1].shown[static_cast<size_t>(i)];
      if (now && !before && shown < 0) shown = frames[f].time - start;
      if (!now && before && hidden < 0) hidden = frames[f].time - start;
    }
    return {shown, hidden};
  }

  // The balance change of each frame less one star per landing in it: what
  // moved at once without a picture.
  static std::vector<std::pair<double, int>> Bulk(const std::vector<Sample>& frames, int startBalance, int sign) {
    // Take 250 collected with ten flights: a frame with one landing changes the balance by 1,
    // leaving 1 - 1 = 0 and no entry, while the frame that adds the remainder leaves 240 and is
    // listed.
    std::vector<std::pair<double, int>> out;
    int last = startBalance;
    for (size_t f = 0; f < frames.size(); ++f) {
      int landed = 0;
      for (size_t i = 0; i < frames[f].shown.size(); ++i)
        if (f > 0 && frames[f - 1].shown[i] && !frames[f].shown[i]) ++landed;
      // The sign is +1 for collecting and -1 for paying, so a payment that lowers the balance by 1
      // as one star lands also gives 0.
      int rest = (frames[f].balance - last) * sign - landed;
      if (rest != 0) out.emplace_back(frames[f].time, rest);
      last = frames[f].balance;
    }
    return out;
  }

  int windowWidth = 1334, windowHeight = 750;
  std::unique_ptr<TestHarness> h;
  Camera* camera = nullptr;
  Main* main = nullptr;
  CollectJackpot* jackpot = nullptr;
};

TEST_F(JackpotTest, BuilderMakesAHiddenPoolOfTenWithLabelCurvesAndSounds) {
  ASSERT_EQ(jackpot->star.size(), 10u);
  for (const auto& star : jackpot->star) {
    ASSERT_TRUE(star);
    EXPECT_FALSE(star->gameObject().activeSelf());
    EXPECT_EQ(star->GetComponent<Image>()->sprite.picture, "art/ui/icon_star.svg");
  }
  ASSERT_TRUE(jackpot->text);
  EXPECT_FALSE(jackpot->text->gameObject().activeSelf());
  ASSERT_TRUE(jackpot->bonusItem);
  ASSERT_TRUE(jackpot->bonusCard);
  EXPECT_FALSE(jackpot->bonusItem->gameObject().activeSelf());
  EXPECT_FALSE(jackpot->bonusCard->gameObject().activeSelf());
  EXPECT_TRUE(jackpot->appearStar);
  EXPECT_TRUE(jackpot->lateStar);
  EXPECT_TRUE(jackpot->jackpotStars);
  // A second jackpot is built because SetUp has overwritten the curves and the magic number of the
  // first; only a fresh one shows the builder's own values.
  CollectJackpot& fresh = BuildJackpot(*GameObject::Find("StarsCanvas"));
  EXPECT_GT(fresh.magicNumber, 0);
  EXPECT_EQ(fresh.pieceVerticalCurve.Evaluate(0), 0);
  EXPECT_EQ(fresh.pieceVerticalCurve.Evaluate(1), 1);
  EXPECT_EQ(fresh.accelerar.Evaluate(0), 0);
  EXPECT_EQ(fresh.accelerar.Evaluate(1), 1);
}

TEST_F(JackpotTest, CollectFliesAtMostThePoolAndAddsTheRestAfterTheLastLaunch) {
  struct Case {
    int amount;
    int flights;
  };
  // 250 needs all ten pictures plus 240 added at once; 3 needs three pictures and nothing more.
  // The last of ten lands at about 0.2 + 0.9 + 0.6 = 1.7 s, so recording 2.5 s covers both cases.
  for (Case c : {Case{250, 10}, Case{3, 3}}) {
    SCOPED_TRACE(c.amount);
    int before = Balance();
    double start = Time::timeAsDouble;
    jackpot->Collect(c.amount, kTouch);
    std::vector<Sample> frames = Record(2.5);
    for (int i = 0; i < 10; ++i) {
      auto [shown, hidden] = Flight(frames, i, start);
      if (i >= c.flights) {
        // A picture beyond the amount must never have been launched, which Flight reports as -1.
        EXPECT_LT(shown, 0) << i;
        continue;
      }
      // Launched 0.1 s apart after 0.2 s, each landing 0.6 s later.
      EXPECT_NEAR(shown, 0.2 + 0.1 * i, 2.5 / 60) << i;
      EXPECT_NEAR(hidden - shown, 0.6, 2.5 / 60) << i;
    }
    auto bulk = Bulk(frames, before, +1);
    if (c.amount > 10) {
      ASSERT_EQ(bulk.size(), 1u);
      EXPECT_EQ(bulk[0].second, c.amount - 10);
      double lastLaunch = Flight(frames, 9, start).first;
      // The tenth star leaves at about 1.1 s, so the remainder arrives at about 1.2 s, while stars
      // are still in the air. The upper bound allows one and a half frames at 60 per second.
      EXPECT_GE(bulk[0].first - start, lastLaunch + 0.1 - 1e-6);
      EXPECT_LE(bulk[0].first - start, lastLaunch + 0.1 + 1.5 / 60);
    } else {
      EXPECT_TRUE(bulk.empty());
    }
    EXPECT_EQ(Balance(), before + c.amount);
    // The label names the whole amount, not the number of pictures that fly.
    EXPECT_EQ(jackpot->text->text, "+" + std::to_string(c.amount));
  }
}

TEST_F(JackpotTest, FastFlightsTakeAThirdOfTheTime) {
  struct Case {
    bool fast;
    double flight;
  };
  for (Case c : {Case{false, 0.6}, Case{true, 0.2}}) {
    SCOPED_TRACE(c.fast);
    double start = Time::timeAsDouble;
    jackpot->Collect(2, kTouch, c.fast);
    std::vector<Sample> frames = Record(1.5);
    for (int i = 0; i < 2; ++i) {
      auto [shown, hidden] = Flight(frames, i, start);
      EXPECT_NEAR(hidden - shown, c.flight, 2.5 / 60) << i;
    }
  }
}

TEST_F(JackpotTest, ACollectedStarDropsThenHeadsForTheCounterGrowingToFullSize) {
  // Starting at half size makes the growth visible; a picture already at full size would pass the
  // later scale checks without growing.
  Star(0).transform().SetLocalScale(0.5f);
  jackpot->Collect(1, kTouch);
  h->RunSeconds(0.2);
  while (!Star(0).gameObject().activeSelf()) h->Step();
  EXPECT_NEAR(Pivot(Star(0)).x, kTouch.x, 0.5f);
  EXPECT_NEAR(Pivot(Star(0)).y, kTouch.y, 0.5f);
  Vector2 counter = CollectJackpot::CounterPosition({});
  EXPECT_NEAR(counter.x, kCounter.x + 150, 0.01f);  // the cloud's centre
  EXPECT_NEAR(counter.y, kCounter.y + 60, 0.01f);
  struct Point {
    Vector2 at;
    float scale;
  };
  std::vector<Point> path;
  // The cap of 60 frames stops the loop if the star never lands; a flight of 0.6 s needs about 36.
  // The assertion after the loop tells the two endings apart.
  for (int frame = 0; Star(0).gameObject().activeSelf() && frame < 60; ++frame) {
    h->Step();
    // Recorded after the step, so the last point is the landing itself, taken when the picture has
    // just been hidden.
    path.push_back({Pivot(Star(0)), Star(0).transform().localScale().x});
  }
  ASSERT_FALSE(Star(0).gameObject().activeSelf());
  // Down the screen first (y grows downwards): the lowest point ends the first
  // phase, halfway across and at full size.
  auto lowest =
      std::max_element(path.begin(), path.end(), [](const Point& a, const Point& b) { return a.at.y < b.at.y; });
  EXPECT_NEAR(lowest->at.y, kTouch.y + 100, 0.01f);
  // Halfway between 300 and 1250, which is x 775.
  EXPECT_NEAR(lowest->at.x, (kTouch.x + counter.x) / 2, 0.01f);
  EXPECT_NEAR(lowest->scale, 1, 0.01f);
  EXPECT_LT(path.front().scale, 0.6f);
  for (size_t i = 1; i < path.size(); ++i) EXPECT_GE(path[i].at.x, path[i - 1].at.x) << i;
  // It lands on the counter, and the picture is put away at full size.
  EXPECT_NEAR(Pivot(Star(0)).x, counter.x, 0.01f);
  EXPECT_NEAR(Pivot(Star(0)).y, counter.y, 0.01f);
  EXPECT_EQ(Star(0).transform().localScale(), Vector3::One());
}

TEST_F(JackpotTest, PayingFliesStarsToTheTouchAndTakesTheRestAfterTheLastLaunch) {
  main->UserInfo->starsAmount = 5000;
  // PayStars takes no position, so this tap is what sets where the paid stars land.
  ASSERT_TRUE(h->Tap({800, 600}));
  double start = Time::timeAsDouble;
  jackpot->PayStars(500);
  // Paying has no opening delay, unlike collecting: the first star is out before any frame has
  // run.
  ASSERT_TRUE(Star(0).gameObject().activeSelf());
  Vector2 counter = CollectJackpot::CounterPosition({});
  EXPECT_NEAR(Pivot(Star(0)).x, counter.x, 0.5f);
  EXPECT_NEAR(Pivot(Star(0)).y, counter.y, 0.5f);
  std::vector<Sample> frames = Record(2);
  EXPECT_FALSE(Star(9).gameObject().activeSelf());
  EXPECT_NEAR(Pivot(Star(9)).x, 800, 0.01f);  // where it landed
  EXPECT_NEAR(Pivot(Star(9)).y, 600, 0.01f);
  for (int i = 0; i < 10; ++i) {
    auto [shown, hidden] = Flight(frames, i, start);
    // Star 0 was already out when recording began, so its launch time would only be that of the
    // first frame.
    if (i > 0) {
      EXPECT_NEAR(shown, 0.1 * i, 2.5 / 60) << i;
    }
    EXPECT_GT(hidden, 0) << i;
  }
  auto bulk = Bulk(frames, 5000, -1);
  ASSERT_EQ(bulk.size(), 1u);
  // Ten of the 500 travel as pictures, one star each, and the other 490 leave the balance in a
  // single frame.
  EXPECT_EQ(bulk[0].second, 490);
  double lastLaunch = Flight(frames, 9, start).first;
  EXPECT_GE(bulk[0].first - start, lastLaunch + 0.1 - 1e-6);
  EXPECT_LE(bulk[0].first - start, lastLaunch + 0.1 + 1.5 / 60);
  EXPECT_EQ(Balance(), 4500);
}

TEST_F(JackpotTest, TheLabelRisesFadesAndIsPutAwayWhite) {
  Text& label = *jackpot->text;
  RectTransform& place = *label.GetComponent<RectTransform>();
  // A colour other than white, so that the return to white at the end can be told from a label
  // that was never touched.
  label.color = Color{1, 0.8f, 0.2f, 1};
  // The routine runs up to its first wait as it is started, which is why the label can be checked
  // before any step.
  jackpot->StartRoutine(jackpot->BonusText(42, kTouch));
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.text, "+42");
  EXPECT_NEAR(Pivot(place).y, kTouch.y, 0.5f);
  // The rise takes 0.42 s; the extra one and a half frames make sure its last step has run.
  h->RunSeconds(0.42 + 1.5 / 60);
  EXPECT_NEAR(Pivot(place).x, kTouch.x, 0.5f);
  EXPECT_NEAR(Pivot(place).y, kTouch.y - 200, 0.5f);  // up the screen
  // About 0.3 s into the fade the label is half transparent, and its green has moved away from the
  // starting 0.8.
  h->RunSeconds(0.3);
  EXPECT_NEAR(label.color.a, 0.5f, 0.05f);
  EXPECT_LT(label.color.g, 0.8f);
  h->RunSeconds(0.35);
  EXPECT_FALSE(label.gameObject().activeSelf());
  EXPECT_EQ(label.color, Color::White());
}

TEST_F(JackpotTest, BonusPicturesFloatUpFromTheTouchWithAPlusOne) {
  struct Case {
    bool card;
    float dx;
    double phase;
  };
  // Tapped at x 700 while the routines are handed x 300: the expected places below show that the
  // pictures start from the tap, not from the point passed in.
  ASSERT_TRUE(h->Tap({700, 500}));
  // The card sits 200 to the left of the tap, at x 500, and takes 0.7 s per phase instead of 0.6
  // s.
  for (Case c : {Case{false, 0, 0.6}, Case{true, -200, 0.7}}) {
    SCOPED_TRACE(c.card);
    Image& picture = c.card ? *jackpot->bonusCard : *jackpot->bonusItem;
    RectTransform& place = *picture.GetComponent<RectTransform>();
    // Cleared on each pass, so that a line logged earlier cannot satisfy the check for this one.
    h->ClearLog();
    Sprite sprite("art/ui/padlock.svg");
    jackpot->StartRoutine(c.card ? jackpot->BonusCard(sprite, kTouch) : jackpot->BonusItem(sprite, kTouch));
    EXPECT_TRUE(picture.gameObject().activeSelf());
    EXPECT_EQ(picture.sprite, sprite);
    char end[64];
    std::snprintf(end, sizeof end, "[info] END POS = (%.1f, 200.0)", 700.0 + c.dx);
    EXPECT_TRUE(h->HasLog(end)) << end;
    EXPECT_EQ(jackpot->text->text, "+1");
    EXPECT_NEAR(Pivot(place).x, 700 + c.dx, 0.5f);
    EXPECT_NEAR(Pivot(place).y, 500, 0.5f);
    h->RunSeconds(c.phase + 1.5 / 60);
    EXPECT_NEAR(Pivot(place).y, 200, 0.5f);  // 300 up the screen
    EXPECT_GT(picture.color.a, 0.9f);
    // The fade lasts as long as the rise, so half a phase later the opacity is about one half.
    h->RunSeconds(c.phase / 2);
    EXPECT_NEAR(picture.color.a, 0.5f, 0.06f);
    h->RunSeconds(c.phase / 2 + 0.05);
    EXPECT_FALSE(picture.gameObject().activeSelf());
    EXPECT_EQ(picture.color, Color::White());
  }
}

TEST_F(JackpotTest, WithoutAJackpotMainMovesNoStars) {
  // Only Main's handle is emptied. The jackpot object itself stays in the scene, so its pictures
  // and label can still be inspected below.
  main->jackpot.Reset();
  const int before = Balance();
  main->Collect(250, kTouch);
  main->PayStars(100);
  h->RunSeconds(2);
  EXPECT_EQ(Balance(), before);
  for (const auto& star : jackpot->star) EXPECT_FALSE(star->gameObject().activeSelf());
  EXPECT_FALSE(jackpot->text->gameObject().activeSelf());
}

// Half the design size on screen, so a mix-up of design and window pixels would show.
class JackpotSmallWindowTest : public JackpotTest {
 protected:
  // Set in the constructor because SetUp creates the harness with these values.
  JackpotSmallWindowTest() {
    windowWidth = 667;
    windowHeight = 375;
  }
};

TEST_F(JackpotSmallWindowTest, StarsBurstWhereFlightsStartAndLand) {
  ASSERT_TRUE(Wallet::instance());
  ParticleSystem& stars = *Wallet::instance()->starsPS;
  auto burstAt = [&](Vector2 design, const char* what) {
    SCOPED_TRACE(what);
    // The expected place goes from design point to world through the camera, the conversion the
    // bursts have to agree with at this window size.
    Vector3 expected = camera->DesignToWorldPoint(design);
    EXPECT_NEAR(stars.transform().position().x, expected.x, 1e-3f);
    EXPECT_NEAR(stars.transform().position().y, expected.y, 1e-3f);
  };
  Vector2 counter = CollectJackpot::CounterPosition({});

  jackpot->Collect(1, kTouch);
  while (!Star(0).gameObject().activeSelf()) h->Step();
  // Each burst adds 30 particles, so the count tells how many bursts there have been as long as
  // none have died out.
  EXPECT_EQ(stars.particleCount(), 30);
  burstAt(kTouch, "collected star shows up");
  while (Star(0).gameObject().activeSelf()) h->Step();
  // The 30 from the launch are still alive when the star lands, which gives 60. The particle
  // system is moved for each burst, so its position has to be checked before the next one.
  EXPECT_EQ(stars.particleCount(), 60);
  burstAt(counter, "collected star lands");

  // The count must be back at zero, or old particles would hide whether paying bursts at the
  // counter.
  h->RunSeconds(1.5);  // the bursts play out
  ASSERT_EQ(stars.particleCount(), 0);
  ASSERT_TRUE(h->Tap({900, 600}));
  jackpot->PayStars(1);
  EXPECT_EQ(stars.particleCount(), 0);  // paid stars leave the counter quietly
  while (Star(0).gameObject().activeSelf()) h->Step();
  EXPECT_EQ(stars.particleCount(), 30);
  burstAt({900, 600}, "paid star lands");
}

}  // namespace
