#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/textures/Texture2D.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::RenderTest;

namespace {

const Vector2 kCentre{667, 375};
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

bool Same(Color a, Color b) { return a.R8() == b.R8() && a.G8() == b.G8() && a.B8() == b.B8() && a.A8() == b.A8(); }

TEST_F(RenderTest, TextureBlocksCountFromTheBottomLeft) {
  Texture2D t(4, 3);
  EXPECT_TRUE(Same(t.GetPixel(2, 1), Color::Clear()));
  ASSERT_TRUE(t.SetPixel(0, 0, kRed));
  ASSERT_TRUE(t.SetPixels(2, 1, 2, 2, {kGreen, kGreen, kBlue, kBlue}));
  std::vector<Color> all = t.GetPixels();
  ASSERT_EQ(all.size(), 12u);
  EXPECT_TRUE(Same(all[0], kRed));            // (0, 0)
  EXPECT_TRUE(Same(all[2 + 1 * 4], kGreen));  // (2, 1)
  EXPECT_TRUE(Same(all[3 + 2 * 4], kBlue));   // (3, 2): top-right
  EXPECT_TRUE(Same(all[0 + 2 * 4], Color::Clear()));
  // The bottom row is the last row of the picture's own (top-down) pixels.
  const auto* bottom = static_cast<const uint8_t*>(t.surface()->pixels) + 2 * t.surface()->pitch;
  EXPECT_EQ(bottom[0], 255);
  EXPECT_EQ(bottom[3], 255);
  std::vector<Color> block = t.GetPixels(2, 1, 2, 2);
  ASSERT_EQ(block.size(), 4u);
  EXPECT_TRUE(Same(block[1], kGreen));
  EXPECT_TRUE(Same(block[2], kBlue));
  // Channels keep 8 bits.
  t.SetPixel(1, 1, {0.2f, 0.4f, 0.6f, 0.8f});
  EXPECT_TRUE(Same(t.GetPixel(1, 1), {51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 204 / 255.0f}));
}

// Blocks must lie wholly inside: touching the far edges is fine, one pixel
// over (or a block of nothing) is refused and changes nothing.
TEST_F(RenderTest, TextureBlocksOutsideTheTextureAreRefused) {
  Texture2D t(8, 6);
  struct Case {
    int x, y, w, h;
    bool ok;
  };
  const Case cases[] = {
      {0, 0, 8, 6, true},    {7, 5, 1, 1, true},   {6, 0, 2, 6, true},   {7, 0, 2, 1, false},
      {0, 5, 1, 2, false},   {-1, 0, 1, 1, false}, {0, -1, 2, 2, false}, {8, 0, 1, 1, false},
      {20, 20, 2, 2, false}, {0, 0, 0, 1, false},  {0, 0, 3, -1, false}, {2147483647, 0, 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                 std::to_string(c.h));
    logLines.clear();
    size_t n = c.w > 0 && c.h > 0 ? static_cast<size_t>(c.w) * static_cast<size_t>(c.h) : 0;
    std::vector<Color> red(std::min<size_t>(n, 64), kRed);
    EXPECT_EQ(t.SetPixels(c.x, c.y, c.w, c.h, red), c.ok);
    EXPECT_EQ(t.GetPixels(c.x, c.y, c.w, c.h).size(), c.ok ? n : 0u);
    EXPECT_EQ(CountLines("refused"), c.ok ? 0 : 2);
    if (c.ok) t.SetPixels(c.x, c.y, c.w, c.h, std::vector<Color>(n, Color::Clear()));
  }
  // Nothing refused was written, even the part that was inside.
  for (const Color& c : t.GetPixels()) EXPECT_TRUE(Same(c, Color::Clear()));
  EXPECT_FALSE(t.SetPixel(8, 0, kRed));
  EXPECT_TRUE(Same(t.GetPixel(-1, 2), Color::Clear()));
  // A block of the wrong number of colours is refused too.
  logLines.clear();
  EXPECT_FALSE(t.SetPixels(0, 0, 2, 2, {kRed, kRed, kRed}));
  EXPECT_EQ(CountLines("refused"), 1);
  EXPECT_TRUE(Same(t.GetPixel(0, 0), Color::Clear()));
}

// A texture is drawn by its picture name; Apply shows later changes.
TEST_F(RenderTest, AppliedTexturesDrawAsSprites) {
  MakeCamera(Color::Black());
  auto t = std::make_unique<Texture2D>(4, 4);
  std::vector<Color> pixels(16);
  for (int i = 0; i < 16; ++i) pixels[static_cast<size_t>(i)] = (i % 4) < 2 ? kRed : kBlue;  // left red
  t->SetPixels(pixels);
  t->Apply();
  EXPECT_TRUE(Pictures::NaturalSize(t->pictureName()) == Vector2(4, 4));
  auto& sr = GameObject::Create("Photo").AddComponent<SpriteRenderer>();
  sr.sprite = t->ToSprite({0.5f, 0.5f}, 2);  // 2 px a unit: 2 units across
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 50, kCentre.y}), kRed));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 50, kCentre.y}), kBlue));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 110, kCentre.y}), Color::Black()));
  // Written but not applied: the old pixels stay on screen.
  t->SetPixels(std::vector<Color>(16, kGreen));
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 50, kCentre.y}), kRed));
  t->Apply();
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 50, kCentre.y}), kGreen));
  // Once the texture is gone its name shows the pixels last applied.
  t.reset();
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 50, kCentre.y}), kGreen));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 50, kCentre.y}), kGreen));
}

