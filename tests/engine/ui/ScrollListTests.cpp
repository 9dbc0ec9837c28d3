#include <gtest/gtest.h>

#include <string>

#include "engine/app/TestHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollList.h"

using namespace engine;

namespace {

// A jigsaw piece: one that is grabbed at once holds the tray still until it
// is dropped.
class Piece : public Component {
 public:
  Handle<ScrollList> tray;
  bool grabAtOnce = false;
  int drags = 0;
  void OnPointerDown(const PointerEventData&) override {
    if (grabAtOnce) tray->Pause();
  }
  void OnPointerDrag(const PointerEventData&) override { ++drags; }
  void OnPointerUp(const PointerEventData&) override { tray->Resume(); }
};

// A tray 600 x 150 at (100, 500) with ten 100 px pieces, 120 px apart from
// x = 10: its content reaches 1190 px, so it scrolls 590.
void BuildTray(Scene&) {
  GameObject& camera = GameObject::Create("Main Camera");
  camera.tag = "MainCamera";
  camera.AddComponent<Camera>();
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& tray = GameObject::Create("Tray", &canvas.transform());
  tray.AddComponent<RectTransform>().Place({0, 0}, {100, 500}, {600, 150});
  tray.AddComponent<Image>().color = Color::Clear();
  tray.AddComponent<RectMask2D>();
  auto& list = tray.AddComponent<ScrollList>();
  GameObject& content = GameObject::Create("Content", &tray.transform());
  list.content = &content.AddComponent<RectTransform>();
  list.content->Place({0, 0}, {0, 0}, {600, 150});
  for (int i = 0; i < 10; ++i) {
    GameObject& piece = GameObject::Create("Piece" + std::to_string(i), &content.transform());
    piece.AddComponent<RectTransform>().Place({0, 0}, {10.0f + 120.0f * static_cast<float>(i), 25}, {100, 100});
    piece.AddComponent<Image>().color = Color::Rgb(0xf4a340);
    piece.AddComponent<Piece>().tray = &list;
  }
}

class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneRegistry::Instance().Clear();
    SceneRegistry::Instance().Register("Tray", BuildTray);
    HarnessOptions o;
    o.assetRoot = SUNVALE_TEST_ASSETS;
    h = std::make_unique<TestHarness>(o);
    ASSERT_TRUE(h->LoadScene("Tray"));
    h->Step();
    list = GameObject::Find("Tray")->GetComponent<ScrollList>();
  }
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
  }
  float PieceX(int i) {
    return GameObject::Find("Canvas/Tray/Content/Piece" + std::to_string(i))
        ->GetComponent<RectTransform>()
        ->canvasRect()
        .x;
  }
  std::unique_ptr<TestHarness> h;
  ScrollList* list = nullptr;
};

TEST_F(ScrollListTest, ScrollsUnderTheFingerCoastsAndStopsAtItsEnds) {
  EXPECT_FLOAT_EQ(list->maxScroll(), 590);
  // 200 px to the left in half a second, pressed on a piece.
  ASSERT_TRUE(h->Drag({500, 575}, {300, 575}, 0.5));
  float released = list->scrollPosition();
  EXPECT_NEAR(released, 200, 16);  // less the threshold it took to start
  EXPECT_NEAR(PieceX(0), 110 - released, 0.01f);
  EXPECT_GT(list->velocity(), 100);
  h->RunSeconds(4);
  EXPECT_GT(list->scrollPosition(), released + 20);  // it coasted on
  EXPECT_EQ(list->velocity(), 0);
  EXPECT_NEAR(PieceX(0), 110 - list->scrollPosition(), 0.01f);

  // Flung far either way, it stops at the ends.
  ASSERT_TRUE(h->Drag({650, 575}, {150, 575}, 0.1));
  h->RunSeconds(2);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 590);
  EXPECT_FLOAT_EQ(list->normalizedPosition(), 1);
  EXPECT_NEAR(PieceX(9), 600, 0.01f);  // the last piece's far edge on the tray's
  ASSERT_TRUE(h->Drag({150, 575}, {690, 575}, 0.1));
  h->RunSeconds(2);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);

  // A press that goes across the list is the piece's, not the list's.
  ASSERT_TRUE(h->Drag({200, 575}, {185, 380}, 0.3));
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
  EXPECT_GT(GameObject::Find("Piece0")->GetComponent<Piece>()->drags, 5);
  // Short of the threshold it does not move.
  ASSERT_TRUE(h->Drag({400, 575}, {392, 575}, 0.2));
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
}

TEST_F(ScrollListTest, APausedListHoldsStillUntilTheItemIsDropped) {
  Piece& piece = *GameObject::Find("Piece2")->GetComponent<Piece>();
  piece.grabAtOnce = true;
  // Dragged along the tray, the grabbed piece holds it: nothing scrolls.
  ASSERT_TRUE(h->Press({400, 575}));
  EXPECT_TRUE(list->paused());
  for (float x = 390; x >= 200; x -= 10) ASSERT_TRUE(h->Move({x, 575}));
  EXPECT_FLOAT_EQ(list->scrollPosition(), 0);
  EXPECT_GT(piece.drags, 10);

  // While paused, pieces leaving the tray do not shift what stays.
  list->SetScrollPosition(590);
  for (int i = 7; i < 10; ++i) GameObject::Find("Piece" + std::to_string(i))->SetActive(false);
  h->Step(3);
  EXPECT_FLOAT_EQ(list->scrollPosition(), 590);
  ASSERT_TRUE(h->Release({200, 575}));
  EXPECT_FALSE(list->paused());
  h->Step();
  EXPECT_FLOAT_EQ(list->maxScroll(), 10 + 6 * 120 + 100 - 600.0f);
  EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());

  // Pausing mid-coast stops it dead; resumed, the next drag scrolls again.
  piece.grabAtOnce = false;
  list->SetScrollPosition(0);
  ASSERT_TRUE(h->Drag({500, 575}, {400, 575}, 0.1));
  ASSERT_GT(list->velocity(), 0);
  list->Pause();
  float held = list->scrollPosition();
  h->Step(30);
  EXPECT_FLOAT_EQ(list->scrollPosition(), held);
  list->Resume();
  list->SetScrollPosition(0);
  ASSERT_TRUE(h->Drag({500, 575}, {400, 575}, 0.3));
  EXPECT_GT(list->scrollPosition(), 50);
}

}  // namespace
