/*
 * Checks how assets are sized, loaded and found: picture sizes from SVG text, JSON data,
 * preloading by file kind and font lookup. Missing or broken files give back null or false and one
 * log line, not an exception. The size test needs only text; the others run on RenderTest, whose
 * Step must run a frame before preloaded textures can be counted.
 */
#include <gtest/gtest.h>

#include "../render/RenderFixture.h"
#include "engine/assets/Fonts.h"
#include "engine/assets/Json.h"
#include "engine/assets/Pictures.h"
#include "engine/render/textures/TextureCache.h"

using namespace engine;
using enginetest::RenderTest;

namespace {

TEST(SvgSize, FromWidthHeightOrViewBox) {
  struct Case {
    const char* svg;
    bool ok;
    Vector2 size;
  };
  // With only a width, the viewBox gives the ratio: 90 * 10 / 30 = 30. A point is 96/72 of a
  // pixel, so 24pt is 32 and 12pt is 16. Percentages fall back on the viewBox, and stroke-width
  // must not be mistaken for width.
  const Case cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 20 10">)", true, {200, 100}},
      {R"(<svg viewBox="0 0 30 10" xmlns="http://www.w3.org/2000/svg">)", true, {30, 10}},
      {R"(<?xml version="1.0"?><svg width='48px' height='24px'>)", true, {48, 24}},
      {R"(<svg width="100%" height="100%" viewBox="0,0,64,32">)", true, {64, 32}},
      {R"(<svg width="90" viewBox="0 0 30 10">)", true, {90, 30}},
      {R"(<svg stroke-width="3" height="12pt" width="24pt">)", true, {32, 16}},
      {R"(<svg xmlns="http://www.w3.org/2000/svg">)", false, {}},
      {"not svg at all", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.svg);
    Vector2 size;
    EXPECT_EQ(Pictures::ParseSvgSize(c.svg, size), c.ok);
    if (c.ok) {
      EXPECT_NEAR(size.x, c.size.x, 1e-3f);
      EXPECT_NEAR(size.y, c.size.y, 1e-3f);
    }
  }
}

TEST_F(RenderTest, JsonDataLoadsByNameAndFailuresAreLoggedOnce) {
  const std::string good = "json/test.json", broken = "json/broken.json";
  WriteAsset(good, R"({"coins": 5, "names": ["a", "b"]})");
  WriteAsset(broken, R"({"coins": )");
  nlohmann::json doc = Assets::LoadJson(good);
  EXPECT_EQ(doc["coins"], 5);
  EXPECT_EQ(doc["names"][1], "b");
  // The second round must give null again without logging again.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(Assets::LoadJson("json/missing.json").is_null());
    EXPECT_TRUE(Assets::LoadJson(broken).is_null());
  }
  EXPECT_EQ(CountLines("Asset: cannot load data 'json/missing.json': file not found"), 1);
  EXPECT_EQ(CountLines("Asset: cannot load data '" + broken + "'"), 1);
}

TEST_F(RenderTest, PreloadLoadsByKindAndWarmsTextures) {
  EXPECT_TRUE(Assets::Preload("art/red.svg"));
  EXPECT_TRUE(Assets::Preload("art/blue.svg"));
  // The textures for the natural size are made before the next frame draws
  // anything, together.
  Step();
  EXPECT_EQ(graphics->textures().TexturesOf("art/red.svg").size(), 1u);
  EXPECT_EQ(graphics->textures().TexturesOf("art/blue.svg").size(), 1u);
  EXPECT_TRUE(Assets::Preload("data/fonts.json"));
  EXPECT_TRUE(Assets::Preload("fonts/NanumSquareRoundB.ttf"));
  EXPECT_FALSE(Assets::Preload("art/none.png"));
  EXPECT_EQ(CountLines("Asset: cannot load picture 'art/none.png'"), 1);
  std::vector<std::string> asked;
  // The extension matches whatever its case, while the name is passed on as given.
  Assets::AddPreloader(".ogg", [&asked](const std::string& name) {
    asked.push_back(name);
    return true;
  });
  EXPECT_TRUE(Assets::Preload("sound/pop.OGG"));
  EXPECT_EQ(asked, std::vector<std::string>{"sound/pop.OGG"});
  // Takes the lambda out before asked, which it holds by reference, goes out of scope.
  Assets::AddPreloader(".ogg", nullptr);
  EXPECT_FALSE(Assets::Preload("sound/other.xyz"));
  // Fonts by loose name, and the script table.
  EXPECT_EQ(Fonts::Find("Comfortaa-Bold"), "fonts/Comfortaa-Bold.ttf");
  EXPECT_EQ(Fonts::ForScript("Hangul"), "fonts/NanumSquareRoundB.ttf");
  EXPECT_EQ(Fonts::ForScript("Tamil"), "fonts/DejaVuSans-Bold.ttf");
}

}  // namespace
