/*
 * Checks the helpers that adapt a layout to the screen: size ratios, camera framing, a backdrop as
 * wide as the view, and grid cells. Each case resizes the render surface first, then builds the
 * object inside Wake, because the components read the screen and their fields as they wake. The
 * results are read straight afterwards, without stepping a frame. Each case then destroys its
 * object and steps once, so that nothing of it is left for the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/RenderFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/services/CameraValues.h"
#include "game/services/FitWidth.h"
#include "game/services/GridLayoutResize.h"
#include "game/services/PuzzleCameraFixer.h"
#include "game/services/Ratios.h"

using namespace engine;

namespace {

class ScreenFittingTest : public enginetest::RenderTest {
 protected:
  // Components made inside wake together once their fields are set, as in a scene build.
  void Wake(const std::function<void()>& make) {
    rt->BeginDeferAwake();
    make();
    // The components wake here, after make has filled in their fields; without the deferral they
    // would wake inside AddComponent and see only defaults.
    rt->EndDeferAwake();
  }
};

// ratioX is the width over 1334 and ratioY the height over 750, and the biggest ratio is the
// larger of the two. At 2668x1000 that is 2 and 1.33, so 2. The values are taken in Initialize,
// which therefore follows each resize.
TEST_F(ScreenFittingTest, RatiosCompareTheScreenWithTheLayout) {
  EXPECT_EQ(Ratios::Ratio(), 0);  // nothing carried over from an earlier run
  struct Case {
    int width, height;
    float ratioX, ratioY, biggest;
  };
  for (const Case& c : {Case{1334, 750, 1, 1, 1}, Case{2668, 1000, 2, 4 / 3.0f, 2},
                        Case{1000, 1000, 1000 / 1334.0f, 4 / 3.0f, 4 / 3.0f}, Case{667, 375, 0.5f, 0.5f, 0.5f}}) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    graphics->Resize(c.width, c.height);
    Ratios::Initialize();
    EXPECT_FLOAT_EQ(Ratios::ratioX(), c.ratioX);
    EXPECT_FLOAT_EQ(Ratios::ratioY(), c.ratioY);
    EXPECT_FLOAT_EQ(Ratios::Ratio(), static_cast<float>(c.width) / static_cast<float>(c.height));
    EXPECT_FLOAT_EQ(Ratios::BiggestRatio(), c.biggest);
  }
  EXPECT_EQ((Ratios::MScreen{750, 1334}.ToString()), "[MScreen] Height = 750, Width = 1334");
}

TEST_F(ScreenFittingTest, PuzzleCameraFixerBlendsTheTwoNearestFramings) {
  const CameraValues fourThree{"4:3", 4 / 3.0f, {1, 2, -10}, 5};
  const CameraValues sixteenNine{"16:9", 16 / 9.0f, {0.5f, -1, -10}, 3.5f};
  const CameraValues twoOne{"2:1", 2, {-1, 0, -10}, 3};
  struct Case {
    const char* name;
    int width, height;
    std::vector<CameraValues> framings;
    // Zero on an exact match and also when the screen lies outside the range of the framings: the
    // blend does not extrapolate.
    float f;  // share of the second expected framing
    // The nearest framing and the second nearest.
    CameraValues a, b;
  };
  const Case cases[] = {
      {"4:3 screen", 1000, 750, {fourThree, sixteenNine}, 0, fourThree, sixteenNine},
      {"2:1 screen, held at the nearest", 2000, 1000, {fourThree, sixteenNine}, 0, sixteenNine, fourThree},
      {"16:9 screen, listed second", 1600, 900, {fourThree, sixteenNine}, 0, sixteenNine, fourThree},
      {"3:2 screen between them",
       1500,
       1000,
       {fourThree, sixteenNine},
       (1.5f - 4 / 3.0f) / (16 / 9.0f - 4 / 3.0f),
       fourThree,
       sixteenNine},
      {"1.9 screen, the two nearest of three",
       1900,
       1000,
       {fourThree, sixteenNine, twoOne},
       (1.9f - 2) / (16 / 9.0f - 2),
       twoOne,
       sixteenNine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graphics->Resize(c.width, c.height);
    Camera* cam = nullptr;
    Wake([&] {
      GameObject& g = GameObject::Create("Camera");
      cam = &g.AddComponent<Camera>();
      // The framings are assigned before the deferred wake, which is when the fixer moves the
      // camera.
      g.AddComponent<PuzzleCameraFixer>().cameraValues = c.framings;
    });
    EXPECT_NEAR(cam->orthographicSize, c.a.size + (c.b.size - c.a.size) * c.f, 1e-4f);
    Vector3 expected = c.a.position + (c.b.position - c.a.position) * c.f;
    Vector3 got = cam->transform().localPosition();
    EXPECT_NEAR(got.x, expected.x, 1e-4f);
    EXPECT_NEAR(got.y, expected.y, 1e-4f);
    EXPECT_NEAR(got.z, expected.z, 1e-4f);
    Destroy(&cam->gameObject());
    Step();
  }

  // One framing cannot be blended: the camera is left as it was.
  Camera* cam = nullptr;
  Wake([&] {
    GameObject& g = GameObject::Create("Camera");
    cam = &g.AddComponent<Camera>();
    g.AddComponent<PuzzleCameraFixer>().cameraValues = {fourThree};
  });
  EXPECT_EQ(cam->orthographicSize, 3.75f);
  // The single framing is reported in the log, once.
  EXPECT_EQ(CountLines("PuzzleCameraFixer"), 1);
}

// An orthographic camera shows twice its size in height, and that times the aspect ratio in width.
// At 1000x1000 this is 8 units, so the 2-unit sprite gets a scale of 4 in x. The authored
// proportions 2:3:4 are kept, giving 4, 6 and 8.
TEST_F(ScreenFittingTest, FitWidthFillsTheVisibleWidthKeepingProportions) {
  WriteAsset("art/wide.svg", enginetest::SolidSvg("#00ff00", 200, 100));
  Camera& cam = MakeCamera();
  cam.orthographicSize = 4;
  for (auto [width, height] : {std::pair{1334, 750}, std::pair{1000, 1000}}) {
    SCOPED_TRACE(::testing::Message() << width << "x" << height);
    graphics->Resize(width, height);
    SpriteRenderer* sprite = nullptr;
    Wake([&] {
      GameObject& g = GameObject::Create("Backdrop");
      // Uneven scales show that y and z are multiplied by the same factor as x rather than set to
      // it.
      g.transform().SetLocalScale(Vector3{2, 3, 4});
      sprite = &g.AddComponent<SpriteRenderer>();
      sprite->sprite = Sprite("art/wide.svg");
      g.AddComponent<FitWidth>();
    });
    float visible = 2 * 4.0f * static_cast<float>(width) / static_cast<float>(height);
    float k = visible / 2;  // the sprite is 2 units wide at scale 1
    Vector3 s = sprite->transform().localScale();
    EXPECT_NEAR(s.x, k, 1e-4f);
    EXPECT_NEAR(s.y, 1.5f * k, 1e-4f);
    EXPECT_NEAR(s.z, 2 * k, 1e-4f);
    EXPECT_NEAR(sprite->worldBounds().width, visible, 1e-3f);
    Destroy(&sprite->gameObject());
    Step();
  }
}

// A cell is the width over the columns less one spacing, 600 / 3 - 10 = 190, and its height keeps
// the design cell's ratio, 190 / 2 = 95. When resizing is on, the rectangle grows along the chosen
// axis with the child count: (20 + 95) * 7 / 3 = 268.3 down, or (10 + 190) * 7 / 2 = 700 across.
TEST_F(ScreenFittingTest, GridLayoutResizeFitsCellsToTheWidthAndGrowsToItsChildren) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  struct Case {
    const char* name;
    bool resize, vertical, horizontal;
    Vector2 size;  // the rectangle afterwards
  };
  // 600 wide in 3 columns less 10 of spacing: cells of 190 x 95 for a 2:1 design cell.
  const Case cases[] = {
      {"cells only", false, true, true, {600, 300}},
      {"grows down", true, true, false, {600, (20 + 95) * 7 / 3.0f}},
      {"grows across", true, false, true, {(10 + 190) * 7 / 2.0f, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GridLayoutResize* fit = nullptr;
    Wake([&] {
      GameObject& g = GameObject::Create("Grid", &canvas.transform());
      g.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {600, 300});
      auto& grid = g.AddComponent<GridLayoutGroup>();
      grid.spacing = {10, 20};
      grid.cellSize = {100, 50};  // the design cell
      // The pieces exist before the component wakes, since their number enters the new size.
      for (int i = 0; i < 7; ++i) GameObject::Create("Piece", &g.transform()).AddComponent<RectTransform>();
      fit = &g.AddComponent<GridLayoutResize>();
      fit->cols = 3;
      fit->rows = 2;
      fit->resizeWidthChildren = c.resize;
      fit->vertical = c.vertical;
      fit->horizontal = c.horizontal;
    });
    EXPECT_TRUE(fit->finished);
    EXPECT_FLOAT_EQ(fit->ra, 2);
    EXPECT_FLOAT_EQ(fit->grid->cellSize.x, 190);
    EXPECT_FLOAT_EQ(fit->grid->cellSize.y, 95);
    EXPECT_NEAR(fit->rt->size().x, c.size.x, 1e-3f);
    EXPECT_NEAR(fit->rt->size().y, c.size.y, 1e-3f);
    Destroy(&fit->gameObject());
    Step();
  }
  EXPECT_EQ(CountLines("GridLayoutResize"), 3);
  // Each wake logs the design cell's width, height and ratio, so the line also shows that the
  // ratio was taken before the cell was overwritten.
  EXPECT_EQ(CountLines("100 50 2"), 3);

  // The owner narrows the grid and asks again.
  GridLayoutResize* fit = nullptr;
  // Without spacing the cell is 400 / 4 = 100 wide. After the rectangle shrinks to 200, it is
  // UpdateSize that brings the cell to 50, and the 2:1 ratio taken at wake makes it 25 high.
  Wake([&] {
    GameObject& g = GameObject::Create("Grid", &canvas.transform());
    g.AddComponent<RectTransform>().Place({0, 0}, {0, 0}, {400, 300});
    g.AddComponent<GridLayoutGroup>().cellSize = {80, 40};  // taken as the design cell
    fit = &g.AddComponent<GridLayoutResize>();
    fit->cols = 4;
  });
  EXPECT_FLOAT_EQ(fit->grid->cellSize.x, 100);
  fit->rt->SetSize({200, 300});
  fit->UpdateSize();
  EXPECT_FLOAT_EQ(fit->grid->cellSize.x, 50);
  EXPECT_FLOAT_EQ(fit->grid->cellSize.y, 25);
}

}  // namespace
