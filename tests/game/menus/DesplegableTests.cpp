#include <cmath>
#include <limits>
#include <vector>

#include "MenusFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/services/ManagerSound.h"

using namespace engine;

namespace {

using menustest::MenusTest;

class DesplegableTest : public MenusTest {
 protected:
  static float BarX(const Desplegable& bar) { return bar.backgroundBar->anchoredPosition.x; }
  // The language label and both button pictures share one tint.
  static Color Tint(const Desplegable& bar) {
    Color c = bar.languageButtonImage->color;
    EXPECT_EQ(bar.soundButtonimage->color, c);
    EXPECT_EQ(bar.languageText->color, c);
    return c;
  }
};

TEST_F(DesplegableTest, StartsClosedWithTheButtonsHiddenOnTheBar) {
  Desplegable& bar = LoadBar();
  EXPECT_EQ(Object(bar).scene().name(), SceneManager::PersistentScene().name());
  EXPECT_FLOAT_EQ(bar.xPos, bar.backgroundBarOpened->anchoredPosition.x);
  EXPECT_FALSE(bar.backgroundBarOpened->GetComponent<Image>()->enabled());
  EXPECT_EQ(Tint(bar), Color::Clear());
  EXPECT_FLOAT_EQ(BarX(bar), 0);
  EXPECT_FALSE(bar.opened || bar.moving);
  // Attached to the bar without moving on screen: on its sockets (bar.svg's
  // 140 and 280 px from its left edge), level with its middle.
  Rect barRect = bar.backgroundBar->canvasRect();
  for (auto [image, socket] : {std::pair{bar.languageButtonImage, 140.0f}, std::pair{bar.soundButtonimage, 280.0f}}) {
    EXPECT_EQ(image->transform().parent(), &bar.backgroundBar->transform());
    Vector2 centre = image->GetComponent<RectTransform>()->canvasCenter();
    EXPECT_NEAR(centre.x, barRect.x + socket, 0.01f);
    EXPECT_NEAR(centre.y, barRect.center().y, 0.01f);
  }
  EXPECT_EQ(bar.languageText->text, "EN");  // the scene's text until the first language change
}

TEST_F(DesplegableTest, SetModeShowsTheObjectsOfEachModeAndIgnoresUnknownValues) {
  struct Case {
    int before, mode;
    bool bar, back, options;
  };
  const Case cases[] = {
      {Desplegable::INVISIBLE, Desplegable::OPTIONS, true, false, true},
      {Desplegable::OPTIONS, Desplegable::BACK, false, true, false},
      {Desplegable::BACK, Desplegable::INVISIBLE, false, false, false},
      {Desplegable::OPTIONS, Desplegable::INVISIBLE, false, false, false},
      {Desplegable::BACK, 3, false, true, false},
      {Desplegable::OPTIONS, -1, true, false, true},
  };
  Desplegable& bar = LoadBar();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " then " << c.mode);
    bar.SetMode(c.before);
    bar.SetMode(c.mode);
    EXPECT_EQ(bar.backgroundBar->gameObject().activeSelf(), c.bar);
    EXPECT_EQ(bar.backButton->activeSelf(), c.back);
    EXPECT_EQ(bar.optionsButton->activeSelf(), c.options);
    // The bar carries its buttons.
    EXPECT_EQ(Active(bar.soundButtonimage->gameObject()), c.bar);
  }
}

TEST_F(DesplegableTest, OptionsTapSlidesTheBarOpenAndFadesTheButtonsInTogether) {
  Desplegable& bar = LoadBar();
  bar.SetMode(Desplegable::OPTIONS);
  ASSERT_GT(bar.xPos, 100);
  ASSERT_TRUE(h->Tap("OptionsButton")) << h->lastError();
  ASSERT_TRUE(bar.moving);
  float lastX = -1;
  int frames = 0;
  while (bar.moving && frames++ < 600) {
    // Opening, the fade follows the slide: both are clamp(t / desplegableTime).
    float progress = BarX(bar) / bar.xPos;
    EXPECT_GE(BarX(bar), lastX);
    EXPECT_NEAR(Tint(bar).a, progress, 1e-4f);
    EXPECT_NEAR(Tint(bar).r, progress, 1e-4f);
    EXPECT_LT(progress, 1);
    lastX = BarX(bar);
    h->Step();
  }
  EXPECT_TRUE(bar.opened);
  EXPECT_FLOAT_EQ(BarX(bar), bar.xPos);
  EXPECT_EQ(Tint(bar), Color::White());
  // About desplegableTime of frames, give or take the frame the tap landed in.
  EXPECT_NEAR(frames, bar.desplegableTime * 60, 2);
  // The open buttons are on screen, right of the options button, and tappable.
  Vector2 sound = bar.soundButtonimage->GetComponent<RectTransform>()->canvasCenter();
  Rect options = bar.optionsButton->GetComponent<RectTransform>()->canvasRect();
  EXPECT_GT(sound.x, options.xMax());
  EXPECT_LT(sound.x, 1334);
}

