#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::UiInputTest;

namespace {

const Color kGrey{0.5f, 0.5f, 0.5f}, kRed{1, 0, 0}, kBlue{0, 0, 1}, kGreen{0, 1, 0};

// A 200 x 200 window at (100, 100) shaped by a green disc, with two children
// reaching well past it: a red picture on the left, a plain blue box on the
// right. Neither covers the disc's bottom 50 px.
class MaskTest : public UiInputTest {
 protected:
  void SetUp() override {
    UiInputTest::SetUp();
    WriteAsset("art/disc.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#00ff00\"/></svg>");
    MakeCamera(kGrey);
    GameObject& canvas = MakeCanvas();
    window = &MakeImage("Window", canvas, {100, 100, 200, 200}, Color::White());
    window->sprite = Sprite("art/disc.svg");
    mask = &window->gameObject().AddComponent<Mask>();
    Image& picture = MakeImage("Picture", window->gameObject(), {-50, -50, 150, 200}, Color::White());
    picture.sprite = Sprite("art/red.svg");
    MakeImage("Box", window->gameObject(), {100, -50, 150, 200}, kBlue);
  }
  Image* window = nullptr;
  Mask* mask = nullptr;
};

// Drawn by our own code and by SDL's passes alike: the children follow the
// disc's round edge, not its square picture, and the disc itself shows only
// when asked to.
TEST_F(MaskTest, ChildrenShowOnlyInsideThePicturesShape) {
  struct Probe {
    const char* where;
    Vector2 at;
    Color hidden, shown;  // without and with the mask graphic
  };
  const Probe probes[] = {
      {"picture inside the disc", {170, 200}, kRed, kRed},
      {"plain box inside the disc", {230, 200}, kBlue, kBlue},
      {"box near the disc's edge", {290, 200}, kBlue, kBlue},
      {"square corner outside the disc", {112, 112}, kGrey, kGrey},
      {"box outside the window", {330, 120}, kGrey, kGrey},
      {"disc under no child", {200, 280}, kGrey, kGreen},
  };
  for (DrawingBackend backend : {DrawingBackend::Software, DrawingBackend::Sdl}) {
    UseBackend(backend);
    for (bool showGraphic : {false, true}) {
      mask->showMaskGraphic = showGraphic;
      Step();
      for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.where) + (showGraphic ? ", graphic shown" : ", graphic hidden") + ", backend " +
                     std::to_string(static_cast<int>(backend)));
        EXPECT_TRUE(NearColor(Pixel(p.at), showGraphic ? p.shown : p.hidden));
      }
    }
  }
  EXPECT_EQ(CountLines("left out"), 0);
  // Switched off, it masks nothing.
  mask->SetEnabled(false);
  Step();
  EXPECT_TRUE(NearColor(Pixel({112, 112}), kRed));
  EXPECT_TRUE(NearColor(Pixel({330, 120}), kBlue));
}

// A filled Image masks with its filled part, and touches outside the shape
// do not reach the children.
TEST_F(MaskTest, FillAndTouchesFollowTheShape) {
  int clicks = 0;
  GameObject& box = *GameObject::Find("Box");
  box.AddComponent<Button>().onClick.Add([&clicks] { ++clicks; });
  window->raycastTarget = false;
  window->fillAmount = 0.25f;  // the left quarter, up to x 150
  Step();
  EXPECT_TRUE(NearColor(Pixel({140, 200}), kRed));
  EXPECT_TRUE(NearColor(Pixel({170, 200}), kGrey));
  window->fillAmount = 1;
  struct Touch {
    const char* where;
    Vector2 at;
    bool reaches;
  };
  const Touch touches[] = {
      {"inside the disc", {260, 200}, true},
      {"square corner outside the disc", {288, 112}, false},
      {"outside the window", {330, 200}, false},
  };
  for (const Touch& t : touches) {
    SCOPED_TRACE(t.where);
    const int before = clicks;
    Tap(t.at);
    EXPECT_EQ(clicks - before, t.reaches ? 1 : 0);
  }
  mask->SetEnabled(false);
  Tap({288, 112});
  EXPECT_EQ(clicks, 2);
}

TEST_F(MaskTest, AMaskWithoutAnImageMasksNothingAndSaysSo) {
  GameObject& bare = GameObject::Create("Bare", window->transform().parent());
  bare.AddComponent<RectTransform>().Place({0, 0}, {500, 100}, {100, 100});
  bare.AddComponent<Mask>();
  MakeImage("Inside", bare, {-20, 0, 140, 100}, kBlue);
  Step(3);
  EXPECT_TRUE(NearColor(Pixel({490, 150}), kBlue));
  EXPECT_EQ(CountLines("Mask on 'Bare' has no Image to take its shape from"), 1);
}

}  // namespace
