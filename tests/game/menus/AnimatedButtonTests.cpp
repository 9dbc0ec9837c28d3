/*
 * Checks how touches drive a menu button's animator and how a touch plays a rig's animation. The
 * button tests write a small animator controller into a temporary asset folder, point the harness
 * at it, and build a scene with a camera and one button at the centre of the view. Touches are
 * sent in design coordinates, and the animator's state, its triggers and the number of taps are
 * read after the frames that let a change through. The rig test runs on the menus' own fixture and
 * follows the animation track from the touch until it goes idle.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "MenusFixture.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/TestHarness.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/TempFolder.h"
#include "engine/render/Camera.h"
#include "game/menus/ButtonSprite.h"
#include "game/menus/PlayAnimation.h"

using namespace engine;

namespace {

// Normal, Highlighted and Pressed, as the menus' button controllers have
// them: Pressed and Normal from anywhere, Highlighted only from Normal (so a
// highlight set while pressed waits).
constexpr const char* kController = R"({
  "default": "Normal",
  "states": [
    {"name": "Normal", "clip": {"length": 1, "loop": true}},
    {"name": "Highlighted", "clip": {"length": 1, "loop": true}},
    {"name": "Pressed", "clip": {"length": 1, "loop": true}}
  ],
  "transitions": [
    {"from": "*", "to": "Pressed", "trigger": "Pressed"},
    {"from": "*", "to": "Normal", "trigger": "Normal"},
    {"from": "Normal", "to": "Highlighted", "trigger": "Highlighted"}
  ]
})";

class ButtonSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file has to exist before the scene is loaded, because the animator refers to it by name.
    std::filesystem::create_directories(assets.path() / "anim");
    std::ofstream(assets.path() / "anim" / "menu_button.json") << kController;
    SceneRegistry::Instance().Clear();
    // A 2 x 2 unit button at the origin (design 567..767, 275..475).
    SceneRegistry::Instance().Register("ButtonSprite", [](Scene& s) {
      // Two units span 200 design pixels, so 100 pixels make one unit. A touch at (670, 380)
      // therefore hits the button, and one at (900, 375) misses it.
      GameObject& cam = s.CreateObject("Main Camera");
      cam.tag = "MainCamera";
      cam.AddComponent<Camera>();
      GameObject& button = s.CreateObject("Button");
      button.AddComponent<BoxCollider2D>(Vector2{2, 2});
      button.AddComponent<Animator>().controller = "menu_button";
      button.AddComponent<ButtonSprite>();
    });
    HarnessOptions options;
    options.assetRoot = assets.path().string();
    h = std::make_unique<TestHarness>(options);
    AnimationSystem::Install(h->runtime());  // harmless where the host has it already
    ASSERT_TRUE(h->LoadScene("ButtonSprite")) << h->lastError();
    h->Step();
    button = GameObject::Find("Button")->GetComponent<ButtonSprite>();
  }
  // The asset root and the loaded assets are static. Once the harness is gone the root is set back
  // and the assets are dropped, so later tests do not use the temporary folder.
  void TearDown() override {
    h.reset();
    SceneRegistry::Instance().Clear();
    AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
    Assets::Clear();
  }

  const std::string& State() const { return button->anim->GetCurrentStateName(); }

  // Declared before the harness so that it is destroyed after it, since members go in reverse
  // order.
  enginetest::TempFolder assets;
  std::unique_ptr<TestHarness> h;
  ButtonSprite* button = nullptr;
};

TEST_F(ButtonSpriteTest, TouchStatesDriveTheTriggersAndATapCallsTheAction) {
  ASSERT_TRUE(button->anim);
  EXPECT_EQ(State(), "Normal");
  int taps = 0;
  button->onClick = [&taps] { ++taps; };

  ASSERT_TRUE(h->Press({667, 375}));
  EXPECT_TRUE(button->clicked);
  EXPECT_EQ(State(), "Pressed");
  // Sliding off lets it go, and the highlight set on the way in is withdrawn.
  ASSERT_TRUE(h->Move({900, 375}));
  h->Step(2);
  EXPECT_EQ(State(), "Normal");
  // A trigger left set would fire as soon as Normal is reached, because Highlighted may follow
  // Normal, and the button would light up with no finger on it.
  EXPECT_FALSE(button->anim->IsTriggerSet("Highlighted"));
  // Back on while still held: pressed again, not highlighted.
  ASSERT_TRUE(h->Move({670, 380}));
  h->Step();
  EXPECT_EQ(State(), "Pressed");
  // What counts is where the finger is lifted: having slid off and back on, this still makes one
  // tap.
  ASSERT_TRUE(h->Release({670, 380}));
  h->Step();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(button->clicked);
  EXPECT_EQ(State(), "Normal");

  // Released elsewhere: it lets go, but that is no tap.
  ASSERT_TRUE(h->Press({667, 375}));
  ASSERT_TRUE(h->Move({900, 600}));
  ASSERT_TRUE(h->Release({900, 600}));
  h->Step();
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(button->clicked);
  EXPECT_EQ(State(), "Normal");

  // Unbound, a tap only lets go.
  button->onClick = nullptr;
  // With no action bound the tap must be harmless: the button is released and the count stays at
  // 1.
  ASSERT_TRUE(h->Tap({667, 375}));
  h->Step();
  EXPECT_FALSE(button->clicked);
  EXPECT_EQ(taps, 1);
}

class PlayAnimationTest : public menustest::MenusTest {};

TEST_F(PlayAnimationTest, TouchPlaysTheAnimationOnceThenIdleLoops) {
  SceneRegistry::Instance().Register("Rig", [](Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    GameObject& dino = s.CreateObject("Sprocket");
    dino.AddComponent<SkeletonAnimation>().rig = "sprocket";
    dino.AddComponent<BoxCollider2D>(Vector2{2, 2});
    dino.AddComponent<PlayAnimation>().animationName = "action";
  });
  AnimationSystem::Install(h->runtime());
  ASSERT_TRUE(h->LoadScene("Rig")) << h->lastError();
  h->Step();
  auto* play = GameObject::Find("Sprocket")->GetComponent<PlayAnimation>();
  ASSERT_TRUE(play->anim);
  SkeletonAnimation& rig = *play->anim;
  // Both names are needed, the one played by the touch and the one that follows it.
  ASSERT_TRUE(rig.HasAnimation("action") && rig.HasAnimation("idle"));

  ASSERT_TRUE(h->Press({667, 375})) << h->lastError();
  // Track 0 holds the animation being played. The action must not loop, or it would never give way
  // to idle.
  Handle<TrackEntry> action = rig.GetCurrent(0);
  ASSERT_TRUE(action);
  EXPECT_EQ(action->name(), "action");
  EXPECT_FALSE(action->loop);
  ASSERT_TRUE(h->Release({667, 375}));
  // The wait is taken from the rig's own duration plus a small margin, so it still fits if the
  // animation's length changes.
  h->RunSeconds(rig.GetAnimationDuration("action") + 0.1);
  // The track is read again because the idle animation has its own entry.
  Handle<TrackEntry> idle = rig.GetCurrent(0);
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->name(), "idle");
  EXPECT_TRUE(idle->loop);

  // Without a rig a touch does nothing.
  Destroy(&rig);
  // The rig is gone after this frame, so it must not be used through the reference any more. The
  // box is still there and takes the tap.
  h->Step();
  EXPECT_TRUE(h->Tap({667, 375}));
}

}  // namespace
