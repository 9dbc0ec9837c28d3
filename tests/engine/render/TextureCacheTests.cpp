// What the texture cache holds on to: how many rasters one picture may
// hold, whatever sizes it is drawn at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/TextureCache.h"

using namespace engine;
using enginetest::RenderTest;

namespace {

TEST_F(RenderTest, RastersOfOnePictureStayWithinTheLimit) {
  TextureCache& cache = graphics->textures();
  std::vector<float> tiny, growing, steady;
  for (float h = 3.4f; h >= 1; h -= 0.2f) tiny.push_back(h);  // a shrinking star
  for (float h = 10; h < 3000; h *= 1.25f) growing.push_back(h);
  for (int i = 0; i < 12; ++i)
    for (int k = 0; k < TextureCache::kSteadyDraws; ++k) steady.push_back(40.0f + 30.0f * static_cast<float>(i));
  struct Case {
    const char* what;
    std::vector<float> heights;
    bool oneFrame;  // every size drawn in the same frame
  } cases[] = {{"tiny, shrinking", tiny, false},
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

}  // namespace
