#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/render/textures/Texture2D.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::UiTest;

namespace {

const Vector2 kCentre{667, 375};
const Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f};

SpriteRenderer& MakeSprite(const std::string& picture, Vector2 at, int layer = 0) {
  GameObject& g = GameObject::Create(picture);
  g.transform().SetPosition(at);
  g.layer = layer;
  auto& sr = g.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  return sr;
}

// A camera at (10, 0) seeing one unit up and down into a 200 x 100 texture.
Camera& MakePhotoCamera(RenderTexture& target, Color background) {
  GameObject& g = GameObject::Create("Photo Camera");
  g.transform().SetPosition({10, 0});
  auto& cam = g.AddComponent<Camera>();
  cam.orthographicSize = 0.5f;
  cam.backgroundColor = background;
  cam.targetTexture = &target;
  return cam;
}

// What the target camera saw is in its texture (and read back), while the
// screen shows the main camera's view.
TEST_F(UiTest, CamerasWithATargetDrawIntoItAndItReadsBack) {
  MakeCamera(kGrey);
  RenderTexture rt(200, 100);
  Camera& photo = MakePhotoCamera(rt, kGreen);
  MakeSprite("art/red.svg", {10, 0});  // 1 unit = the texture's height
  MakeSprite("art/blue.svg", {0, 0});
  EXPECT_EQ(Camera::main()->gameObject().name, "Main Camera");
  EXPECT_FLOAT_EQ(photo.aspect(), 2);
  EXPECT_FLOAT_EQ(photo.pixelsPerUnit(), 100);
  Step();
  EXPECT_TRUE(NearColor(Pixel(kCentre), kBlue));
  auto shot = rt.ToTexture2D();
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width(), 200);
  EXPECT_TRUE(NearColor(shot->GetPixel(100, 50), kRed));
  EXPECT_TRUE(NearColor(shot->GetPixel(140, 90), kRed));
  EXPECT_TRUE(NearColor(shot->GetPixel(20, 50), kGreen));
  EXPECT_NEAR(shot->GetPixel(20, 50).a, 1, 0.01f);
  // A block into a place of another texture; blocks outside are refused.
  Texture2D part(10, 10);
  EXPECT_TRUE(rt.ReadPixels(part, 190, 0, 5, 5, 5, 5));
  EXPECT_TRUE(NearColor(part.GetPixel(7, 7), kGreen));
  EXPECT_NEAR(part.GetPixel(2, 2).a, 0, 0.01f);
  logLines.clear();
  EXPECT_FALSE(rt.ReadPixels(part, 196, 0, 5, 5));
  EXPECT_FALSE(rt.ReadPixels(part, 0, 0, 5, 5, 6, 6));
  EXPECT_EQ(CountLines("refused"), 2);
  // The camera moved: the next frame shows it.
  photo.transform().SetPosition({10.75f, 0});
  Step();
  shot = rt.ToTexture2D();
  EXPECT_TRUE(NearColor(shot->GetPixel(20, 50), kRed));
  EXPECT_TRUE(NearColor(shot->GetPixel(100, 50), kGreen));
}

// The texture is a picture: a UI image and a sprite show it, and Render()
// refreshes it on demand.
TEST_F(UiTest, RenderTexturesShowInImagesAndSprites) {
  MakeCamera(kGrey);
  RenderTexture rt(200, 100);
  Camera& photo = MakePhotoCamera(rt, kGreen);
  SpriteRenderer& subject = MakeSprite("art/red.svg", {10, 0});
  GameObject& canvas = MakeCanvas();
  Image& image = MakeImage("Photo", canvas, {0, 0, 200, 100}, Color::White());
  image.sprite = rt.ToSprite();
  SpriteRenderer& board = MakeSprite(rt.pictureName(), {-3, 0});  // 200 x 100 px
  Step();
  EXPECT_TRUE(NearColor(Pixel({100, 50}), kRed));
  EXPECT_TRUE(NearColor(Pixel({10, 50}), kGreen));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 300, kCentre.y}), kRed));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 390, kCentre.y}), kGreen));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 410, kCentre.y}), kGrey));
  // Switched off, the camera leaves its picture as it was until told.
  photo.SetEnabled(false);
  subject.sprite = Sprite("art/blue.svg");
  Step();
  EXPECT_TRUE(NearColor(Pixel({100, 50}), kRed));
  photo.Render();
  Step();
  EXPECT_TRUE(NearColor(Pixel({100, 50}), kBlue));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 300, kCentre.y}), kBlue));
  (void)board;
}

// Layers: the effects camera draws layer 8 only, the main camera all others.
TEST_F(UiTest, CullingMasksSplitLayersBetweenCameras) {
  Camera& main = MakeCamera(kGrey);
  main.cullingMask = ~(1u << 8);
  RenderTexture rt(200, 100);
  Camera& effects = MakePhotoCamera(rt, Color::Clear());
  effects.cullingMask = 1u << 8;
  effects.transform().SetPosition({0, 0});
  MakeSprite("art/blue.svg", {-0.5f, 0});
  MakeSprite("art/red.svg", {0.5f, 0}, 8);
  Step();
  EXPECT_TRUE(NearColor(Pixel({kCentre.x - 50, kCentre.y}), kBlue));
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 50, kCentre.y}), kGrey));
  auto shot = rt.ToTexture2D();
  EXPECT_TRUE(NearColor(shot->GetPixel(150, 50), kRed));
  EXPECT_NEAR(shot->GetPixel(50, 50).a, 0, 0.01f);  // clear where nothing of layer 8 is
  // Without a tag, the main camera is never one with a target.
  main.gameObject().tag = "Untagged";
  EXPECT_EQ(Camera::main(), &main);
  Destroy(main.gameObject());
  Step();
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