// Copies of pictures: a whole SVG at its natural size, a sprite's part (its
// rectangle counted from the top), and blocks of another texture.
TEST_F(RenderTest, TexturesCopyPicturesSpritePartsAndOtherTextures) {
  WriteAsset("art/halves.svg",
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
             "<rect width=\"40\" height=\"10\" fill=\"#ff0000\"/>"
             "<rect y=\"10\" width=\"40\" height=\"10\" fill=\"#0000ff\"/></svg>");
  auto whole = Texture2D::FromPicture("art/halves.svg");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->width(), 40);
  EXPECT_EQ(whole->height(), 20);
  EXPECT_TRUE(NearColor(whole->GetPixel(5, 15), kRed));  // top half
  EXPECT_TRUE(NearColor(whole->GetPixel(5, 4), kBlue));

  auto top = Texture2D::FromSprite(Sprite("art/halves.svg", Rect{10.7f, 0, 20.9f, 10.2f}));
  ASSERT_TRUE(top);
  EXPECT_EQ(top->width(), 20);
  EXPECT_EQ(top->height(), 10);
  for (const Color& c : top->GetPixels()) ASSERT_TRUE(NearColor(c, kRed));

  Texture2D into(10, 10);
  EXPECT_TRUE(into.CopyFrom(*whole, 0, 0, 10, 5, 0, 5));             // blue rows to the top
  EXPECT_TRUE(into.CopyFrom("art/halves.svg", 0, 10, 10, 5, 0, 0));  // red rows to the bottom
  EXPECT_TRUE(NearColor(into.GetPixel(3, 8), kBlue));
  EXPECT_TRUE(NearColor(into.GetPixel(3, 1), kRed));
  logLines.clear();
  EXPECT_FALSE(into.CopyFrom(*whole, 35, 0, 10, 5));       // past the source's edge
  EXPECT_FALSE(into.CopyFrom(*whole, 0, 0, 10, 5, 5, 0));  // past the destination's
  EXPECT_FALSE(into.CopyFrom("art/halves.svg", 0, 16, 10, 5));
  EXPECT_EQ(CountLines("refused"), 3);
  EXPECT_TRUE(NearColor(into.GetPixel(3, 8), kBlue));
  EXPECT_EQ(Texture2D::FromPicture("art/missing.svg"), nullptr);
}

TEST_F(RenderTest, TexturesEncodeAndSavePngs) {
  Texture2D t(3, 2);
  t.SetPixels({kRed, kGreen, kBlue, Color::Clear(), Color(1, 1, 1, 0.5f), Color::Black()});
  std::vector<uint8_t> png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  SDL_Surface* back = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
  ASSERT_NE(back, nullptr);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(back);
  ASSERT_EQ(rgba->w, 3);
  ASSERT_EQ(rgba->h, 2);
  // The file's first row is the texture's top row.
  const auto* top = static_cast<const uint8_t*>(rgba->pixels);
  EXPECT_EQ(top[3], 0);    // (0, 1): clear
  EXPECT_EQ(top[7], 128);  // (1, 1): half-transparent white
  const auto* bottom = top + rgba->pitch;
  EXPECT_EQ(bottom[0], 255);   // (0, 0): red
  EXPECT_EQ(bottom[10], 255);  // (2, 0): blue
  SDL_FreeSurface(rgba);

  auto path = std::filesystem::temp_directory_path() / ("sunvale-texture-" + std::to_string(getpid()) + ".png");
  ASSERT_TRUE(t.SaveToPNG(path.string()));
  EXPECT_EQ(std::filesystem::file_size(path), png.size());
  std::filesystem::remove(path);
  logLines.clear();
  EXPECT_FALSE(t.SaveToPNG("/nonexistent-folder/photo.png"));
  EXPECT_EQ(CountLines("cannot save PNG"), 1);
}

}  // namespace
