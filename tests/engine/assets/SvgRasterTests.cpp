#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/SvgRaster.h"

using namespace engine;

namespace {

std::string ReadArt(const std::string& name) {
  std::ifstream in(std::string(SUNVALE_SOURCE_DIR) + "/assets/art/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Difference {
  long bytes = 0;   // channel values that differ
  long strays = 0;  // values outside the whole picture's 3 x 3 neighbourhood there
};

// A band edge drawn a hair off (the whole raster steps its edges down from the
// top and drifts by a fraction of a pixel) keeps every value within the range
// of its neighbours in the whole picture; anything misplaced does not.
Difference Compare(const SDL_Surface& whole, const SDL_Surface& banded) {
  auto at = [](const SDL_Surface& s, int x, int y, int c) {
    return static_cast<int>(static_cast<const Uint8*>(s.pixels)[y * s.pitch + x * 4 + c]);
  };
  Difference d;
  for (int y = 0; y < whole.h; ++y)
    for (int x = 0; x < whole.w; ++x)
      for (int c = 0; c < 4; ++c) {
        const int v = at(banded, x, y, c);
        if (v == at(whole, x, y, c)) continue;
        ++d.bytes;
        int low = 255, high = 0;
        for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, whole.h - 1); ++ny)
          for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, whole.w - 1); ++nx) {
            low = std::min(low, at(whole, nx, ny, c));
            high = std::max(high, at(whole, nx, ny, c));
          }
        if (v < low - 2 || v > high + 2) ++d.strays;
      }
  return d;
}

// A document with shapes crossing every band boundary: a gradient sky, a
// circle, diagonal stripes and a stroked curve.
const char* const kScene =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="800" viewBox="0 0 600 400">
  <defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="400" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#2080F0"/><stop offset="1" stop-color="#F0E040"/></linearGradient></defs>
  <rect x="0" y="0" width="600" height="400" fill="url(#g)"/>
  <circle cx="300" cy="200" r="170" fill="#E04060" fill-opacity="0.7"/>
  <path d="M0 0 L600 400 M0 100 L450 400 M150 0 L600 300" stroke="#204020" stroke-width="9"/>
  <path d="M20 380 C 200 -100, 400 500, 580 20" fill="none" stroke="#FFFFFF" stroke-width="5"/>
</svg>)svg";

// Cut into bands, big pictures come out the size and look of the whole one:
// the same pixels except for a few anti-aliased edge pixels a hair apart.
TEST(SvgRaster, BandedRastersMatchTheWholePicture) {
  struct Case {
    std::string document;
    int width, height;
  };
  const Case cases[] = {
      {kScene, 0, 750},
      {kScene, 1333, 0},
      {kScene, 900, 900},
      {kScene, 0, 1449},
      {ReadArt("frame/transition_cover.svg"), 0, 750},
      {ReadArt("frame/transition_cover.svg"), 0, 862},
      {ReadArt("menu/menu_background.svg"), 1334, 750},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.document.substr(0, 60));
    ASSERT_FALSE(c.document.empty());
    SurfacePtr whole = SvgRaster::RasterizeWhole(c.document, c.width, c.height);
    SurfacePtr banded = SvgRaster::Rasterize(c.document, c.width, c.height);
    ASSERT_TRUE(whole && banded);
    ASSERT_EQ(banded->w, whole->w);
    ASSERT_EQ(banded->h, whole->h);
    Difference d = Compare(*whole, *banded);
    EXPECT_LE(d.bytes, static_cast<long>(whole->w) * whole->h * 4 / 50);
    EXPECT_LE(d.strays, static_cast<long>(whole->w) * whole->h * 4 / 100000);
  }
}

// Documents a strip of viewBox could not show faithfully (percentages,
// alignment, nested viewports, stretched viewBoxes) and small pictures are
// drawn in one piece: exactly the whole picture.
TEST(SvgRaster, OtherDocumentsAndSmallPicturesAreDrawnWhole) {
  auto withRoot = [](const std::string& root) {
    std::string doc = kScene;
    return root + doc.substr(doc.find('>') + 1);
  };
  struct Case {
    std::string document;
    int width, height;
  };
  const Case cases[] = {
      {withRoot(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="800" viewBox="0 0 600 400">)"), 0, 750},
      {withRoot(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="800" viewBox="0 0 600 400" )"
                R"(preserveAspectRatio="xMinYMin slice">)"),
       0, 750},
      {withRoot(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1200" height="600" viewBox="0 0 600 400">)"), 0, 750},
      {withRoot(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 600 400">)"), 0, 750},
      {std::string(kScene).replace(std::string(kScene).rfind("</svg>"), 6,
                                   R"(<svg x="10" width="50" height="50"/></svg>)"),
       0, 750},
      {kScene, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document.substr(0, 140));
    SurfacePtr whole = SvgRaster::RasterizeWhole(c.document, c.width, c.height);
    SurfacePtr result = SvgRaster::Rasterize(c.document, c.width, c.height);
    ASSERT_TRUE(whole && result);
    ASSERT_EQ(result->w, whole->w);
    ASSERT_EQ(result->h, whole->h);
    Difference d = Compare(*whole, *result);
    EXPECT_EQ(d.bytes, 0);
  }
}

}  // namespace
