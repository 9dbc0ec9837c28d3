#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerTarget.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::UiTest;

namespace {

// Black is also the camera's background in these tests, so a black probe means the image drew
// nothing there.
const Color kRed{1, 0, 0}, kBlack{0, 0, 0}, kGreen{0, 1, 0};

// A veil with a hole is drawn around it only, and only where it can be
// (plain colour, whole, upright); touches still reach all of it.
TEST_F(UiTest, AVeilIsNotDrawnUnderItsHole) {
  MakeCamera(kBlack);
  GameObject& canvas = MakeCanvas();
  Image& veil = MakeImage("Veil", canvas, {0, 0, 1334, 750}, kRed);
  veil.sprite = Sprite("art/white.svg");
  RectTransform& hole = MakeElement("Hole", canvas, {0, 0}, {300, 200}, {400, 300});
  Step();
  const long long whole = graphics->lastCoveredPixels();
  veil.hole = hole;
  Step();
  EXPECT_NEAR(static_cast<double>(whole - graphics->lastCoveredPixels()), 400.0 * 300, 400 * 300 * 0.01);
  for (Vector2 p : {Vector2{299, 350}, Vector2{700, 350}, Vector2{500, 199}, Vector2{500, 500}, Vector2{5, 5}})
    EXPECT_TRUE(NearColor(Pixel(p), kRed)) << p.x << "," << p.y;
  for (Vector2 p : {Vector2{301, 201}, Vector2{500, 350}, Vector2{698, 498}})
    EXPECT_TRUE(NearColor(Pixel(p), kBlack)) << p.x << "," << p.y;
  EXPECT_TRUE(veil.HitTest({500, 350}));
  // A picture of more than one colour is drawn whole.
  WriteAsset("art/two.svg", enginetest::TwoColourSvg(1334, 750));
  veil.sprite = Sprite("art/two.svg");
  veil.color = Color::White();
  Step();
  EXPECT_FALSE(NearColor(Pixel({500, 350}), kBlack));
}

// One image is refilled in different ways, and a probe in the middle of each quadrant tells which
// parts were drawn.
TEST_F(UiTest, FillAmountShowsPartOfTheImage) {
  MakeCamera(kBlack);
  GameObject& canvas = MakeCanvas();
  // A 200 x 200 box at (100, 100); probe points in its four quadrants.
  Image& img = MakeImage("Fill", canvas, {100, 100, 200, 200}, kRed);
  img.sprite = Sprite("art/white.svg");
  const Vector2 topLeft{150, 150}, topRight{250, 150}, bottomLeft{150, 250}, bottomRight{250, 250};
  struct Case {
    const char* what;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    bool tl, tr, bl, br;
  };
  using F = Image::FillMethod;
  // The last four flags are the probes expected to be red. Half from the left covers x 100 to 200,
  // so only the probes at 150 light up. The top fill of 0.4 reaches y 180, past the upper probes
  // at 150. Three quarters clockwise from the bottom sweeps bottom left, top left and top right,
  // leaving bottom right dark.
  const Case cases[] = {
      {"full", F::Horizontal, Image::kOriginLeft, true, 1, true, true, true, true},
      {"left half", F::Horizontal, Image::kOriginLeft, true, 0.5f, true, false, true, false},
      {"right half", F::Horizontal, Image::kOriginRight, true, 0.5f, false, true, false, true},
      {"bottom half", F::Vertical, Image::kOriginBottom, true, 0.5f, false, false, true, true},
      {"top half", F::Vertical, Image::kOriginTop, true, 0.4f, true, true, false, false},
      {"quarter clockwise from the top", F::Radial360, Image::kRadialTop, true, 0.25f, false, true, false, false},
      {"quarter anticlockwise from the top", F::Radial360, Image::kRadialTop, false, 0.25f, true, false, false, false},
      {"three quarters from the bottom", F::Radial360, Image::kRadialBottom, true, 0.75f, true, true, true, false},
      {"empty", F::Radial360, Image::kRadialTop, true, 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    img.fillMethod = c.method;
    img.fillOrigin = c.origin;
    img.fillClockwise = c.clockwise;
    img.fillAmount = c.amount;
    // Draws the new fill; without it the probes would read the previous case's frame.
    Step();
    EXPECT_TRUE(NearColor(Pixel(topLeft), c.tl ? kRed : kBlack));
    EXPECT_TRUE(NearColor(Pixel(topRight), c.tr ? kRed : kBlack));
    EXPECT_TRUE(NearColor(Pixel(bottomLeft), c.bl ? kRed : kBlack));
    EXPECT_TRUE(NearColor(Pixel(bottomRight), c.br ? kRed : kBlack));
  }
}

TEST_F(UiTest, ImagesAreRasterisedForTheirOnScreenSizeAndKeepAspect) {
  MakeCamera(kBlack);
  GameObject& canvas = MakeCanvas();
  // Green with a speck of another green: not one colour all over, so its
  // raster follows the size it is drawn at.
  WriteAsset("art/wide.svg",
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"><rect width=\"200\" "
             "height=\"100\" fill=\"#00ff00\"/><rect width=\"4\" height=\"4\" fill=\"#00f000\"/></svg>");
  Image& img = MakeImage("Wide", canvas, {0, 0, 400, 400}, Color::White());
  img.sprite = Sprite("art/wide.svg");
  img.preserveAspect = true;
  img.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  img.GetComponent<RectTransform>()->anchoredPosition = {300, 300};
  graphics->Resize(2668, 1500);
  Step();
  // 400 x 200 design px on a window at twice the design size.
  EXPECT_GE(img.lastTexture().height, 400);
  EXPECT_LT(img.lastTexture().height, 480);
  EXPECT_TRUE(NearColor(Pixel({600, 600}), kGreen));
  EXPECT_TRUE(NearColor(Pixel({600, 600 - 220}), kBlack));  // above the kept-aspect picture
  img.SetNativeSize();
  EXPECT_EQ(img.GetComponent<RectTransform>()->size(), (Vector2{200, 100}));
}

class ButtonTest : public enginetest::UiInputTest {
 protected:
  Button& MakeButton(const std::string& name, GameObject& canvas, Rect r, int* clicks) {
    Image& img = MakeImage(name, canvas, r, Color::White());
    auto& b = img.gameObject().AddComponent<Button>();
    b.onClick.Add([clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(ButtonTest, TapClicksTheTopmostInteractableButton) {
  GameObject& front = MakeCanvas(5);
  GameObject& back = MakeCanvas(0);
  int under = 0, over = 0, later = 0;
  // The front canvas comes first in the hierarchy but sorts later.
  MakeButton("Over", front, {100, 100, 200, 200}, &over);
  MakeButton("Under", back, {100, 100, 200, 200}, &under);
  MakeButton("Later", back, {400, 100, 200, 200}, &later);
  // Lies wholly inside "Later" and shares its counter, so a tap at (500, 200) is over both.
  Button& sibling = MakeButton("Sibling", back, {450, 150, 100, 100}, &later);
  Step();
  Tap({200, 200});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  // Within a canvas the later sibling is drawn, and so hit, on top.
  Tap({500, 200});
  // One click in total shows that only one of the two got the tap; the next check tells which.
  EXPECT_EQ(later, 1);
  EXPECT_EQ(FindPointerTarget({500, 200}, std::nullopt), &sibling.gameObject());
  // A label on top does not catch the pointer unless asked to.
  RectTransform& label = MakeElement("Label", front, {0, 0}, {100, 100}, {200, 200});
  label.pivot = {0, 0};
  Text& text = label.gameObject().AddComponent<Text>("Hello");
  EXPECT_EQ(FindPointerTarget({200, 200}, std::nullopt)->name, "Over");
  text.raycastTarget = true;
  EXPECT_EQ(FindPointerTarget({200, 200}, std::nullopt), &label.gameObject());
}

TEST_F(ButtonTest, PressedFeedbackAndInteractable) {
  GameObject& canvas = MakeCanvas();
  int clicks = 0;
  Button& b = MakeButton("Play", canvas, {100, 100, 200, 100}, &clicks);
  Image& img = *b.GetComponent<Image>();
  Step();
  ScriptedInput::Press({200, 150});
  Step();
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(img.drawColor(), b.pressedColor);
  // The rectangle includes the transform's scale, so the pressed shrink shows in its width.
  EXPECT_NEAR(img.GetComponent<RectTransform>()->canvasRect().width, 200 * b.pressedScale, 0.01f);
  // Sliding off keeps the press but shows it released; releasing there is no click.
  ScriptedInput::Move({600, 150});
  Step();
  EXPECT_FALSE(b.pressed());
  ScriptedInput::Release({600, 150});
  Step();
  EXPECT_EQ(clicks, 0);
  // The tint must also go back to normal, or a cancelled press would leave the button looking
  // held.
  EXPECT_EQ(img.drawColor(), Color::White());
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  // A disabled button must ignore taps as well as a direct call to Click, so the count stays at 1
  // through both.
  b.interactable = false;
  Step();
  Tap({200, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(img.drawColor(), b.disabledColor);
  b.Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
