/*
 * Draws sprites into a 1334 x 750 output and checks the pixels that come back, along with the hit
 * tests, draw calls and textures behind them. A typical test makes a camera, adds sprites through
 * MakeSprite, changes their fields and calls Step. Pixel, lastTexture and the draw counts describe
 * a frame already drawn, so they are read after Step. The hit test on a rotated sprite needs
 * neither a camera nor a Step.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/textures/TextureCache.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::RenderTest;

namespace {

// The new object stays in the scene after the return; callers reach it through the component, as
// in sr.transform() or gone.gameObject().
SpriteRenderer& MakeSprite(const std::string& name, const std::string& picture, Vector2 at = {}) {
  GameObject& g = GameObject::Create(name);
  g.transform().SetPosition(at);
  auto& sr = g.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  return sr;
}

// Half of 1334 x 750, where the world origin lands. One world unit is 100 px, and screen y grows
// downwards, so world up means a smaller y.
const Vector2 kCentre{667, 375};
const Color kRed{1, 0, 0}, kBlue{0, 0, 1};

// Both sprites sit at the origin, so the centre pixel shows whichever was drawn last. The same
// pair serves every case, so each case sets all four sorting fields.
TEST_F(RenderTest, SpritesDrawBySortingLayerThenOrderThenCreation) {
  MakeCamera();
  SpriteRenderer& red = MakeSprite("Red", "art/red.svg");
  SpriteRenderer& blue = MakeSprite("Blue", "art/blue.svg");
  struct Case {
    const char* what;
    SortingLayer redLayer, blueLayer;
    int redOrder, blueOrder;
    Color top;
  };
  // In the last row "Clouds" is named for the first time and still lands above "UI", so blue with
  // order 0 covers red with order 50.
  const Case cases[] = {
      {"same layer and order: the newer on top", "Default", "Default", 0, 0, kBlue},
      {"higher order on top", "Default", "Default", 5, 0, kRed},
      {"later layer beats order", "Foreground", "Default", -5, 100, kRed},
      {"Background under Default", "Default", "Background", 0, 0, kRed},
      {"a new layer comes after the fixed ones", "UI", "Clouds", 50, 0, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    red.sortingLayer = c.redLayer;
    blue.sortingLayer = c.blueLayer;
    red.sortingOrder = c.redOrder;
    blue.sortingOrder = c.blueOrder;
    Step();
    EXPECT_TRUE(NearColor(Pixel(kCentre), c.top));
    // Pointer hits agree with what is drawn on top.
    EXPECT_EQ(red.hitOrder() > blue.hitOrder(), c.top == kRed);
  }
}

TEST_F(RenderTest, SpriteSizeTintFlipAndCulling) {
  MakeCamera(Color::Black());
  // 100 x 100 design px = 1 world unit, drawn at (2, 0): 200 px right of centre.
  SpriteRenderer& sr = MakeSprite("S", "art/white.svg", {2, 0});
  // Half-transparent red over black gives 0.5 * 1 + 0.5 * 0 = 0.5 in the red channel.
  sr.color = Color(1, 0, 0, 0.5f);
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 200, kCentre.y}), {0.5f, 0, 0}));
  // The sprite reaches 50 px each way from x = 867, so 45 px out is still inside and 55 px out is
  // background.
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 200 + 45, kCentre.y - 45}), {0.5f, 0, 0}));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 200 + 55, kCentre.y}), Color::Black()));
  EXPECT_TRUE(NearColor(Pixel(kCentre), Color::Black()));
  // A left-edge pivot, mirrored, extends to the left of the position.
  sr.sprite.pivot = {0, 0.5f};
  // Unflipped, a left-edge pivot would cover x = 867 to 967. Mirrored it covers 767 to 867, so 817
  // is white and 917 is black.
  sr.flipX = true;
  sr.color = Color::White();
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 150, kCentre.y}), Color::White()));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 250, kCentre.y}), Color::Black()));
  // Far off screen nothing is sent to the renderer.
  int onScreen = graphics->lastDrawCalls();
  // 50 units is 5000 px to the right, far past the edge at 667 px from the centre. The count drops
  // by exactly one, the sprite's own draw.
  sr.transform().SetPosition({50, 0});
  Step();
  EXPECT_EQ(graphics->lastDrawCalls(), onScreen - 1);
}

TEST_F(RenderTest, SvgIsRasterisedAtTheSizeItIsDrawn) {
  MakeCamera();
  WriteAsset("art/two.svg", enginetest::TwoColourSvg());
  SpriteRenderer& sr = MakeSprite("S", "art/two.svg");
  Step();
  // The raster may be somewhat taller than the 100 px drawn, because heights are rounded up to
  // steps (see BucketHeight below), hence a range and not an exact value.
  const int natural = sr.lastTexture().height;
  EXPECT_GE(natural, 100);
  EXPECT_LT(natural, 120);
  // Twice as big on screen: a sharper raster, not a stretched one.
  sr.transform().SetLocalScale(2);
  Step();
  EXPECT_GE(sr.lastTexture().height, 200);
  EXPECT_LT(sr.lastTexture().height, 240);
  // A window twice the design size needs twice the pixels again.
  graphics->Resize(2668, 1500);
  Step();
  // 100 px, times 2 for the scale, times 2 for the window.
  EXPECT_GE(sr.lastTexture().height, 400);
  // Small changes of scale reuse what is there.
  size_t textures = graphics->textures().textureCount();
  // At 200 px a unit these scales need 380, 390, 410 and 300 px. Even 410, just above the 400
  // drawn before, must not add a texture.
  for (float s : {1.9f, 1.95f, 2.05f, 1.5f}) {
    sr.transform().SetLocalScale(s);
    Step();
  }
  EXPECT_EQ(graphics->textures().textureCount(), textures);
  // A height that is already a step maps to itself, so rounding twice does not make it grow.
  EXPECT_EQ(TextureCache::BucketHeight(100), 108);
  EXPECT_EQ(TextureCache::BucketHeight(108), 108);
}

TEST_F(RenderTest, TexturesNotDrawnForAWhileAreReleased) {
  MakeCamera(Color::Black());
  MakeSprite("Kept", "art/red.svg");
  SpriteRenderer& gone = MakeSprite("Gone", "art/blue.svg", {3, 0});
  Step();
  EXPECT_EQ(graphics->textures().textureCount(), 2u);
  gone.gameObject().SetActive(false);
  // The extra 240 frames leave room for the release to come some time after the limit is reached.
  // "Kept" is drawn throughout, so its texture must survive the same wait.
  Step(static_cast<int>(TextureCache::kUnusedFrames) + 240);
  EXPECT_EQ(graphics->textures().TexturesOf("art/red.svg").size(), 1u);
  EXPECT_TRUE(graphics->textures().TexturesOf("art/blue.svg").empty());
  EXPECT_TRUE(NearColor(Pixel(kCentre), kRed));
  // The component still names its picture, so drawing it again brings back the texture that was
  // released.
  gone.gameObject().SetActive(true);
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 300, kCentre.y}), kBlue));
}

TEST_F(RenderTest, MissingPictureDrawsAStandInAndIsLoggedOnce) {
  MakeCamera(Color::Black());
  SpriteRenderer& a = MakeSprite("A", "art/nowhere.svg");
  MakeSprite("B", "art/nowhere.svg", {3, 0});
  WriteAsset("art/broken.png", "not a png");
  MakeSprite("C", "art/broken.png", {-3, 0});
  // Two sprites share the missing picture and three frames are drawn, yet one line is expected:
  // logging is once per picture, not per sprite or frame.
  Step(3);
  EXPECT_EQ(CountLines("Asset: cannot load picture 'art/nowhere.svg'"), 1);
  EXPECT_EQ(CountLines("Asset: cannot load picture 'art/broken.png'"), 1);
  EXPECT_TRUE(a.lastTexture().standIn);
  // The checker is magenta and white inside a dark border, 100 design px wide.
  bool magenta = false, white = false;
  for (int dx = -40; dx <= 40; dx += 4) {
    Color c = Pixel({kCentre.x + dx, kCentre.y + 10});
    magenta |= NearColor(c, {1, 0, 1}, 0.1f);
    white |= NearColor(c, {1, 1, 1}, 0.1f);
  }
  EXPECT_TRUE(magenta);
  EXPECT_TRUE(white);
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 300 + 30, kCentre.y}), {1, 0, 1}, 0.1f) ||
              NearColor(Pixel({kCentre.x + 300 + 30, kCentre.y}), {1, 1, 1}, 0.1f));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 150, kCentre.y}), Color::Black()));
}

// The software rasteriser overflows on big textured triangles; big pictures
// must still land where they belong, upright or turned.
TEST_F(RenderTest, LargePicturesDrawCorrectlyOnTheSoftwareRenderer) {
  MakeCamera(Color::Black());
  WriteAsset("art/halves.svg",
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1334\" height=\"750\"><rect width=\"667\" "
             "height=\"750\" fill=\"#ff0000\"/><rect x=\"667\" width=\"667\" height=\"750\" fill=\"#0000ff\"/></svg>");
  SpriteRenderer& sr = MakeSprite("Halves", "art/halves.svg");
  // 1334 x 750 becomes about 1601 x 900, which overhangs the output on all sides, so every sampled
  // point is covered at each angle.
  sr.transform().SetLocalScale(1.2f);
  // 179 degrees swaps the halves as 180 does but leaves the edges slanted. The row sampled passes
  // through the centre, so the colours still meet at x = 667.
  for (float angle : {0.0f, 180.0f, 179.0f}) {
    SCOPED_TRACE(::testing::Message() << angle << " degrees");
    sr.transform().SetRotation(angle);
    Step();
    bool turned = angle > 90;
    for (float x : {150.0f, 400.0f, 600.0f}) {
      EXPECT_TRUE(NearColor(Pixel({x, 375}), turned ? kBlue : kRed));
      EXPECT_TRUE(NearColor(Pixel({1334 - x, 375}), turned ? kRed : kBlue));
    }
  }
}

TEST_F(RenderTest, RotatedScaledSpriteIsHitOnItsOwnRectangle) {
  // 200 x 100 px: 2 x 1 units, turned a quarter: 1 wide, 2 tall in the world.
  WriteAsset("art/bar.svg", enginetest::SolidSvg("#00ff00", 200, 100));
  SpriteRenderer& sr = MakeSprite("Bar", "art/bar.svg", {1, 1});
  EXPECT_FALSE(sr.hitEnabled());  // world touches go to colliders unless asked
  sr.raycastTarget = true;
  sr.transform().SetRotation(90);
  sr.transform().SetLocalScale(Vector3{1.5f, 1, 1});
  struct Case {
    Vector2 point;
    bool hit;
  };
  // The scale stretches the bar's own long side to 3 units before the turn, so it covers x 0.5 to
  // 1.5 and y -0.5 to 2.5. The point (2.2, 1) would hit the bar only if it were not turned.
  for (const Case& c : {Case{{1, 1}, true}, Case{{1, 2.4f}, true}, Case{{1, -0.4f}, true}, Case{{1, 2.6f}, false},
                        Case{{1.45f, 1}, true}, Case{{1.6f, 1}, false}, Case{{2.2f, 1}, false}}) {
    SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(sr.HitTest(c.point), c.hit);
  }
  Rect bounds = sr.worldBounds();
  EXPECT_NEAR(bounds.width, 1, 1e-4f);
  EXPECT_NEAR(bounds.height, 3, 1e-4f);
  sr.raycastTarget = false;
  EXPECT_FALSE(sr.hitEnabled());
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheLastFrame) {
  MakeCamera(Color(0, 1, 0));
  MakeSprite("Red", "art/red.svg");
  Step();
  // The process id keeps test runs at the same time from writing to one file.
  std::string path = (std::filesystem::temp_directory_path() / ("shot-" + std::to_string(getpid()) + ".png")).string();
  ASSERT_TRUE(graphics->SaveScreenshot(path));
  SDL_Surface* shot = IMG_Load(path.c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 1334);
  EXPECT_EQ(shot->h, 750);
  auto at = [&](int x, int y) {
    Uint8 r, g, b, a;
    // A loaded PNG can have another pixel layout, such as 3 bytes a pixel; the uint32_t indexing
    // below needs 4.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
    // pitch is in bytes, so dividing by 4 gives the row's length in pixels.
    SDL_GetRGBA(static_cast<uint32_t*>(rgba->pixels)[y * rgba->pitch / 4 + x], rgba->format, &r, &g, &b, &a);
    SDL_FreeSurface(rgba);
    return Color(r / 255.0f, g / 255.0f, b / 255.0f);
  };
  EXPECT_TRUE(NearColor(at(667, 375), kRed));
  EXPECT_TRUE(NearColor(at(10, 10), {0, 1, 0}));
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
  EXPECT_FALSE(graphics->SaveScreenshot("/nonexistent-dir/shot.png"));
}

}  // namespace

TEST_F(RenderTest, TheClearIsLeftOutWhereAnOpaqueBackgroundCoversTheWholeOutput) {
  MakeCamera(Color{0, 0, 1, 1});
  WriteAsset("art/screen.svg", enginetest::TwoColourSvg(1334, 750));
  SpriteRenderer& back = MakeSprite("Back", "art/screen.svg");
  const long long screen = 1334LL * 750;
  struct Case {
    const char* what;
    Vector2 at;
    float alpha;
    bool cleared;
  } cases[] = {{"covering, opaque", {0, 0}, 1, false},
               {"covering, faded", {0, 0}, 0.5f, true},
               {"off by a few pixels", {0.05f, 0}, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    back.transform().SetLocalPosition({c.at.x, c.at.y});
    back.color = Color{1, 1, 1, c.alpha};
    Step(5);
    // The clear counts as a draw call of its own: 2 is the clear and the picture, 1 the picture
    // alone.
    EXPECT_EQ(graphics->lastDrawCalls(), c.cleared ? 2 : 1);
    // The shifted picture loses a strip of 5 x 750 = 3750 pixels, well within the tolerance of
    // about 10,000.
    EXPECT_NEAR(static_cast<double>(graphics->lastCoveredPixels()), static_cast<double>(screen) * (c.cleared ? 2 : 1),
                static_cast<double>(screen) * 0.01);
    // Where the picture does not reach, the clear's colour.
    if (c.at.x > 0) {
      // 0.05 units is 5 px, so the column x = 1 is left uncovered.
      EXPECT_TRUE(NearColor(Pixel({1, 375}), Color{0, 0, 1, 1}));
    }
  }
  // The picture's own pixels where it covers.
  back.transform().SetLocalPosition({0, 0});
  back.color = Color::White();
  Step(5);
  EXPECT_TRUE(NearColor(Pixel({5, 5}), Color::Rgb(0x20a0f0)));
}
