// The test advert's picture, rasterised as the game draws it: the sun's rays
// grow out from under its disc, so no sky shows between the rim and a ray.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

#include "engine/assets/SvgRaster.h"

using namespace engine;

namespace {

struct Rgb {
  float r, g, b;
};

// How far `c` lies from every colour between `a` and `b` (an antialiased edge
// between two of the sun's colours is a blend of them).
float DistanceToBlend(Rgb c, Rgb a, Rgb b) {
  const float dr = b.r - a.r, dg = b.g - a.g, db = b.b - a.b;
  const float t =
      std::clamp(((c.r - a.r) * dr + (c.g - a.g) * dg + (c.b - a.b) * db) / (dr * dr + dg * dg + db * db), 0.0f, 1.0f);
  return std::hypot(c.r - (a.r + t * dr), c.g - (a.g + t * dg), c.b - (a.b + t * db));
}

// Plum Ink outlines over Star Gold rays and the Sun Yellow disc with its shade.
bool SunColoured(Rgb c) {
  const Rgb ink{0x4B, 0x2B, 0x4F};
  for (Rgb fill : {Rgb{0xFF, 0xB3, 0x1F}, Rgb{0xFF, 0xD8, 0x3D}, Rgb{0xF7, 0xB9, 0x28}})
    if (DistanceToBlend(c, ink, fill) < 24) return true;
  return DistanceToBlend(c, Rgb{0xFF, 0xB3, 0x1F}, Rgb{0xF7, 0xB9, 0x28}) < 24;
}

TEST(TestAdvertArt, SunRaysGrowFromUnderTheDisc) {
  std::ifstream in(std::string(SUNVALE_SOURCE_DIR) + "/assets/art/ads/test_advert.svg", std::ios::binary);
  std::ostringstream document;
  document << in.rdbuf();
  SurfacePtr picture = SvgRaster::Rasterize(document.str(), 1000, 600);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->w, 1000);

  // The sun: centre (500, 250), disc radius 112, twelve rays from the top,
  // long and short by turns, the short ones reaching about 130 from the centre.
  constexpr float kCentreX = 500, kCentreY = 250, kRim = 112, kRayReach = 124;
  for (int ray = 0; ray < 12; ++ray) {
    const float angle = static_cast<float>(ray) * std::numbers::pi_v<float> / 6;
    for (float r = kRim - 12; r <= kRayReach; r += 1) {
      const int x = static_cast<int>(std::lround(kCentreX + r * std::sin(angle)));
      const int y = static_cast<int>(std::lround(kCentreY - r * std::cos(angle)));
      Uint8 red, green, blue, alpha;
      SDL_GetRGBA(static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x], picture->format, &red,
                  &green, &blue, &alpha);
      ASSERT_TRUE(SunColoured({static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue)}))
          << "ray " << ray << " (" << ray * 30 << " degrees from the top): at " << r << " from the centre, (" << x
          << ", " << y << ") is #" << std::hex << (red << 16 | green << 8 | blue) << ", not the sun";
    }
  }
}

}  // namespace
