/*
 * Checks the components that move or place scenery and buttons, and the palette's colour
 * conversions. The movers take their settings when they start, so each test fills in the fields
 * after adding the component and then steps once. That first step also moves them by one frame,
 * which the expected distances have to count or cancel out. Positions are compared with speed
 * times frames over 60.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ManagerPalette.h"
#include "game/services/ObjectMove.h"
#include "game/services/Parallax.h"
#include "game/services/Reposition.h"
#include "game/services/Rotation.h"

using namespace engine;

namespace {

class ViewHelperTest : public enginetest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    WriteAsset("art/strip.svg", enginetest::SolidSvg("#3080ff", 1000, 100));  // 10 x 1 units
  }
  // The layer is returned before it has started, so the caller can still set direction, speed and
  // type.
  Parallax& Layer(const std::string& name, Transform* parent = nullptr) {
    GameObject& g = GameObject::Create(name, parent);
    g.AddComponent<SpriteRenderer>().sprite = Sprite("art/strip.svg");
    return g.AddComponent<Parallax>();
  }
};

// The layer and its copy move together, one strip apart. A tile that has travelled one strip past
// the origin jumps two strips back and lands behind the other, so the view stays covered.
TEST_F(ViewHelperTest, ParallaxTilesLeaveNoGapAndJumpOneStripBack) {
  GameObject& scenery = GameObject::Create("Scenery");
  Parallax& layer = Layer("Hills", &scenery.transform());
  layer.direction = {-3, 0, 0};  // normalised when it starts
  Step();
  ASSERT_TRUE(layer.ready);
  ASSERT_NE(layer.copy(), nullptr);
  GameObject& copy = *layer.copy();
  EXPECT_EQ(copy.transform().parent(), &scenery.transform());
  // The copy is moved by the layer and carries only the picture, with no Parallax of its own.
  EXPECT_EQ(copy.GetComponent<Parallax>(), nullptr);
  ASSERT_NE(copy.GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_EQ(copy.GetComponent<SpriteRenderer>()->sprite.picture, "art/strip.svg");
  EXPECT_EQ(layer.direction, (Vector3{-1, 0, 0}));
  EXPECT_EQ(layer.offsetPos, (Vector3{-10, 0, 0}));
  EXPECT_FLOAT_EQ(layer.duration, 10);  // 5 s per tile length at 2 units a second

  Transform& a = layer.transform();
  Transform& b = copy.transform();
  int jumpsA = 0, jumpsB = 0;
  // The run lasts 21 s. The layer goes from 0 to -10 in 5 s, jumps to 10 and needs 10 s for each
  // later round, so it jumps at about 5 and 15 s. The copy starts at 10 and jumps at about 10 and
  // 20 s. The extra second keeps the last jump clear of the end.
  for (int i = 0; i < 60 * 21; ++i) {
    float ax = a.localPosition().x, bx = b.localPosition().x;
    Step();
    // The two tiles always touch: one strip apart, whichever is in front.
    EXPECT_NEAR(std::fabs(a.localPosition().x - b.localPosition().x), 10, 1e-3f) << "frame " << i;
    // Ordinary movement is to the left, so a rise of more than 1 can only be a jump. It measures
    // 20 less the 2/60 travelled in the same frame.
    if (a.localPosition().x > ax + 1) {
      ++jumpsA;
      EXPECT_NEAR(a.localPosition().x - ax, 20 - 2 / 60.0f, 1e-3f);
    }
    if (b.localPosition().x > bx + 1) ++jumpsB;
    EXPECT_GE(std::max(a.localPosition().x, b.localPosition().x), 0 - 1e-3f);  // the strip covers x = 0 to 10
    EXPECT_LE(std::min(a.localPosition().x, b.localPosition().x), 0 + 1e-3f);
  }
  // A jump every 5 s, the layer first, then the copy, in turn.
  EXPECT_EQ(jumpsA, 2);
  EXPECT_EQ(jumpsB, 2);
}

TEST_F(ViewHelperTest, ParallaxSharedSwitchFreezesEveryLayerAndRelativeLayersFollow) {
  // The relative layer starts first and prepares the one it follows.
  Parallax& near = Layer("Near");
  Parallax& far = Layer("Far");
  far.speed = 1;
  // A relative layer's speed depends on the layer it follows, whose own speed must be known first
  // even when that layer starts later.
  near.type = Parallax::Type::Relative;
  near.relativeTo = far;
  near.direction = {0, 1, 0};
  Step();
  EXPECT_FLOAT_EQ(far.speed_abs, 1);
  EXPECT_FLOAT_EQ(near.speed_abs, 1.2f);
  EXPECT_EQ(near.offsetPos, (Vector3{0, 1, 0}));  // the strip is 1 unit high
  Step(30);                                       // moving since its first frame: 31 frames so far
  Vector3 farAt = far.transform().localPosition(), nearAt = near.transform().localPosition();
  EXPECT_NEAR(farAt.x, 31 / 60.0f, 1e-3f);
  EXPECT_NEAR(nearAt.y, 1.2f * 31 / 60.0f, 1e-3f);

  // The switch belongs to the class, so one call holds both layers exactly where they are, and
  // they go on from there.
  Parallax::SetMoving(false);
  Step(60);
  EXPECT_EQ(far.transform().localPosition(), farAt);
  EXPECT_EQ(near.transform().localPosition(), nearAt);
  Parallax::SetMoving(true);
  // At scale 2 and a speed of 1, 30 frames cover 1 unit instead of a half.
  Parallax::SetSpeedScale(2);
  Step(30);
  EXPECT_NEAR(far.transform().localPosition().x, farAt.x + 1, 1e-3f);
  // This stops the one layer while the shared switch stays on.
  far.StopParallax();
  Step(30);
  EXPECT_NEAR(far.transform().localPosition().x, farAt.x + 1, 1e-3f);
}

TEST_F(ViewHelperTest, ObjectMoveNormalisesAndDrawsItsSpeedOnceRotationSpins) {
  struct Case {
    Vector3 direction, normalised;
  };
  // Vectors too short to have a usable direction become zero instead of being blown up to unit
  // length: 0.000005 counts as zero, 0.00002 is still normalised.
  for (const Case& c : {Case{{3, 4, 0}, {0.6f, 0.8f, 0}}, Case{{0, 0, 0}, {0, 0, 0}},
                        Case{{0.000005f, 0, 0}, {0, 0, 0}}, Case{{0, -0.00002f, 0}, {0, -1, 0}}}) {
    Vector3 n = ObjectMove::Normalized(c.direction);
    EXPECT_NEAR(n.x, c.normalised.x, 1e-6f);
    EXPECT_NEAR(n.y, c.normalised.y, 1e-6f);
    EXPECT_NEAR(n.z, c.normalised.z, 1e-6f);
  }

  Random::InitState(7);
  // Each object draws its own speed within the range, so 20 of them must show more than 10
  // different values.
  std::set<float> speeds;
  for (int i = 0; i < 20; ++i) {
    auto& m = GameObject::Create("Cloud").AddComponent<ObjectMove>();
    m.direction = {0, 2, 0};
    m.velocityRange = {1, 1.5f};
    Step();
    EXPECT_EQ(m.direction, (Vector3{0, 1, 0}));
    EXPECT_GE(m.velocity, 1);
    EXPECT_LE(m.velocity, 1.5f);
    speeds.insert(m.velocity);
    Destroy(&m.gameObject());
  }
  EXPECT_GT(speeds.size(), 10u);

  auto& m = GameObject::Create("Balloon").AddComponent<ObjectMove>();
  m.direction = {1, 0, 0};
  // Equal ends fix the speed at 2, which makes the distances below exact.
  m.velocityRange = {2, 2};
  auto& spin = m.gameObject().AddComponent<Rotation>();
  spin.angle = 90;
  Step();  // starts (and moves its first frame)
  Vector3 at = m.transform().position();
  Step(60);
  EXPECT_NEAR(m.transform().position().x - at.x, 2, 1e-3f);
  // The sign reverses the movement along the same direction: 2 units out, then 1 back, leaves 1.
  m.SetVel(-1);
  Step(60);
  EXPECT_NEAR(m.transform().position().x - at.x, 1, 1e-3f);
  // 90 degrees a second over 1 + 60 + 60 frames is 181.5 degrees; changing the speed of the
  // movement does not affect the spin.
  EXPECT_NEAR(m.transform().localRotation(), 90 * 121 / 60.0f, 1e-2f);
}

// Color2Hex writes a leading '#', but Hex2Color accepts exactly six hex digits without one, so a
// round trip has to cut the first character. The channels are plain bytes: 4, 106 and 56 are 04,
// 6A and 38.
TEST_F(ViewHelperTest, PaletteHexConversionsRoundTrip) {
  EXPECT_EQ(ManagerPalette::Color2Hex({4 / 255.0f, 106 / 255.0f, 56 / 255.0f, 1}), "#046A38");
  Color back = ManagerPalette::Hex2Color("046A38");
  EXPECT_EQ(back.R8(), 4);
  EXPECT_EQ(back.G8(), 106);
  EXPECT_EQ(back.B8(), 56);
  EXPECT_EQ(back.a, 1);
  EXPECT_EQ(ManagerPalette::Hex2Color("f1c400"), ManagerPalette::Hex2Color(0xF1C400, 1));
  EXPECT_EQ(ManagerPalette::Hex2Color(0x046A38, 0.25f).a, 0.25f);

  // A set drops duplicates, so a size of 11 also shows that the listed colours all differ.
  std::set<std::string> listed(ManagerPalette::ColorsHex().begin(), ManagerPalette::ColorsHex().end());
  EXPECT_EQ(listed.size(), 11u);
  for (const std::string& hex : ManagerPalette::ColorsHex())
    EXPECT_EQ(ManagerPalette::Color2Hex(ManagerPalette::Hex2Color(hex.substr(1))), hex);
  ASSERT_EQ(ManagerPalette::ColorsPantone().size(), 11u);
  for (const auto& [name, value] : ManagerPalette::ColorsPantone())
    EXPECT_TRUE(listed.count(ManagerPalette::Color2Hex(ManagerPalette::Hex2Color(value, 1)))) << name;
  EXPECT_EQ(ManagerPalette::Color2Hex(ManagerPalette::Hex2Color(ManagerPalette::ColorsPantone().at("PANTONE 185C"), 1)),
            "#E4002B");

  // A '#', a missing digit, a letter beyond F and an empty string all give black, and each logs
  // one line, hence the count of 4 below.
  for (const char* bad : {"#046A38", "046A3", "04GA38", ""}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ManagerPalette::Hex2Color(std::string(bad)), Color::Black());
  }
  EXPECT_EQ(CountLines("ManagerPalette"), 4);
}

// The bar takes the button's x and keeps its own y, although the two hang under different
// canvases. Positions are therefore compared in canvas space, by mapping each local origin through
// localToCanvas.
TEST_F(ViewHelperTest, RepositionLinesUpWithTheBackButtonKeepingItsHeight) {
  GameObject& bar = GameObject::Create("Bar");
  bar.AddComponent<Canvas>();
  GameObject& back = GameObject::Create("BackButton", &bar.transform());
  back.AddComponent<RectTransform>().Place({0, 0}, {90, 60}, {110, 110});

  GameObject& canvas = GameObject::Create("GameCanvas");
  canvas.AddComponent<Canvas>();
  // Inside a group scaled by 2, so the move is worked out in the group's space.
  GameObject& group = GameObject::Create("Group", &canvas.transform());
  group.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {400, 300});
  // With this scale a canvas distance of 10 is only 5 in the bar's anchored position; adding the
  // raw distance would overshoot by double.
  group.transform().SetLocalScale(2);
  GameObject& bar2 = GameObject::Create("ProgressBar", &group.transform());
  auto& mine = bar2.AddComponent<RectTransform>();
  mine.Place({0.5f, 0.5f}, {50, -40}, {200, 40});
  auto& reposition = bar2.AddComponent<Reposition>();
  reposition.backButton = back.GetComponent<RectTransform>();
  Vector2 before = mine.localToCanvas().Apply({0, 0});
  Step();
  Vector2 after = mine.localToCanvas().Apply({0, 0});
  EXPECT_NEAR(after.x, 90, 1e-3f);
  EXPECT_NEAR(after.y, before.y, 1e-3f);

  // Without a top bar there is nothing to follow.
  auto& lone = GameObject::Create("Lone", &canvas.transform()).AddComponent<RectTransform>();
  lone.Place({0, 0}, {300, 200}, {50, 50});
  // backButton is left unset, and the component must then leave the position as it was placed.
  lone.gameObject().AddComponent<Reposition>();
  Step();
  EXPECT_EQ(lone.anchoredPosition, (Vector2{300, 200}));
}

}  // namespace
