// Downloaded bytes as pictures, and XML documents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Pictures.h"
#include "engine/platform/HttpPicture.h"
#include "engine/platform/Xml.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/textures/Texture2D.h"

namespace {

using engine::HttpPicture;
using engine::Pictures;

class HttpPictureTest : public enginetest::RenderTest {};

TEST_F(HttpPictureTest, OnlyPicturesThatDecodeWithinTheSizeLimitAreAdded) {
  engine::Texture2D t(4, 3);
  const std::vector<uint8_t> png = t.EncodeToPNG();
  ASSERT_GT(png.size(), 24u);
  std::vector<uint8_t> huge = png;
  huge[16] = 0, huge[17] = 1, huge[18] = 0, huge[19] = 0;  // IHDR width 65536
  const std::vector<uint8_t> cut(png.begin(), png.begin() + 40);
  auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  // A restart marker has no length: the decoder steps over it and two stray
  // bytes, skips the APP1 segment and meets the 8192 x 8192 frame; a walk that
  // took the stray bytes for a length would land on the 6 x 4 frame inside APP1.
  const std::vector<uint8_t> restart = {
      0xFF, 0xD8, 0xFF, 0xD0, 0x00, 0x06, 0xFF, 0xE1, 0x00, 0x15,  // SOI, RST0, APP1
      0xFF, 0xC0, 0x00, 0x11, 0x08, 0x00, 0x04, 0x00, 0x06, 0x03, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1,  // 6 x 4
      0xFF, 0xC0, 0x00, 0x11, 0x08, 0x20, 0x00, 0x20, 0x00, 0x03, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1};

  struct Case {
    const char* name;
    std::vector<uint8_t> data;
    bool ok;
    float width, height;
    const char* why;
  };
  const Case cases[] = {
      {"png", png, true, 4, 3, ""},
      {"svg", bytes(enginetest::SolidSvg("#ff0000", 40, 20)), true, 40, 20, ""},
      {"header claims a huge picture", huge, false, 0, 0, "refused"},
      {"svg claims a huge picture", bytes(enginetest::SolidSvg("#ff0000", 9000, 20)), false, 0, 0, "refused"},
      {"cut short", cut, false, 0, 0, "cannot be decoded"},
      {"error page", bytes("<html><body>502 Bad Gateway</body></html>"), false, 0, 0, "not a PNG"},
      {"jpeg read otherwise by its decoder", restart, false, 0, 0, "not a PNG"},
      {"empty", {}, false, 0, 0, "not a PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = std::string("download/") + c.name;
    std::string error;
    EXPECT_EQ(HttpPicture::Add(name, c.data, &error), c.ok);
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
    const engine::PictureSource& added = Pictures::Get(name);  // a missing name is a failed stand-in
    EXPECT_EQ(added.ok, c.ok);
    if (c.ok) {
      EXPECT_EQ(added.size, (engine::Vector2{c.width, c.height}));
    }
  }
}

TEST(Xml, ReadsElementsAttributesAndTextOrSaysWhyNot) {
  engine::XmlDocument doc;
  ASSERT_TRUE(doc.Parse(R"(<?xml version="1.0"?>
<moreapps><app id="a"><icon active="1">http://x/a.png</icon><title><translation lang="en">A</translation>
<translation lang="fr">Ah</translation></title></app><app id="b"/></moreapps>)"));
  EXPECT_EQ(doc.root().name(), "moreapps");
  auto apps = doc.Select("/moreapps/app");
  ASSERT_EQ(apps.size(), 2u);
  EXPECT_EQ(apps[0].Attribute("id"), "a");
  EXPECT_EQ(apps[0].Child("icon").text(), "http://x/a.png");
  EXPECT_TRUE(apps[0].Child("icon").HasAttribute("active"));
  // A missing attribute reads as "", the same as an empty one, so presence needs this separate
  // call.
  EXPECT_FALSE(apps[0].Child("icon").HasAttribute("ignoreCached"));
  auto titles = apps[0].Child("title").Children("translation");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[1].Attribute("lang"), "fr");
  EXPECT_EQ(titles[1].text(), "Ah");
  // Missing parts read as empty all the way down.
  EXPECT_FALSE(apps[1].Child("icon"));
  EXPECT_EQ(apps[1].Child("icon").Child("x").Attribute("y"), "");
  EXPECT_TRUE(apps[1].Child("title").Children("translation").empty());
  EXPECT_TRUE(doc.Select("/nothing[").empty());  // a bad query is logged, not thrown

  // The same doc still holds the document parsed above. Each failed Parse has to clear it, so
  // root() tests false and no old elements can be read.
  for (const char* bad : {"<moreapps><app id=\"a\"><icon>", "<html><body><p>Sign in</body></html>", "", "plain"}) {
    SCOPED_TRACE(bad);
    std::string error;
    EXPECT_FALSE(doc.Parse(bad, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(doc.root());
  }
}

}  // namespace
