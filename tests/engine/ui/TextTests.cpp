#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/assets/Fonts.h"
#include "engine/core/SceneManager.h"
#include "engine/render/text/TextCache.h"
#include "engine/ui/Text.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::UiTest;

namespace {

class TextTest : public UiTest {
 protected:
  Text& MakeText(const std::string& s, Rect r, float size = 40) {
    if (!canvas_) canvas_ = &MakeCanvas();
    RectTransform& rt = MakeElement("Label", *canvas_, {0, 0}, {r.x, r.y}, {r.width, r.height});
    Text& t = rt.gameObject().AddComponent<Text>(s);
    t.fontSize = size;
    return t;
  }
  // Columns of the output (within rows y0..y1) that have something bright.
  std::vector<int> InkColumns(int x0, int x1, int y0, int y1) {
    std::vector<int> cols;
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; y += 2)
        if (Pixel({static_cast<float>(x), static_cast<float>(y)}).r > 0.5f) {
          cols.push_back(x);
          break;
        }
    return cols;
  }
  GameObject* canvas_ = nullptr;
};

TEST_F(TextTest, FontAndDirectionFollowTheScript) {
  ASSERT_TRUE(Fonts::HasHarfBuzz());
  struct Case {
    const char* text;
    const char* font;
    bool rtl;
  };
  const Case cases[] = {
      {"Hola amigo", "fonts/Comfortaa-Bold.ttf", false},
      {"Привет", "fonts/Comfortaa-Bold.ttf", false},
      {"안녕하세요 친구", "fonts/NanumSquareRoundB.ttf", false},
      {"سلام دوست من", "fonts/NotoSansArabic-Bold.ttf", true},
      {"Γειά σου", "fonts/DejaVuSans-Bold.ttf", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TextTexture& t = graphics->text().Get(c.text, TextStyle{});
    ASSERT_NE(t.texture, nullptr);
    EXPECT_GT(t.width, 2 * t.padding);
    EXPECT_GT(t.height, 20);
    ASSERT_EQ(t.block.lines.size(), 1u);
    for (const TextRun& run : t.block.lines[0].runs) {
      EXPECT_EQ(run.font, c.font);
      EXPECT_EQ(run.rightToLeft, c.rtl);
    }
    EXPECT_EQ(t.block.rightToLeft, c.rtl);
  }
  // A named font replaces the per-script choice.
  TextStyle named;
  named.font = "DejaVuSans-Bold";
  EXPECT_EQ(graphics->text().Get("Hola", named).block.lines[0].runs[0].font, "fonts/DejaVuSans-Bold.ttf");
}

TEST_F(TextTest, PersianIsJoinedAndDrawnRightToLeft) {
  // Joined letters take their connected forms, narrower than four isolated ones.
  TTF_Font* font = Fonts::Get("fonts/NotoSansArabic-Bold.ttf", 40);
  ASSERT_NE(font, nullptr);
  TTF_SetFontScriptName(font, "Arab");
  TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
  int joined = 0, single = 0, h = 0;
  TTF_SizeUTF8(font, "بببب", &joined, &h);
  TTF_SizeUTF8(font, "ب", &single, &h);
  EXPECT_LT(joined, 4 * single);

  // "ا" (one narrow letter) then a long word: right to left, the narrow
  // letter is at the right end, then the gap of the space.
  MakeCamera(Color::Black());
  Text& t = MakeText("ا ببببببب", {100, 100, 800, 100}, 60);
  t.color = Color(1, 0, 0);
  Step();
  std::vector<int> ink = InkColumns(0, 1334, 100, 200);
  ASSERT_FALSE(ink.empty());
  EXPECT_GT(ink.front(), 100 + 300);  // lined up on the right of its box
  EXPECT_LE(ink.back(), 900);
  int gapAt = -1, widest = 0;
  for (size_t i = 1; i < ink.size(); ++i)
    if (ink[i] - ink[i - 1] > widest) {
      widest = ink[i] - ink[i - 1];
      gapAt = ink[i - 1];
    }
  EXPECT_GT(gapAt, (ink.front() + ink.back()) / 2);  // the space is nearer the right end
  EXPECT_TRUE(NearColor(Pixel({50, 150}), Color::Black()));
}

TEST_F(TextTest, AlignmentWrappingAndCaching) {
  MakeCamera(Color::Black());
  Text& t = MakeText("one two three four five six", {100, 100, 300, 400}, 40);
  t.alignment = TextAlign::Center;
  t.verticalAlignment = VerticalAlign::Bottom;
  Step();
  const TextTexture& tex = graphics->text().Get(t.text, TextStyle{"", 40, 300, TextAlign::Center});
  EXPECT_GE(tex.block.lines.size(), 2u);
  EXPECT_LE(tex.block.width, 300);
  EXPECT_GT(tex.height, 80);
  // Bottom aligned: ink near the bottom of the box, none near its top.
  std::vector<int> top = InkColumns(100, 400, 100, 200);
  std::vector<int> bottom = InkColumns(100, 400, 420, 500);
  EXPECT_TRUE(top.empty());
  EXPECT_FALSE(bottom.empty());
  // Unchanged text is not made again; a colour change is not a new texture.
  uint64_t builds = graphics->text().builds();
  t.color = Color(0, 1, 0);
  Step(3);
  EXPECT_EQ(graphics->text().builds(), builds);
  t.text = "changed";
  Step();
  EXPECT_EQ(graphics->text().builds(), builds + 1);
  // Twice the window, twice the pixels: text is rendered at its shown size.
  graphics->Resize(2668, 1500);
  Step();
  EXPECT_EQ(graphics->text().Get("changed", TextStyle{"", 80, 600, TextAlign::Center}).block.lines.size(), 1u);
  EXPECT_EQ(graphics->text().builds(), 1u);  // a new device starts a new cache
}

TEST_F(TextTest, FittingOpensTheFontOnceAndItGoesWithItsScene) {
  SceneRegistry::Instance().Register("TextNext", [](Scene&) {});
  MakeCamera(Color::Black());
  Text& t = MakeText("a label that must shrink a long way to fit", {100, 100, 200, 60}, 80);
  t.bestFit = true;
  t.minFontSize = 8;
  Step(2);
  EXPECT_LT(t.shownFontSize(), 40.0f);  // it tried many sizes
  EXPECT_EQ(Fonts::openCount(), 1u);    // of one font
  EXPECT_GT(graphics->text().size(), 0u);
  // Nothing of that scene draws any more: its text and its fonts go.
  SceneManager::LoadScene("TextNext");
  Step(2);
  EXPECT_EQ(graphics->text().size(), 0u);
  EXPECT_EQ(Fonts::openCount(), 0u);
  // A font closed is opened again when asked for.
  EXPECT_NE(Fonts::Get(Fonts::ForScript("Latin"), 30), nullptr);
}

TEST_F(TextTest, BestFitShrinksToTheBox) {
  Text& t = MakeText("a rather long sentence for a small box", {0, 0, 200, 60}, 40);
  t.bestFit = true;
  Step();
  EXPECT_LT(t.shownFontSize(), 40);
  EXPECT_GE(t.shownFontSize(), t.minFontSize);
  Vector2 fitted = t.preferredSize();
  EXPECT_GT(fitted.x, 200);  // unwrapped at its full size it would not fit
}

}  // namespace

