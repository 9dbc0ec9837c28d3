// Our software compositor against SDL's blitter: the same frame drawn both
// ways must agree to within rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "../ui/UiFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/software/SoftwareBackend.h"
#include "engine/render/text/TextCache.h"
#include "engine/render/textures/Texture2D.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::UiTest;

namespace {

// The frame as RGBA bytes.
std::vector<uint8_t> Frame(const Graphics& g, int w, int h) {
  std::vector<uint8_t> out;
  out.reserve(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Color c = g.ReadPixel(x, y);
      for (float v : {c.r, c.g, c.b, c.a}) out.push_back(static_cast<uint8_t>(v * 255 + 0.5f));
    }
  return out;
}

class CompositorTest : public UiTest {
 protected:
  // The same scene drawn again by SDL's software renderer.
  void DrawWithSdl() {
    GraphicsOptions options;
    options.headless = true;
    options.backend = DrawingBackend::Sdl;
    ASSERT_TRUE(graphics->Init(options));
  }
  SpriteRenderer& Add(const char* picture, Vector2 at, Color color = Color::White()) {
    GameObject& g = GameObject::Create(picture);
    g.transform().SetPosition(at);
    auto& sr = g.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite(picture);
    sr.color = color;
    return sr;
  }
};

constexpr const char* kRing =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"90\"><ellipse cx=\"60\" cy=\"45\" rx=\"58\" "
    "ry=\"43\" fill=\"#3a8fd8\" stroke=\"#f2c14e\" stroke-width=\"9\"/><circle cx=\"60\" cy=\"45\" r=\"20\" "
    "fill=\"#ffffff\" fill-opacity=\"0.4\"/></svg>";
constexpr const char* kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\"><rect width=\"100\" height=\"100\" "
    "fill=\"#20c040\"/><path d=\"M100 0 L200 50 L100 100 Z\" fill=\"#c02080\"/></svg>";
constexpr const char* kVeil =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1334\" height=\"750\"><rect width=\"1334\" height=\"750\" "
    "fill=\"#102040\" fill-opacity=\"0.35\"/></svg>";

TEST_F(CompositorTest, FrameMatchesSdlBlitterWithinRounding) {
  WriteAsset("art/ring.svg", kRing);
  WriteAsset("art/halves.svg", kHalves);
  WriteAsset("art/veil.svg", kVeil);
  MakeCamera(Color{0.9f, 0.85f, 0.7f});
  Add("art/red.svg", {-5.2f, 2.4f});                              // opaque
  Add("art/ring.svg", {-3.9f, 2.3f});                             // transparent and see-through parts
  Add("art/ring.svg", {-2.6f, 2.3f}, Color{1, 0.5f, 0.2f});       // tinted
  Add("art/ring.svg", {-1.3f, 2.3f}, Color{1, 1, 1, 0.5f});       // half alpha
  Add("art/red.svg", {0.1f, 2.35f}, Color{0.3f, 0.6f, 1, 0.7f});  // opaque, tinted and faded
  Add("art/blue.svg", {1.25f, 2.4f}, Color{0.5f, 0.5f, 0.5f});    // opaque, tinted
  Add("art/ring.svg", {-6.9f, 0.2f});                             // cut by the left edge
  Add("art/ring.svg", {6.8f, -0.3f});                             // cut by the right edge
  Add("art/ring.svg", {0.5f, 3.9f});                              // cut by the top edge
  Add("art/ring.svg", {-2.f, -3.95f});                            // cut by the bottom edge
  Add("art/ring.svg", {-2.6f, 0.f}).flipX = true;                 // mirrored
  Add("art/ring.svg", {-1.2f, 0.f}).flipY = true;
  SpriteRenderer& part = Add("art/halves.svg", {2.6f, 0.f});  // sub-rectangle of a sheet
  part.sprite = Sprite("art/halves.svg", Rect{100, 0, 100, 100});
  SpriteRenderer& partFlipped = Add("art/halves.svg", {3.8f, 0.f}, Color{0.8f, 1, 0.6f, 0.8f});
  partFlipped.sprite = Sprite("art/halves.svg", Rect{100, 0, 100, 100});
  partFlipped.flipX = true;
  Add("art/veil.svg", {0, 0});  // a full-screen tint over the world
  WriteAsset("art/shade.svg", enginetest::SolidSvg("#f0a000", 50, 50));
  Add("art/shade.svg", {4.5f, -2.5f}, Color{1, 1, 1, 0.45f})
      .transform()
      .SetLocalScale({3.3f, 1.7f, 1});  // one colour, stretched

  // UI over it: a masked panel sliding out of its mask, and text.
  GameObject& canvas = MakeCanvas();
  RectTransform& window = MakeElement("Window", canvas, {0, 0}, {700, 420}, {300, 200});
  window.gameObject().AddComponent<RectMask2D>();
  Image& inside = MakeImage("Inside", window.gameObject(), {-60, 40, 240, 180}, Color::White());
  inside.sprite = Sprite("art/ring.svg");
  MakeImage("Box", canvas, {1000, 450, 200, 120}, Color{0.2f, 0.7f, 0.3f, 0.6f});
  RectTransform& label = MakeElement("Label", canvas, {0, 0}, {300, 600}, {400, 90});
  Text& text = label.gameObject().AddComponent<Text>("Sunvale 123");
  text.fontSize = 60;
  text.color = Color{0.9f, 0.2f, 0.4f, 0.9f};

  // Let exact-size rasters settle before comparing.
  Step(10);
  const int w = 1334, h = 750;
  // Every drawing is ours: the clear, the plain box (untextured triangles)
  // and the rest.
  ASSERT_EQ(graphics->lastComposited(), 20);
  std::vector<uint8_t> ours = Frame(*graphics, w, h);
  DrawWithSdl();
  Step(10);
  EXPECT_EQ(graphics->lastComposited(), 0);
  std::vector<uint8_t> theirs = Frame(*graphics, w, h);

  // Colours within rounding. SDL's blitter lets the alpha of an opaque frame
  // slip a little at soft edges; ours keeps it opaque.
  int worst = 0, off = 0, firstX = -1, firstY = -1, seeThrough = 0;
  for (size_t i = 0; i < ours.size(); ++i) {
    if (i % 4 == 3) {
      seeThrough += ours[i] != 255;
      continue;
    }
    const int d = std::abs(ours[i] - theirs[i]);
    if (d > 3 && firstX < 0) {
      firstX = static_cast<int>(i / 4 % w);
      firstY = static_cast<int>(i / 4 / w);
    }
    worst = std::max(worst, d);
    off += d > 3;
  }
  EXPECT_LE(worst, 3) << off << " channels differ by more, the first at (" << firstX << ", " << firstY << ")";
  EXPECT_EQ(seeThrough, 0);
  // The frame is not a blank one: the pictures are there.
  EXPECT_NE(ours[(135 * w + 147) * 4], ours[(5 * w + 5) * 4]);
}

TEST_F(CompositorTest, PixelsUploadedAgainAreDrawnNew) {
  MakeCamera();
  auto texture = std::make_unique<Texture2D>(100, 100);
  std::vector<Color> red(100 * 100, Color{1, 0, 0});
  texture->SetPixels(red);
  texture->Apply();
  GameObject& g = GameObject::Create("Painted");
  g.AddComponent<SpriteRenderer>().sprite = texture->ToSprite();
  Step(1);
  EXPECT_GE(graphics->lastComposited(), 1);
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(667, 375), Color{1, 0, 0}));
  std::vector<Color> blue(100 * 100, Color{0, 0, 1, 0.5f});
  texture->SetPixels(blue);
  texture->Apply();
  Step(1);
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(667, 375), Color{0, 0, 0.5f}));
}

TEST_F(CompositorTest, CopiesGoWithTheirTextures) {
  MakeCamera();
  Add("art/red.svg", {0, 0});
  Step(1);
  auto* software = dynamic_cast<SoftwareBackend*>(graphics->backend());
  ASSERT_NE(software, nullptr);
  EXPECT_GT(software->pictures().keptCount(), 0u);
  graphics->textures().Clear();
  graphics->text().Clear();
  EXPECT_EQ(software->pictures().keptCount(), 0u);
}

}  // namespace
