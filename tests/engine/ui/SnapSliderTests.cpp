#include <gtest/gtest.h>

#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SnapSlider.h"

using namespace engine;

namespace {

// The eye test's slider: a track 500 px long from x = 400 (y 400 to 440) with
// five sizes, 1 to 5, and an 80 px knob.
void BuildEyeTest(Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& track = GameObject::Create("Track", &canvas.transform());
  track.AddComponent<RectTransform>().Place({0, 0}, {400, 400}, {500, 40});
  track.AddComponent<Image>().color = Color::Rgb(0xc8d6e5);
  GameObject& knob = GameObject::Create("Knob", &track.transform());
  knob.AddComponent<RectTransform>().sizeDelta = {80, 80};
  knob.AddComponent<Image>().color = Color::Rgb(0xff7f50);
  auto& slider = track.AddComponent<SnapSlider>();
  slider.handle = knob.GetComponent<RectTransform>();
  slider.minValue = 1;
  slider.maxValue = 5;
}

class SnapSliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    SceneRegistry::Instance().Register("EyeTest", BuildEyeTest);
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(o);
    ASSERT_TRUE(h->LoadScene("EyeTest"));
    h->Step();
    slider = GameObject::Find("Track")->GetComponent<SnapSlider>();
    slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    slider->onReleased.Add([this](float v) { releases.push_back(v); });
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }
  float KnobX() { return GameObject::Find("Knob")->GetComponent<RectTransform>()->canvasCenter().x; }

  std::unique_ptr<TestHarness> h;
  SnapSlider* slider = nullptr;
  std::vector<float> changes, releases;
};

TEST_F(SnapSliderTest, TheHandleFollowsTheFingerAndGlidesToTheNearestPoint) {
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_NEAR(KnobX(), 400, 0.01f);
  // Dragged from its middle to 0.6 of the way: sizes 2 and 3 pass, 3 is kept.
  ASSERT_TRUE(h->Press({400, 420}));
  ASSERT_TRUE(h->Move({550, 420}));
  EXPECT_TRUE(slider->dragging());
  EXPECT_NEAR(slider->handlePosition(), 0.3f, 1e-4f);
  EXPECT_NEAR(KnobX(), 550, 0.01f);
  ASSERT_TRUE(h->Move({700, 420}));
  ASSERT_TRUE(h->Release({700, 420}));
  EXPECT_FALSE(slider->dragging());
  EXPECT_EQ(changes, (std::vector<float>{2, 3}));
  EXPECT_EQ(releases, std::vector<float>{3});
  h->RunSeconds(0.2);
  EXPECT_FLOAT_EQ(slider->handlePosition(), 0.5f);
  EXPECT_NEAR(KnobX(), 650, 0.01f);
  EXPECT_EQ(slider->step(), 2);

  // Taken off its middle, it keeps where it was held: no jump.
  ASSERT_TRUE(h->Press({670, 430}));
  ASSERT_TRUE(h->Move({720, 430}));
  EXPECT_NEAR(KnobX(), 700, 0.01f);
  ASSERT_TRUE(h->Release({720, 430}));
  h->RunSeconds(0.2);
  EXPECT_FLOAT_EQ(slider->value(), 3);  // 0.6 of the way: back to its point

  // Pressed on the track, it comes under the finger; past the end it stops.
  changes.clear();
  ASSERT_TRUE(h->Press({880, 420}));
  EXPECT_NEAR(KnobX(), 880, 0.01f);
  ASSERT_TRUE(h->Move({1100, 420}));
  EXPECT_FLOAT_EQ(slider->handlePosition(), 1);
  ASSERT_TRUE(h->Release({1100, 420}));
  EXPECT_EQ(changes, std::vector<float>{5});
  EXPECT_EQ(releases, (std::vector<float>{3, 3, 5}));

  // Not interactable: deaf to the finger.
  slider->interactable = false;
  ASSERT_TRUE(h->Drag({900, 420}, {400, 420}, 0.2));
  EXPECT_FLOAT_EQ(slider->value(), 5);
  EXPECT_EQ(releases.size(), 3u);
}

TEST_F(SnapSliderTest, ValuesSetInCodeSnapAndTheAxisAndStepsAreHonoured) {
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_FLOAT_EQ(slider->handlePosition(), 0.5f);
  slider->SetValue(-7);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetStep(3);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  EXPECT_EQ(changes, (std::vector<float>{3, 1, 4}));

  // Without snap points the value follows the handle.
  slider->steps = 0;
  ASSERT_TRUE(h->Drag({400, 420}, {530, 420}, 0.1));
  h->RunSeconds(0.2);
  EXPECT_NEAR(slider->value(), 1 + 4 * 0.26f, 1e-3f);

  // Vertical runs from the bottom up.
  auto& track = *GameObject::Find("Track")->GetComponent<RectTransform>();
  track.sizeDelta = {40, 500};  // x 400 to 440, y 400 to 900
  slider->axis = SnapSlider::Axis::Vertical;
  slider->steps = 5;
  slider->SetValue(2);
  EXPECT_NEAR(GameObject::Find("Knob")->GetComponent<RectTransform>()->canvasCenter().y, 900 - 125, 0.01f);
  ASSERT_TRUE(h->Drag({420, 775}, {420, 420}, 0.2));
  EXPECT_FLOAT_EQ(slider->value(), 5);
}

}  // namespace
