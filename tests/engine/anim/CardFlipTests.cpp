#include <gtest/gtest.h>

#include <vector>

#include "AnimFixture.h"
#include "engine/anim/CardFlip.h"
#include "engine/render/drawables/SpriteRenderer.h"

using namespace engine;
using enginetest::AnimTest;
using enginetest::NearColor;

namespace {

const Color kBack{1, 0, 0}, kFace{0, 0, 1}, kBlack{0, 0, 0};
const Vector2 kCentre{667, 375};

class CardFlipTest : public AnimTest {
 protected:
  // A card one unit square (100 px) at the origin: red back, blue face.
  CardFlip& MakeCard() {
    MakeCamera(kBlack);
    GameObject& card = GameObject::Create("Card");
    auto side = [&](const char* name, const char* picture) {
      GameObject& g = GameObject::Create(name, &card.transform());
      g.AddComponent<SpriteRenderer>().sprite = Sprite(picture);
      return Handle<GameObject>(g);
    };
    auto& flip = card.AddComponent<CardFlip>();
    flip.back = side("Back", "art/red.svg");
    flip.face = side("Face", "art/blue.svg");
    flip.onFlipped.Add([this](bool up) { flipped.push_back(up); });
    return flip;
  }
  float Width(const CardFlip& c) const { return c.transform().localScale().x; }
  std::vector<bool> flipped;
};

TEST_F(CardFlipTest, ShowsItsBackNarrowingThenItsFaceWideningAndSaysWhenItIsOver) {
  CardFlip& card = MakeCard();
  card.transform().SetLocalScale(Vector3{1.5f, 1.5f, 1});
  Step();
  EXPECT_FALSE(card.faceUp());
  EXPECT_TRUE(card.back->activeSelf());
  EXPECT_FALSE(card.face->activeSelf());
  EXPECT_TRUE(NearColor(Pixel(kCentre), kBack));

  card.Flip();  // 0.4 s: 24 frames
  EXPECT_TRUE(card.faceUp());
  EXPECT_FALSE(card.showingFace());
  float previous = Width(card);
  for (int frame = 1; frame <= 24; ++frame) {
    SCOPED_TRACE(frame);
    Step();
    if (frame != 12) {  // frame 12 is the edge itself
      EXPECT_EQ(card.showingFace(), frame > 12);
    }
    EXPECT_EQ(card.face->activeSelf(), card.showingFace());
    EXPECT_NE(card.back->activeSelf(), card.showingFace());
    if (frame < 12) {
      EXPECT_LT(Width(card), previous);
    } else if (frame > 12) {
      EXPECT_GT(Width(card), previous);
    }
    EXPECT_FLOAT_EQ(card.transform().localScale().y, 1.5f);
    previous = Width(card);
    if (frame == 9 || frame == 15) {
      // About 82 px of 150 wide: 41 either side of the middle.
      EXPECT_TRUE(NearColor(Pixel(kCentre), frame == 9 ? kBack : kFace));
      EXPECT_TRUE(NearColor(Pixel({kCentre.x + 50, kCentre.y}), kBlack));
      EXPECT_TRUE(NearColor(Pixel({kCentre.x + 35, kCentre.y}), frame == 9 ? kBack : kFace));
    }
    EXPECT_EQ(card.turning(), frame < 24);
    EXPECT_EQ(flipped.size(), frame < 24 ? 0u : 1u);
  }
  EXPECT_FLOAT_EQ(Width(card), 1.5f);
  EXPECT_EQ(flipped, std::vector<bool>{true});
  EXPECT_TRUE(NearColor(Pixel({kCentre.x + 70, kCentre.y}), kFace));
  card.FlipFaceUp();  // already there
  EXPECT_FALSE(card.turning());
}

TEST_F(CardFlipTest, TurnsBackSmoothlyMidTurnAndEndsAtOnceWhenCutShort) {
  CardFlip& card = MakeCard();
  Step();
  card.FlipFaceUp();
  Step(8);
  float width = Width(card);
  card.FlipFaceDown();  // back the way it came, from where it is
  EXPECT_FALSE(card.faceUp());
  Step();
  EXPECT_GT(Width(card), width);
  EXPECT_FALSE(card.showingFace());
  Step(6);
  EXPECT_TRUE(card.turning());
  Step();
  EXPECT_FALSE(card.turning());
  EXPECT_FLOAT_EQ(Width(card), 1);
  EXPECT_EQ(flipped, std::vector<bool>{false});

  // Deactivated mid-turn: it rests on the side it was going to.
  card.Flip();
  Step(15);
  card.gameObject().SetActive(false);
  EXPECT_FALSE(card.turning());
  EXPECT_FLOAT_EQ(Width(card), 1);
  EXPECT_TRUE(card.face->activeSelf());
  EXPECT_FALSE(card.back->activeSelf());

  // SetFaceUp puts it either way at once, without a turn or the event.
  card.gameObject().SetActive(true);
  card.Flip();
  Step(3);
  card.SetFaceUp(true);
  EXPECT_FALSE(card.turning());
  EXPECT_TRUE(card.showingFace());
  EXPECT_FLOAT_EQ(Width(card), 1);
  card.duration = 0;
  card.Flip();  // no time to turn: over at once
  EXPECT_FALSE(card.showingFace());
  EXPECT_EQ(flipped, (std::vector<bool>{false, false}));
}

}  // namespace