TEST_F(TextTest, AnOutlineIsOneQuadUnderTheGlyphsInItsOwnColour) {
  MakeCamera(Color::Black());
  Text& t = MakeText("Hello", {100, 100, 600, 200}, 80);
  t.color = Color(1, 1, 1);
  Step();
  const long long plain = graphics->lastCoveredPixels();
  const int plainCalls = graphics->lastDrawCalls();
  t.outlineWidth = 6;
  t.outlineColor = Color(1, 0, 0);
  Step();
  // One more drawing, a little larger than the glyphs' own.
  EXPECT_EQ(graphics->lastDrawCalls(), plainCalls + 1);
  const long long glyphs = plain - 1334LL * 750;  // less the clear
  EXPECT_GT(graphics->lastCoveredPixels() - plain, glyphs);
  EXPECT_LT(graphics->lastCoveredPixels() - plain, glyphs * 2);
  // Red just left of the leftmost white of the glyphs.
  int firstX = 1334, row = -1;
  for (int y = 100; y < 300; ++y)
    for (int x = 0; x < firstX; ++x) {
      const Color c = Pixel({static_cast<float>(x), static_cast<float>(y)});
      if (c.r > 0.9f && c.g > 0.9f) {
        firstX = x;
        row = y;
      }
    }
  ASSERT_GE(row, 0);
  bool red = false;
  for (int x = firstX - 6; x < firstX && !red; ++x) {
    const Color c = Pixel({static_cast<float>(x), static_cast<float>(row)});
    red = c.r > 0.9f && c.g < 0.1f;
  }
  EXPECT_TRUE(red);
}
