// What the texture cache holds on to: how many rasters one picture may
// hold, whatever sizes it is drawn at, pictures of one colour, and what goes
// when a scene goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/textures/TextureCache.h"

using namespace engine;
using enginetest::RenderTest;
using enginetest::TwoColourSvg;

namespace {

TEST_F(RenderTest, RastersOfOnePictureStayWithinTheLimit) {
  TextureCache& cache = graphics->textures();
  std::vector<float> tiny, growing, steady;
  for (int i = 0; i < 12; ++i) tiny.push_back(i % 2 ? 2.0f : 1.0f);  // stars of two sizes, drawn in turn
  for (float h = 10; h < 3000; h *= 1.25f) growing.push_back(h);
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < TextureCache::kSteadyDraws; ++k) steady.push_back(40.0f + 30.0f * static_cast<float>(i));
  struct Case {
    const char* what;
    std::vector<float> heights;
    bool oneFrame;  // every size drawn in the same frame
  } cases[] = {{"tiny", tiny, false},
               {"growing", growing, false},
               {"steady sizes", steady, false},
               {"many sizes at once", growing, true}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "art/p" + std::to_string(n++) + ".svg";
    WriteAsset(name, TwoColourSvg(100, 100));
    for (float h : c.heights) {
      const PictureTexture t = cache.Get(name, {h, h});
      ASSERT_NE(t.texture, nullptr);
      // Past the limit a new size still gets a raster covering it, unless
      // every raster is drawn this frame.
      if (!c.oneFrame) {
        EXPECT_GE(t.height + 0.5f, h);
      }
      EXPECT_LE(cache.TexturesOf(name).size(), TextureCache::kMaxRastersPerPicture);
      if (!c.oneFrame) Step();
    }
  }
}

TEST_F(RenderTest, APictureDrawnAtOneSizeKeepsOneRasterOfItAndDropsTheOthers) {
  TextureCache& cache = graphics->textures();
  // The design's aspect at a tablet's height: the rasteriser rounds the
  // height of 1600 to 1601, which still counts as exact.
  WriteAsset("art/wide.svg", TwoColourSvg(1334, 750));
  for (int i = 0; i < 20; ++i) {
    ASSERT_NE(cache.Get("art/wide.svg", {1800, 1012}).texture, nullptr);
    Step();
  }
  for (int i = 0; i < 20; ++i) {
    const PictureTexture t = cache.Get("art/wide.svg", {2845.9f, 1600});
    ASSERT_NE(t.texture, nullptr);
    EXPECT_GE(t.height, 1600);
    Step();
  }
  // The first size is not drawn any more: its raster goes.
  for (int i = 0; i < static_cast<int>(TextureCache::kSupersededFrames) * 2; ++i) {
    ASSERT_NE(cache.Get("art/wide.svg", {2845.9f, 1600}).texture, nullptr);
    Step();
  }
  const std::vector<PictureTexture> kept = cache.TexturesOf("art/wide.svg");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(TextureCache::IsExact(kept.front(), 1600));
}

TEST_F(RenderTest, APreloadDrawnAtAnotherSizeGivesWayToTheRasterDrawn) {
  TextureCache& cache = graphics->textures();
  WriteAsset("art/guess.svg", TwoColourSvg(400, 400));
  ASSERT_GE(cache.Preload(Pictures::Get("art/guess.svg")).height, 400);
  for (int i = 0; i < static_cast<int>(TextureCache::kSupersededFrames) * 3; ++i) {
    ASSERT_NE(cache.Get("art/guess.svg", {100, 100}).texture, nullptr);
    Step();
  }
  const std::vector<PictureTexture> kept = cache.TexturesOf("art/guess.svg");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_LT(kept.front().height, 200);
}

TEST_F(RenderTest, APictureOfOneColourKeepsOneTinyRasterAndDrawsTheSame) {
  MakeCamera(Color::Black());
  TextureCache& cache = graphics->textures();
  for (float h : {10.0f, 300.0f, 1500.0f}) {
    const PictureTexture t = cache.Get("art/red.svg", {h, h});
    ASSERT_NE(t.texture, nullptr);
    EXPECT_TRUE(t.uniform);
    EXPECT_EQ(t.height, TextureCache::kUniformSide);
    Step();
  }
  EXPECT_EQ(cache.TexturesOf("art/red.svg").size(), 1u);
  // A picture with two colours is rasterised at the size it is drawn.
  WriteAsset("art/two.svg", TwoColourSvg(100, 100));
  const PictureTexture two = cache.Get("art/two.svg", {300, 300});
  EXPECT_FALSE(two.uniform);
  EXPECT_GE(two.height, 300);
}

