// The album's 115 stickers as the engine draws them: each one in its three
// looks, no two alike, and contact sheets of all of them. The sheets go to the
// folder named by STICKER_SHEETS (or the test temp folder) for looking at.
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/assets/Json.h"
#include "engine/assets/Pictures.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/SpriteRenderer.h"

using namespace engine;

namespace {

const std::string kArt = "art/stickers/";
const Color kSheetBackground = Color::Rgb(0x5FBDE8);

std::vector<std::string> AlbumNames() {
  std::vector<std::string> names;
  const nlohmann::json& doc = Assets::JsonRef(kArt + "album.json");
  if (!doc.is_object() || !doc.contains("pages")) return names;
  for (const auto& page : doc["pages"])
    for (const auto& name : page) names.push_back(name.get<std::string>());
  return names;
}

std::string ReadText(const std::string& name) {
  std::ifstream in(std::string(SUNVALE_TEST_ASSETS) + "/" + kArt + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shapes of a picture without their colours and without a mirroring
// group: two stickers with the same signature are one drawing recoloured.
std::string ShapeSignature(const std::string& svg) {
  static const std::regex colour(R"re(#[0-9A-Fa-f]{6})re");
  static const std::regex mirror(R"re(<g transform="translate\(150 0\) scale\(-1 1\)">|</g>)re");
  return std::regex_replace(std::regex_replace(svg, colour, "#"), mirror, "");
}

struct Thumb {
  std::array<float, 32 * 32 * 3> rgb{};
};

Thumb Rasterize(const std::string& picture) {
  Thumb t;
  SurfacePtr s = Pictures::RasterizeSvg(Pictures::Get(picture), 32, 32);
  if (!s || s->w != 32 || s->h != 32) return t;
  const auto* px = static_cast<const uint8_t*>(s->pixels);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint8_t* p = px + y * s->pitch + x * 4;
      const float a = p[3] / 255.0f;  // over white, as on the page
      for (int c = 0; c < 3; ++c) t.rgb[(y * 32 + x) * 3 + c] = (p[c] / 255.0f) * a + (1 - a);
    }
  return t;
}

float MeanDifference(const Thumb& a, const Thumb& b) {
  float sum = 0;
  for (size_t i = 0; i < a.rgb.size(); ++i) sum += std::fabs(a.rgb[i] - b.rgb[i]);
  return sum / static_cast<float>(a.rgb.size());
}

class StickerSheetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    HarnessOptions options;
    options.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(options);
    names = AlbumNames();
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }

  std::unique_ptr<TestHarness> h;
  std::vector<std::string> names;
};

TEST_F(StickerSheetsTest, EveryStickerHasItsThreeLooksAtItsNaturalSize) {
  ASSERT_EQ(names.size(), 115u);
  for (const std::string& name : names)
    for (const char* look : {"", "_locked", "_place"}) {
      const PictureSource& p = Pictures::Get(kArt + name + look + ".svg");
      EXPECT_TRUE(p.ok) << name << look;
      EXPECT_EQ(p.size.x, 150) << name << look;
      EXPECT_EQ(p.size.y, 150) << name << look;
    }
}

TEST_F(StickerSheetsTest, NoTwoStickersAreTheSamePictureOrARecolour) {
  ASSERT_EQ(names.size(), 115u);
  // The signature really ignores colour and mirroring.
  const std::string one = ReadText(names[0] + ".svg");
  std::string recoloured = std::regex_replace(one, std::regex("#FF"), "#00");
  EXPECT_EQ(ShapeSignature(one), ShapeSignature(recoloured));
  EXPECT_NE(ShapeSignature(one), ShapeSignature(ReadText(names[1] + ".svg")));

  std::map<std::string, std::string> bySignature;
  std::vector<Thumb> thumbs;
  for (const std::string& name : names) {
    const std::string text = ReadText(name + ".svg");
    ASSERT_FALSE(text.empty()) << name;
    auto [it, fresh] = bySignature.emplace(ShapeSignature(text), name);
    EXPECT_TRUE(fresh) << name << " is " << it->second << " in other colours";
    thumbs.push_back(Rasterize(kArt + name + ".svg"));
  }
  // Seen small, as in the panel, every pair still differs plainly.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      EXPECT_GT(MeanDifference(thumbs[i], thumbs[j]), 0.04f) << names[i] << " looks like " << names[j];
}

// Contact sheets: every sticker at its page size (8 x 5 a sheet), and at its
// panel size won and locked (rows of 12, the locked look under the won one).
TEST_F(StickerSheetsTest, ContactSheetsShowEverySticker) {
  ASSERT_EQ(names.size(), 115u);
  const char* env = std::getenv("STICKER_SHEETS");
  const std::string folder = env && *env ? std::string(env) + "/" : ::testing::TempDir();

  struct Cell {
    std::string picture;
    Vector2 at;
    float scale;
  };
  std::vector<Cell> cells;
  SceneRegistry::Instance().Register("Sheet", [&cells](Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().backgroundColor = kSheetBackground;
    for (const Cell& c : cells) {
      GameObject& go = scene.CreateObject(c.picture);
      go.transform().SetPosition({(c.at.x - 667) / 100, (375 - c.at.y) / 100, 0});
      go.transform().SetLocalScale(c.scale);
      go.AddComponent<SpriteRenderer>().sprite = Sprite(c.picture);
    }
  });
  auto shoot = [&](const std::string& file) {
    ASSERT_TRUE(h->LoadScene("Sheet")) << h->lastError();
    h->Step(2);
    ASSERT_TRUE(h->Screenshot(folder + file));
    // Every cell shows its sticker over much of its square, not the sheet behind it.
    for (const Cell& c : cells) {
      int drawn = 0;
      for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) {
          const float step = 6.5f * c.scale;
          const Color px =
              Graphics::Current()->ReadPixel(static_cast<int>(c.at.x + i * step), static_cast<int>(c.at.y + j * step));
          drawn += std::fabs(px.r - kSheetBackground.r) + std::fabs(px.g - kSheetBackground.g) +
                       std::fabs(px.b - kSheetBackground.b) >
                   0.05f;
        }
      EXPECT_GT(drawn, 60) << c.picture << " is not drawn on " << file;
    }
  };
  for (size_t first = 0, sheet = 0; first < names.size(); first += 40, ++sheet) {
    cells.clear();
    for (size_t k = 0; k < 40 && first + k < names.size(); ++k)
      cells.push_back({kArt + names[first + k] + ".svg", {92 + 164.0f * (k % 8), 76 + 150.0f * (k / 8)}, 1});
    shoot("stickers_page_size_" + std::to_string(sheet) + ".png");
  }
  for (size_t first = 0, sheet = 0; first < names.size(); first += 36, ++sheet) {
    cells.clear();
    for (size_t k = 0; k < 36 && first + k < names.size(); ++k) {
      const Vector2 at{62 + 110.0f * (k % 12), 60 + 250.0f * (k / 12)};
      cells.push_back({kArt + names[first + k] + ".svg", at, 0.72f});
      cells.push_back({kArt + names[first + k] + "_locked.svg", at + Vector2{0, 112}, 0.72f});
    }
    shoot("stickers_panel_size_" + std::to_string(sheet) + ".png");
  }
}

}  // namespace
