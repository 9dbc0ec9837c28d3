// Drawing a frame only where it differs from the last one: which rectangles
// the comparison marks, and real frames drawn that way against the same
// frames drawn whole.
#include <gtest/gtest.h>

#include <vector>

#include "../ui/UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/software/FrameDamage.h"
#include "engine/render/textures/RenderTexture.h"

using namespace engine;
using enginetest::UiTest;

namespace {

bool Covers(const std::vector<SDL_Rect>& areas, int x, int y) {
  for (const SDL_Rect& a : areas)
    if (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return true;
  return false;
}

long long Area(const std::vector<SDL_Rect>& areas) {
  long long n = 0;
  for (const SDL_Rect& a : areas) n += static_cast<long long>(a.w) * a.h;
  return n;
}

const DrawnItem kBack{1, {0, 0, 640, 360}};
const DrawnItem kA{2, {100, 100, 50, 50}};
const DrawnItem kB{3, {120, 120, 50, 50}};
const DrawnItem kC{4, {400, 200, 30, 30}};

struct DamageCase {
  const char* what;
  std::vector<DrawnItem> previous, current;
  std::vector<SDL_Point> marked, untouched;
};

TEST(FrameDamage, MarksWhatChangedAndNothingElse) {
  const DrawnItem aMoved{5, {300, 40, 50, 50}};
  const std::vector<DamageCase> cases = {
      {"the same frame", {kBack, kA, kB, kC}, {kBack, kA, kB, kC}, {}, {{125, 125}, {5, 5}}},
      {"one drawing moved", {kBack, kA, kC}, {kBack, aMoved, kC}, {{101, 101}, {320, 60}}, {{410, 210}, {5, 5}}},
      // Where they overlap the order shows; elsewhere each covers alone.
      {"two overlapping drawings swapped", {kBack, kA, kB}, {kBack, kB, kA}, {{101, 101}, {130, 130}}, {{410, 210}}},
      {"a drawing added in the middle", {kBack, kA, kC}, {kBack, kA, kB, kC}, {{165, 165}}, {{101, 101}, {410, 210}}},
      {"a drawing gone", {kBack, kA, kB, kC}, {kBack, kA, kC}, {{165, 165}}, {{101, 101}, {410, 210}}},
      {"the background changed", {kBack, kA}, {{9, kBack.bounds}, kA}, {{5, 5}, {639, 359}, {125, 125}}, {}},
  };
  for (const DamageCase& c : cases) {
    const std::vector<SDL_Rect> areas = FrameDamage(c.previous, c.current, 640, 360);
    for (SDL_Point p : c.marked) EXPECT_TRUE(Covers(areas, p.x, p.y)) << c.what << ": (" << p.x << ", " << p.y << ")";
    for (SDL_Point p : c.untouched)
      EXPECT_FALSE(Covers(areas, p.x, p.y)) << c.what << ": (" << p.x << ", " << p.y << ")";
    // Rectangles never overlap, so nothing is drawn twice.
    for (size_t i = 0; i < areas.size(); ++i)
      for (size_t j = i + 1; j < areas.size(); ++j) EXPECT_FALSE(SDL_HasIntersection(&areas[i], &areas[j])) << c.what;
  }
}

TEST(FrameDamage, StaysInsideTheOutputAndJoinsScatteredChanges) {
  const std::vector<SDL_Rect> edge = FrameDamage({}, {{1, {-40, 330, 100, 100}}}, 640, 360);
  ASSERT_EQ(edge.size(), 1u);
  EXPECT_EQ(edge[0].x, 0);
  EXPECT_EQ(edge[0].y + edge[0].h, 360);
  EXPECT_TRUE(FrameDamage({}, {{1, {700, 400, 10, 10}}}, 640, 360).empty());

  // Sparks all over: one rectangle rather than a hundred replays.
  std::vector<DrawnItem> sparks;
  for (int i = 0; i < 100; ++i) sparks.push_back({static_cast<uint64_t>(i + 10), {(i % 10) * 64, (i / 10) * 36, 4, 4}});
  const std::vector<SDL_Rect> joined = FrameDamage({}, sparks, 640, 360);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_GE(Area(joined), 576LL * 324);
}

class DamagedFrameTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    GeometryBatch::SetVerifyDamage(true);
  }
  void TearDown() override {
    GeometryBatch::SetVerifyDamage(false);
    UiTest::TearDown();
  }
};

