/*
 * Checks the menu scene together with the sliding options bar: which of the bar's buttons show,
 * how the heroes hop when tapped, and what the screen looks like with the bar closed and open.
 * Each test loads the bar first and the menu after it, then works through taps and single frames.
 */
#include <filesystem>

#include "MenusFixture.h"
#include "engine/render/Graphics.h"

using namespace engine;

namespace {

class MenuPlaceholderTest : public menustest::MenusTest {
 protected:
  // The bar outlives the scene change, so the reference taken before the menu loads stays valid.
  // EXPECT is used because gtest's ASSERT macros need a function that returns void.
  Desplegable& LoadMenu() {
    Desplegable& bar = LoadBar();
    EXPECT_TRUE(h->LoadScene("Menu")) << h->lastError();
    h->Step();
    return bar;
  }
};

TEST_F(MenuPlaceholderTest, PutsTheBarInOptionsModeAndNamesItsChoices) {
  Desplegable& bar = LoadMenu();
  EXPECT_TRUE(bar.optionsButton->activeInHierarchy());
  EXPECT_FALSE(bar.backButton->activeInHierarchy());
  EXPECT_TRUE(bar.backgroundBar->gameObject().activeInHierarchy());
  for (const char* name : {"Orrin", "Hollis", "Lila", "Stickers", "OptionsButton"})
    EXPECT_NE(GameObject::Find(name), nullptr) << name;
}

TEST_F(MenuPlaceholderTest, HeroesHopWhenTheyOrTheirDinosaurAreTapped) {
  LoadMenu();
  // Each pair names the hero who should move and the object that is tapped, so two of the three
  // hops are triggered through the dinosaur.
  for (auto [hero, tapped] :
       {std::pair{"Orrin", "Orrin"}, std::pair{"Lila", "Nutmeg"}, std::pair{"Hollis", "Pumble"}}) {
    SCOPED_TRACE(tapped);
    Transform& t = GameObject::Find(hero)->transform();
    float ground = t.position().y;
    ASSERT_TRUE(h->Tap(tapped)) << h->lastError();
    float highest = t.position().y;
    // Sixty frames cover the whole hop. The peak is tracked along the way because the hero is down
    // again by the end.
    for (int frame = 0; frame < 60; ++frame) {
      h->Step();
      highest = std::max(highest, t.position().y);
    }
    EXPECT_GT(highest, ground + 0.2f);
    EXPECT_FLOAT_EQ(t.position().y, ground);  // back on its feet
  }
}

TEST_F(MenuPlaceholderTest, ScreenshotWithTheBarOpenShowsTheBarBesideTheOptionsButton) {
  Desplegable& bar = LoadMenu();
  Graphics* graphics = Graphics::Current();
  ASSERT_NE(graphics, nullptr);
  const std::string closedShot = h->dataDir() + "/menu_closed.png";
  const std::string openShot = h->dataDir() + "/menu_open.png";
  ASSERT_TRUE(h->Screenshot(closedShot)) << h->lastError();
  // Between the open sound button and the bar's round right end: bar or sky.
  Color closed = graphics->ReadPixel(430, 80);
  // The closed colour has to be sampled before this tap, since the same pixel is read again once
  // the bar covers it.
  ASSERT_TRUE(h->Tap("OptionsButton")) << h->lastError();
  FinishSlide(bar);
  ASSERT_TRUE(h->Screenshot(openShot)) << h->lastError();
  Color open = graphics->ReadPixel(430, 80);
  EXPECT_TRUE(std::filesystem::exists(openShot));
  // The bar is cream, the sky behind it blue.
  EXPECT_LT(closed.r, closed.b);
  EXPECT_GT(open.r, 0.9f);
  EXPECT_GT(open.g, 0.85f);
  EXPECT_GT(open.r, open.b);
}

}  // namespace