TEST_F(DesplegableTest, OptionsWhileSlidingIsIgnored) {
  Desplegable& bar = LoadBar();
  bar.SetMode(Desplegable::OPTIONS);
  bar.CallbackOptions();
  h->Step(3);
  float x = BarX(bar);
  size_t routines = h->runtime().routineCount();
  bar.CallbackOptions();
  EXPECT_EQ(h->runtime().routineCount(), routines);
  h->Step();
  EXPECT_GT(BarX(bar), x);  // still opening, not turned back
  FinishSlide(bar);
  EXPECT_TRUE(bar.opened);  // flipped once
  EXPECT_FLOAT_EQ(BarX(bar), bar.xPos);
}

TEST_F(DesplegableTest, ZeroSlideTimeOpensInOneStep) {
  // The shipped scene with its slide time set to 0, as scene data may have it.
  SceneBuilder shipped = *SceneRegistry::Instance().Find("Desplegable");
  SceneRegistry::Instance().Register(
      "InstantBar", SceneBuilder{[shipped](Scene& s) {
                                   shipped.build(s);
                                   s.Find("Desplegable")->GetComponent<Desplegable>()->desplegableTime = 0;
                                 },
                                 shipped.assets});
  Desplegable& bar = LoadBar("InstantBar");
  EXPECT_EQ(bar.desplegableTime, std::numeric_limits<float>::denorm_min());
  bar.SetMode(Desplegable::OPTIONS);
  bar.CallbackOptions();
  EXPECT_TRUE(bar.moving);
  h->Step();
  EXPECT_FALSE(bar.moving);
  EXPECT_TRUE(bar.opened);
  EXPECT_FLOAT_EQ(BarX(bar), bar.xPos);
  EXPECT_EQ(Tint(bar), Color::White());
  bar.CallbackOptions();
  h->Step();
  EXPECT_FALSE(bar.opened);
  EXPECT_FLOAT_EQ(BarX(bar), 0);
  EXPECT_EQ(Tint(bar), Color::Clear());
}

TEST_F(DesplegableTest, ClosingHidesTheButtonsByHalfTheSlide) {
  Desplegable& bar = LoadBar();
  bar.SetMode(Desplegable::OPTIONS);
  bar.CallbackOptions();
  FinishSlide(bar);
  ASSERT_TRUE(bar.opened);

  bar.CallbackOptions();
  double started = Time::timeAsDouble;
  bool sawHalfway = false;
  while (bar.moving) {
    float progress = 1 - BarX(bar) / bar.xPos;
    // k = 2: the buttons fade twice as fast as the bar moves.
    EXPECT_NEAR(Tint(bar).a, std::max(0.0f, 1 - 2 * progress), 1e-4f);
    // From the first frame past the half (at the half itself rounding decides).
    if (Time::timeAsDouble - started > bar.desplegableTime / 2 + 0.5 / 60) {
      EXPECT_EQ(Tint(bar), Color::Clear()) << "at " << Time::timeAsDouble - started << " s";
      sawHalfway = true;
    }
    h->Step();
  }
  EXPECT_TRUE(sawHalfway);
  EXPECT_FALSE(bar.opened);
  EXPECT_FLOAT_EQ(BarX(bar), 0);
  EXPECT_EQ(Tint(bar), Color::Clear());
}

TEST_F(DesplegableTest, SoundButtonTogglesTheMusicAndSwapsItsPicture) {
  Desplegable& bar = LoadBar();
  bar.SetMode(Desplegable::OPTIONS);
  bar.CallbackOptions();
  FinishSlide(bar);
  const bool mutedBefore = ManagerSound::MUTED();
  for (int tap = 1; tap <= 2; ++tap) {
    ASSERT_TRUE(h->Tap("SoundButton")) << h->lastError();
    bool muted = ManagerSound::MUTED();
    EXPECT_EQ(muted, tap % 2 == 1 ? !mutedBefore : mutedBefore);
    EXPECT_EQ(bar.soundButtonimage->sprite, muted ? bar.musicOffSprite : bar.musicOnSprite);
  }
  EXPECT_NE(bar.musicOnSprite, bar.musicOffSprite);
}

TEST_F(DesplegableTest, BackAndLanguageRaiseTheirEventsForTheRunThatListens) {
  Desplegable& bar = LoadBar();
  bar.CallbackBack();  // nobody listens yet: nothing happens
  bar.CallbackLanguage();
  int back = 0, language = 0;
  Desplegable::ClickBack().Add([&back] { ++back; });
  Desplegable::ClickLanguage().Add([&language] { ++language; });

  bar.SetMode(Desplegable::BACK);
  ASSERT_TRUE(h->Tap("BackButton")) << h->lastError();
  EXPECT_EQ(back, 1);
  EXPECT_EQ(language, 0);

  bar.SetMode(Desplegable::OPTIONS);
  bar.CallbackOptions();
  FinishSlide(bar);
  ASSERT_TRUE(h->Tap("LanguageButton")) << h->lastError();
  EXPECT_EQ(language, 1);
  EXPECT_EQ(back, 1);

  // The listeners belong to this run: the next one starts with none.
  h.reset();
  h = std::make_unique<TestHarness>();
  EXPECT_TRUE(Desplegable::ClickBack().Empty());
  EXPECT_TRUE(Desplegable::ClickLanguage().Empty());
}

}  // namespace