TEST_F(DamagedFrameTest, MovingSpriteLeavesNothingBehindAndStillFramesCostNothing) {
  MakeCamera(Color{0.2f, 0.4f, 0.3f});
  GameObject& back = GameObject::Create("Back");
  back.AddComponent<SpriteRenderer>().sprite = Sprite("art/blue.svg");
  back.transform().SetLocalScale({20, 12, 1});
  GameObject& mover = GameObject::Create("Mover");
  auto& sr = mover.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite("art/red.svg");
  sr.color = Color{1, 1, 1, 0.6f};
  Step(10);
  const Color before = graphics->ReadPixel(667, 375);
  Step(1);
  EXPECT_EQ(graphics->lastDamagedPixels(), 0) << "a frame like the last one is drawn again";

  mover.transform().SetPosition({3, 1.5f});
  Step(1);
  const long long moved = graphics->lastDamagedPixels();
  EXPECT_GT(moved, 0);
  EXPECT_LT(moved, 1334LL * 750 / 4) << "only around the old and new places";
  // Where it was shows the background again, not a trail of blended copies.
  const Color uncovered = graphics->ReadPixel(667, 375);
  EXPECT_FALSE(enginetest::NearColor(uncovered, before));
  Step(5);
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(667, 375), uncovered));
  EXPECT_EQ(GeometryBatch::damageMismatches(), 0);

  // Drawing whole every frame gives the same picture.
  GeometryBatch::SetDamageTracking(false);
  Step(1);
  EXPECT_EQ(graphics->lastDamagedPixels(), 1334LL * 750);
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(667, 375), uncovered));
  GeometryBatch::SetDamageTracking(true);
}

// Turned sprites of one picture share one batch of triangles; when one of
// them moves, only the area around it is drawn again, not the box around
// both.
TEST_F(DamagedFrameTest, OneOfABatchMovingMarksOnlyItsOwnArea) {
  MakeCamera(Color{0.2f, 0.4f, 0.3f});
  GameObject* sprites[2];
  for (int i = 0; i < 2; ++i) {
    sprites[i] = &GameObject::Create("Turned");
    sprites[i]->AddComponent<SpriteRenderer>().sprite = Sprite("art/red.svg");
    sprites[i]->transform().SetPosition({i == 0 ? -5.f : 5.f, i == 0 ? -2.5f : 2.5f});
    sprites[i]->transform().SetLocalRotation(30);
  }
  Step(10);
  EXPECT_EQ(graphics->lastDrawCalls(), 2) << "both in one batch, as two groups";
  sprites[1]->transform().SetPosition({5.05f, 2.5f});
  Step(1);
  const long long drawn = graphics->lastDamagedPixels();
  EXPECT_GT(drawn, 0);
  EXPECT_LT(drawn, 1334LL * 750 / 20) << "the box around both would be most of the screen";
  EXPECT_EQ(GeometryBatch::damageMismatches(), 0);
}

// A camera filming into a texture shown on screen: drawn by our own code on
// its own surface, drawn again only when what it films changes, and the
// screen shows each change.
TEST_F(DamagedFrameTest, CameraTargetsAreOursAndStillOnesCostNothing) {
  MakeCamera(Color{0.5f, 0.5f, 0.5f});
  RenderTexture film(200, 100);
  GameObject& photoObject = GameObject::Create("Photo Camera");
  photoObject.transform().SetPosition({10, 0});
  auto& photo = photoObject.AddComponent<Camera>();
  photo.orthographicSize = 0.5f;
  photo.backgroundColor = Color{0, 1, 0};
  photo.targetTexture = &film;
  GameObject& subject = GameObject::Create("Subject");
  subject.transform().SetPosition({10, 0});
  subject.AddComponent<SpriteRenderer>().sprite = Sprite("art/red.svg");
  GameObject& board = GameObject::Create("Board");
  board.AddComponent<SpriteRenderer>().sprite = Sprite(film.pictureName());  // 200 x 100 px at the centre
  Step(10);
  EXPECT_EQ(graphics->lastComposited(), graphics->lastDrawCalls()) << "every drawing is ours";
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(667, 375), Color{1, 0, 0}));
  Step(1);
  EXPECT_EQ(graphics->lastDamagedPixels(), 0);

  subject.GetComponent<SpriteRenderer>()->sprite = Sprite("art/blue.svg");
  Step(1);
  EXPECT_GT(graphics->lastDamagedPixels(), 0);
  EXPECT_LE(graphics->lastDamagedPixels(), 240LL * 140) << "only where the film shows";
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(667, 375), Color{0, 0, 1}));
  EXPECT_TRUE(enginetest::NearColor(graphics->ReadPixel(570, 375), Color{0, 1, 0}));

  // A speck moving in the film redraws the screen only where it lands, not
  // the whole film.
  GameObject& speck = GameObject::Create("Speck");
  speck.transform().SetPosition({10.7f, 0.3f});
  speck.transform().SetLocalScale(0.15f);
  speck.AddComponent<SpriteRenderer>().sprite = Sprite("art/red.svg");
  Step(3);
  speck.transform().SetPosition({10.75f, 0.3f});
  Step(1);
  EXPECT_GT(graphics->lastDamagedPixels(), 0);
  EXPECT_LT(graphics->lastDamagedPixels(), 200LL * 100 / 2);
  EXPECT_EQ(GeometryBatch::damageMismatches(), 0);
}

}  // namespace
