// What the texture cache holds on to: how many rasters one picture may
// hold, whatever sizes it is drawn at, and what goes after a scene change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/textures/TextureCache.h"

using namespace engine;
using enginetest::RenderTest;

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
    WriteAsset(name, enginetest::SolidSvg("#20a0f0", 100, 100));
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

TEST_F(RenderTest, PicturesTheNewSceneDoesNotDrawGoSoonAfterASceneChange) {
  TextureCache& cache = graphics->textures();
  SceneRegistry::Instance().Register("TextureCacheNext", [](Scene&) {});
  auto frames = [&](int n, bool drawLeft) {
    for (int i = 0; i < n; ++i) {
      ASSERT_NE(cache.Get("art/red.svg", {100, 100}).texture,
                nullptr);  // drawn all along
      if (drawLeft) {
        ASSERT_NE(cache.Get("art/blue.svg", {100, 100}).texture, nullptr);
      }
      Step();
    }
  };
  frames(static_cast<int>(TextureCache::kSceneSettleFrames) + 2, true);
  // Not drawn for a while, but the scene is the same: kept.
  frames(static_cast<int>(TextureCache::kSceneSettleFrames) * 2, false);
  EXPECT_FALSE(cache.TexturesOf("art/blue.svg").empty());
  const uint64_t sweeps = cache.sceneSweeps();

  SceneManager::LoadScene("TextureCacheNext");
  frames(static_cast<int>(TextureCache::kSceneSettleFrames) + 2, false);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "TextureCacheNext");
  EXPECT_TRUE(cache.TexturesOf("art/blue.svg").empty());
  EXPECT_FALSE(cache.TexturesOf("art/red.svg").empty());
  EXPECT_EQ(cache.sceneSweeps(), sweeps + 1);
  // Once per change, not every frame after it.
  frames(static_cast<int>(TextureCache::kSceneSettleFrames) * 2, false);
  EXPECT_EQ(cache.sceneSweeps(), sweeps + 1);
  EXPECT_FALSE(cache.TexturesOf("art/red.svg").empty());
}

}  // namespace