TEST_F(RenderTest, WhenTheSceneGoesWhatItAloneDrewGoesAtOnceButPreloadsStay) {
  TextureCache& cache = graphics->textures();
  SceneRegistry::Instance().Register("TextureCacheNext", [](Scene&) {});
  SceneRegistry::Instance().Register("TextureCacheLast", [](Scene&) {});
  WriteAsset("art/next.svg", TwoColourSvg(100, 100));
  WriteAsset("art/left.svg", TwoColourSvg(100, 100));
  auto frames = [&](int n, bool drawLeft) {
    for (int i = 0; i < n; ++i) {
      ASSERT_NE(cache.Get("art/next.svg", {100, 100}).texture, nullptr);  // drawn all along
      if (drawLeft) {
        ASSERT_NE(cache.Get("art/left.svg", {100, 100}).texture, nullptr);
      }
      Step();
    }
  };
  frames(10, true);
  // Not drawn for a while, but the scene is the same: kept.
  frames(100, false);
  EXPECT_FALSE(cache.TexturesOf("art/left.svg").empty());
  const uint64_t sweeps = cache.sceneSweeps();

  // Preloaded for the coming scene, which does not draw it at first.
  WriteAsset("art/later.svg", TwoColourSvg(100, 100));
  ASSERT_NE(cache.Preload(Pictures::Get("art/later.svg")).texture, nullptr);
  SceneManager::LoadScene("TextureCacheNext");
  frames(2, false);
  ASSERT_EQ(SceneManager::GetActiveScene().name(), "TextureCacheNext");
  EXPECT_TRUE(cache.TexturesOf("art/left.svg").empty());
  EXPECT_FALSE(cache.TexturesOf("art/next.svg").empty());
  EXPECT_FALSE(cache.TexturesOf("art/later.svg").empty());
  EXPECT_EQ(cache.sceneSweeps(), sweeps + 1);
  // Once per change, not every frame after it.
  frames(100, false);
  EXPECT_EQ(cache.sceneSweeps(), sweeps + 1);
  EXPECT_FALSE(cache.TexturesOf("art/later.svg").empty());

  // A preload keeps its raster through one change only.
  SceneManager::LoadScene("TextureCacheLast");
  frames(2, false);
  EXPECT_TRUE(cache.TexturesOf("art/later.svg").empty());
  EXPECT_FALSE(cache.TexturesOf("art/next.svg").empty());
  EXPECT_EQ(cache.sceneSweeps(), sweeps + 2);
}

}  // namespace

namespace {

// The first frame of a scene learns what it draws before drawing it: every
// picture it needs is rasterised in one batch, a large one in bands, and the
// frame draws them as if each had been made when reached.
TEST_F(RenderTest, AScenesFirstFrameMakesThePicturesItDrawsTogether) {
  WriteAsset("art/backdrop.svg", TwoColourSvg(1334, 750));
  WriteAsset("art/first.svg", TwoColourSvg(100, 100));
  WriteAsset("art/second.svg", TwoColourSvg(120, 80));
  SceneRegistry::Instance().Register("TogetherBlank", [this](Scene&) { MakeCamera(); });
  WriteAsset("art/later.svg", TwoColourSvg(90, 90));
  // The scene lists the small pictures it draws and one it draws later; it
  // draws the first at half its natural size.
  auto build = [this](Scene&) {
    MakeCamera();
    const char* pictures[] = {"art/backdrop.svg", "art/first.svg", "art/second.svg"};
    const Vector2 at[] = {{0, 0}, {-3, 0}, {3, 0}};
    for (int i = 0; i < 3; ++i) {
      GameObject& g = GameObject::Create(pictures[i]);
      g.transform().SetPosition(at[i]);
      if (i == 1) g.transform().SetLocalScale(0.5f);
      auto& sr = g.AddComponent<SpriteRenderer>();
      sr.sprite = Sprite(pictures[i]);
      sr.sortingOrder = i;
    }
  };
  auto assets = [] { return std::vector<std::string>{"art/first.svg", "art/second.svg", "art/later.svg"}; };
  SceneRegistry::Instance().Register("TogetherScene", SceneBuilder{build, assets});
  SceneManager::SetPreloader([](const std::string& name) { Assets::Preload(name); });
  // Our rasteriser's backend takes whole rasters, SDL's takes bands.
  for (DrawingBackend backend : {DrawingBackend::Software, DrawingBackend::Sdl}) {
    SCOPED_TRACE(backend == DrawingBackend::Sdl ? "sdl" : "software");
    SceneManager::LoadScene("TogetherBlank");
    Step(2);
    UseBackend(backend);
    TextureCache& cache = graphics->textures();
    const uint64_t before = cache.madeTogether();
    SceneManager::LoadSceneAsync("TogetherScene");
    for (int i = 0; i < 5 && SceneManager::GetActiveScene().name() != "TogetherScene"; ++i) Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), "TogetherScene");
    Step();
    // One raster each: the listed picture drawn smaller is made at the size
    // drawn, not also at the preload's guess; the one drawn later is made too.
    EXPECT_EQ(cache.madeTogether(), before + 4);
    for (const char* name : {"art/backdrop.svg", "art/first.svg", "art/second.svg", "art/later.svg"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(cache.TexturesOf(name).size(), 1u);
    }
    ASSERT_FALSE(cache.TexturesOf("art/first.svg").empty());
    EXPECT_LT(cache.TexturesOf("art/first.svg").front().height, 80);
    // The backdrop's blue corner, the small ones' orange middles.
    const Color blue(0x20 / 255.0f, 0xa0 / 255.0f, 0xf0 / 255.0f), orange(0xf0 / 255.0f, 0xa0 / 255.0f, 0x20 / 255.0f);
    EXPECT_TRUE(enginetest::NearColor(Pixel({20, 20}), blue, 0.05f));
    for (float x : {667.0f - 300, 667.0f + 300}) EXPECT_TRUE(enginetest::NearColor(Pixel({x, 375}), orange, 0.05f));
    // Later frames make nothing more together.
    Step(5);
    EXPECT_EQ(cache.madeTogether(), before + 4);
  }
}

}  // namespace
