#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/drawables/MeshRenderer.h"
#include "engine/render/drawables/SpriteMask.h"
#include "engine/render/drawables/SpriteRenderer.h"

using namespace engine;
using enginetest::NearColor;
using enginetest::RenderTest;

namespace {

const Vector2 kCentre{667, 375};
const Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kGrey{0.5f, 0.5f, 0.5f};

Vector2 ScreenOf(Vector2 world) { return {kCentre.x + 100 * world.x, kCentre.y - 100 * world.y}; }

SpriteMask& MakeMask(const std::string& picture, Vector2 at, float scale = 1) {
  GameObject& g = GameObject::Create("Mask");
  g.transform().SetPosition(at);
  g.transform().SetLocalScale(scale);
  auto& mask = g.AddComponent<SpriteMask>();
  mask.sprite = Sprite(picture);
  return mask;
}

// A red square 4 units wide over a grey background.
SpriteRenderer& MakeMasked(SpriteMaskInteraction interaction, Color color = Color::White()) {
  GameObject& g = GameObject::Create("Masked");
  g.transform().SetLocalScale(4);
  auto& sr = g.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite("art/red.svg");
  sr.maskInteraction = interaction;
  sr.color = color;
  return sr;
}

class SpriteMaskTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    WriteAsset("art/disc.svg",
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
               "<circle cx=\"50\" cy=\"50\" r=\"50\" fill=\"#00ff00\"/></svg>");
    MakeCamera(kGrey);
  }
};

// A disc mask at the origin and a square one at (1.5, 0): the sprite shows
// in their union (inside) or everywhere else (outside), following the disc's
// round edge rather than its square picture; drawn by our own code and by
// SDL's passes alike.
TEST_F(SpriteMaskTest, MaskedSpritesShowInsideOrOutsideTheMasks) {
  MakeMask("art/disc.svg", {0, 0});
  MakeMask("art/white.svg", {1.5f, 0});
  SpriteRenderer& sr = MakeMasked(SpriteMaskInteraction::None);
  struct Probe {
    const char* where;
    Vector2 world;
    bool covered;
  };
  const Probe probes[] = {
      {"disc centre", {0, 0}, true},
      {"disc edge inside", {0.45f, 0}, true},
      {"square picture corner outside the disc", {0.44f, 0.44f}, false},
      {"second mask", {1.5f, 0.4f}, true},
      {"no mask", {-1.2f, 1.2f}, false},
  };
  using enum SpriteMaskInteraction;
  for (DrawingBackend backend : {DrawingBackend::Software, DrawingBackend::Sdl}) {
    UseBackend(backend);
    for (SpriteMaskInteraction mode : {None, VisibleInsideMask, VisibleOutsideMask}) {
      sr.maskInteraction = mode;
      Step();
      for (const Probe& p : probes) {
        SCOPED_TRACE(std::string(p.where) + " mode " + std::to_string(static_cast<int>(mode)) + " backend " +
                     std::to_string(static_cast<int>(backend)));
        bool shown = mode == None || (mode == VisibleInsideMask) == p.covered;
        EXPECT_TRUE(NearColor(Pixel(ScreenOf(p.world)), shown ? kRed : kGrey));
      }
      // Off the sprite the background is untouched in every mode.
      EXPECT_TRUE(NearColor(Pixel(ScreenOf({2.3f, 0})), kGrey));
    }
  }
}

// Inside the mask the sprite blends as it would unmasked.
TEST_F(SpriteMaskTest, TranslucentMaskedSpritesBlendWithWhatIsBehind) {
  auto& behind = GameObject::Create("Behind").AddComponent<SpriteRenderer>();
  behind.sprite = Sprite("art/blue.svg");
  behind.transform().SetLocalScale(6);
  MakeMask("art/white.svg", {0, 0});
  MakeMasked(SpriteMaskInteraction::VisibleInsideMask, Color(1, 1, 1, 0.5f));
  for (DrawingBackend backend : {DrawingBackend::Software, DrawingBackend::Sdl}) {
    SCOPED_TRACE(static_cast<int>(backend));
    UseBackend(backend);
    Step();
    EXPECT_TRUE(NearColor(Pixel(kCentre), {0.5f, 0, 0.5f}));
    EXPECT_TRUE(NearColor(Pixel(ScreenOf({1, 0})), kBlue));
  }
}

// A mask with a custom range acts only on renderers sorted inside it; masks
// that are off or destroyed act on nothing.
TEST_F(SpriteMaskTest, MasksActOnTheirSortingRangeWhileActive) {
  SpriteMask& mask = MakeMask("art/white.svg", {0, 0});
  SpriteRenderer& sr = MakeMasked(SpriteMaskInteraction::VisibleInsideMask);
  sr.sortingOrder = 5;
  mask.isCustomRangeActive = true;
  struct Case {
    int back, front;
    bool acts;
  };
  for (Case c : {Case{4, 5, true}, Case{5, 6, false}, Case{0, 4, false}, Case{-10, 10, true}}) {
    SCOPED_TRACE(std::to_string(c.back) + ".." + std::to_string(c.front));
    mask.backSortingOrder = c.back;
    mask.frontSortingOrder = c.front;
    Step();
    EXPECT_TRUE(NearColor(Pixel(kCentre), c.acts ? kRed : kGrey));
  }
  mask.gameObject().SetActive(false);
  Step();
  EXPECT_TRUE(NearColor(Pixel(kCentre), kGrey));
  mask.gameObject().SetActive(true);
  Step();
  EXPECT_TRUE(NearColor(Pixel(kCentre), kRed));
  Destroy(mask.gameObject());
  Step(2);
  EXPECT_TRUE(NearColor(Pixel(kCentre), kGrey));
}

// Meshes are masked the same way, and masks follow their object's turn.
TEST_F(SpriteMaskTest, MeshesAreMaskedAndMasksTurnWithTheirObject) {
  SpriteMask& mask = MakeMask("art/white.svg", {0, 0}, 2);
  auto& mesh = GameObject::Create("Mesh").AddComponent<MeshRenderer>();
  mesh.picture = "art/red.svg";
  mesh.SetQuad({-2, -2, 4, 4});
  mesh.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.9f, 0.9f})), kRed));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({1.2f, 0})), kGrey));
  mask.transform().SetRotation(45);  // a diamond reaching 1.41 along the axes
  Step();
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({1.2f, 0})), kRed));
  EXPECT_TRUE(NearColor(Pixel(ScreenOf({0.9f, 0.9f})), kGrey));
}

}  // namespace
