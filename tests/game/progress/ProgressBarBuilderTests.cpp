#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/Desplegable.h"
#include "game/progress/ProgressBarBuilder.h"
#include "game/scenes/MainObject.h"
#include "game/scenes/RegisterScenes.h"

using namespace engine;

namespace {

const Color kSky = Color::Rgb(0x86D4F5);
const Color kFillGreen = Color::Rgb(0x6CC644);

// The bar as the builder makes it, in a scene of its own behind the game's
// frame (Main and the top bar, in back-button mode as in a game).
class ProgressBarBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    game::RegisterScenes();
    SceneRegistry::Instance().Register("HubStart", [](Scene& s) { scenes::BuildMainObject(s); });
    SceneRegistry::Instance().Register("BarGame", [](Scene& s) {
      GameObject& cam = s.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<Camera>().backgroundColor = kSky;
      Lumora::ProgressBarBuilder::Add(s);
    });
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    ASSERT_TRUE(h->LoadScene("HubStart"));
    ASSERT_TRUE(h->LoadScene("BarGame")) << h->lastError();
    ASSERT_NE(Desplegable::Instance(), nullptr);
    Desplegable::Instance()->SetMode(Desplegable::BACK);
    h->Step(2);
    bar = GameObject::Find(Lumora::ProgressBarBuilder::kObjectName)->GetComponent<ProgressBar>();
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  float Shown() const { return bar->contentMask->transform().localScale().x; }
  // The fill's middle line at `fraction` of its length, on screen.
  Color FillAt(float fraction) const {
    const Vector3 left = bar->contentMask->transform().position();
    const float length = 4.76f * bar->transform().localScale().x;
    Vector2 p = Camera::main()->WorldToDesignPoint({left.x + fraction * length, left.y, 0});
    return Graphics::Current()->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f;
  }
  void Shot(const std::string& name) {
    if (const char* folder = std::getenv("SUNVALE_SHOTS")) {
      ASSERT_TRUE(h->Screenshot(std::string(folder) + "/" + name));
    }
  }

  std::unique_ptr<TestHarness> h;
  ProgressBar* bar = nullptr;
};

TEST_F(ProgressBarBuilderTest, StartsEmptyUnderTheBackButton) {
  GameObject* back = Desplegable::Instance()->backButton.get();
  ASSERT_NE(back, nullptr);
  const Vector2 button = back->GetComponent<RectTransform>()->localToCanvas().Apply({0, 0});
  const Vector2 badge = Camera::main()->WorldToDesignPoint(bar->transform().position());
  EXPECT_NEAR(badge.x, button.x, 0.5f);
  EXPECT_GT(badge.y, button.y + 60 + 30);  // below the button, clear of it
  EXPECT_EQ(Shown(), 0);
  EXPECT_FALSE(bar->barParticles->emissionEnabled);
  EXPECT_FALSE(Near(FillAt(0.5f), kFillGreen));
  Shot("progress_bar_empty.png");
}

// The fill grows without a jump from where it is to the amount, revealing
// the green fill up to there (the fill itself is never stretched), with
// sparkles exactly while it moves.
TEST_F(ProgressBarBuilderTest, SetAmountFillsSmoothlyWithSparklesAtTheEdge) {
  std::vector<float> shown;
  bool sparkled = false;
  bar->SetAmount(0.6f);
  for (int i = 0; i < 40; ++i) {
    h->Step();
    shown.push_back(Shown());
    if (bar->routineRunning) {
      EXPECT_TRUE(bar->barParticles->emissionEnabled);
      sparkled = sparkled || bar->barParticles->particleCount() > 0;
    }
  }
  ASSERT_FALSE(shown.empty());
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GE(shown[i], shown[i - 1]);
    EXPECT_LE(shown[i] - shown[i - 1], 0.6f / (0.42f * 60) + 1e-3f);  // one frame's share, no jump
  }
  EXPECT_FLOAT_EQ(shown.back(), 0.6f);
  EXPECT_TRUE(sparkled);
  EXPECT_FALSE(bar->barParticles->emissionEnabled);
  EXPECT_TRUE(Near(FillAt(0.3f), kFillGreen));
  EXPECT_FALSE(Near(FillAt(0.8f), kFillGreen));
  bar->SetAmount(1);
  h->Step(12);
  Shot("progress_bar_filling.png");  // a screenshot draws a frame of its own
  h->RunSeconds(0.5);
  EXPECT_TRUE(Near(FillAt(0.97f), kFillGreen));
  Shot("progress_bar_full.png");
}

}  // namespace
