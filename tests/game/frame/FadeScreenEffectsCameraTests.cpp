/*
 * Checks that a persistent effects camera draws one layer into a texture, shows it over the scene
 * and copies the position and size of the current scene's main camera. The fixture registers two
 * scenes whose cameras differ in place and size, and MakeRig builds the effects camera, canvas and
 * picture that outlive scene changes. The tests load the scenes by name, step a few frames, then
 * compare the rig's camera with the scene's and read pixels from the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/textures/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/ScreenEffectsCamera.h"

using namespace engine;
using enginetest::NearColor;

namespace {

// Used as a bit position: 1u << 8 is 256, the rig's whole mask, and its complement is the mask of
// the scene cameras.
constexpr int kEffectsLayer = 8;

class ScreenEffectsCameraTest : public enginetest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    SceneRegistry::Instance().Clear();
    // Each scene has its own main camera, which leaves the effects layer out,
    // and a red spark on that layer where its camera looks.
    for (auto [name, at, size] : {std::tuple{"Near", Vector3{3, 2, -10}, 2.0f}, {"Far", Vector3{-4, 1, -10}, 5.0f}}) {
      // Plain copies, because C++17 lambdas cannot capture structured bindings. The builder runs
      // long after this loop, so it captures them by value.
      Vector3 where = at;
      float orthographic = size;
      SceneRegistry::Instance().Register(name, [where, orthographic](Scene& s) {
        GameObject& camera = s.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.transform().SetPosition(where);
        auto& main = camera.AddComponent<Camera>();
        main.orthographicSize = orthographic;
        main.backgroundColor = Color::Black();
        main.cullingMask = ~(1u << kEffectsLayer);
        GameObject& spark = s.CreateObject("Spark");
        spark.layer = kEffectsLayer;
        // Same x and y as the camera but at z 0, ten units in front of it, so the spark sits at
        // the centre of the view.
        spark.transform().SetPosition({where.x, where.y, 0});
        spark.AddComponent<SpriteRenderer>().sprite = Sprite("art/red.svg");
      });
    }
  }
  void TearDown() override {
    RenderTest::TearDown();
    SceneRegistry::Instance().Clear();
  }

  // The persistent effects rig: a camera that draws only the effects layer
  // and a full-screen picture showing what it drew.
  ScreenEffectsCamera& MakeRig() {
    // Awake is held back until cam and targetImage are set below, so the component wakes with its
    // references in place.
    rt->BeginDeferAwake();
    GameObject& root = GameObject::Create("ScreenEffects");
    SceneManager::DontDestroyOnLoad(root);
    auto& effects = root.AddComponent<Camera>();
    effects.cullingMask = 1u << kEffectsLayer;
    effects.backgroundColor = Color::Clear();
    effects.SetEnabled(false);  // switched on by the component
    root.AddComponent<Canvas>().sortingOrder = 10;
    GameObject& picture = GameObject::Create("Picture", &root.transform());
    picture.AddComponent<RectTransform>().Stretch();
    auto& image = picture.AddComponent<Image>();
    // The picture covers the whole screen and would otherwise catch input meant for what lies
    // under it.
    image.raycastTarget = false;
    auto& rig = root.AddComponent<ScreenEffectsCamera>();
    rig.cam = effects;
    rig.targetImage = image;
    rt->EndDeferAwake();
    return rig;
  }
};

TEST_F(ScreenEffectsCameraTest, DrawsItsLayerOverTheSceneAndFollowsEachScenesCamera) {
  ScreenEffectsCamera& rig = MakeRig();
  ASSERT_TRUE(rig.texture);
  EXPECT_EQ(rig.texture->size(), (Vector2{1334, 750}));
  EXPECT_TRUE(rig.cam->enabled());
  EXPECT_EQ(rig.cam->targetTexture.get(), rig.texture.get());
  EXPECT_EQ(rig.targetImage->sprite.picture, rig.texture->pictureName());
  EXPECT_EQ(rig.targetImage->color, Color::White());

  struct Case {
    const char* scene;
    Vector3 at;
    float size;
  };
  for (const Case& c : {Case{"Near", {3, 2, -10}, 2}, Case{"Far", {-4, 1, -10}, 5}}) {
    SCOPED_TRACE(c.scene);
    // The load is asynchronous; the three steps below give it time to finish and the rig time to
    // follow.
    SceneManager::LoadSceneAsync(c.scene);
    Step(3);
    ASSERT_TRUE(rig.mainCamera);
    // Compares the scene itself, so a camera left over from the previous scene would fail.
    EXPECT_EQ(&rig.mainCamera->gameObject().scene(), SceneManager::GetSceneByName(c.scene));
    EXPECT_FLOAT_EQ(rig.cam->orthographicSize, c.size);
    EXPECT_EQ(rig.cam->transform().position(), c.at);
    // The main camera leaves the spark out; it shows through the effects picture.
    EXPECT_TRUE(NearColor(Pixel({667, 375}), {1, 0, 0}));
    // Away from the spark the effects picture is transparent, so the black background of the main
    // camera shows.
    EXPECT_TRUE(NearColor(Pixel({40, 40}), {0, 0, 0}));
  }

  // Moving the scene's camera moves the effects camera after the frame's updates.
  rig.mainCamera->transform().SetPosition({0, 0, -10});
  Step();
  EXPECT_EQ(rig.cam->transform().position(), (Vector3{0, 0, -10}));
}

TEST_F(ScreenEffectsCameraTest, StopsListeningWhileDisabled) {
  ScreenEffectsCamera& rig = MakeRig();
  rig.SetEnabled(false);
  SceneManager::LoadSceneAsync("Near");
  Step(3);
  EXPECT_FALSE(rig.mainCamera);
  // MakeRig sets no size, and 3.75 matches neither scene's camera (2 and 5), so nothing was copied
  // while disabled.
  EXPECT_FLOAT_EQ(rig.cam->orthographicSize, 3.75f);
  rig.SetEnabled(true);
  SceneManager::LoadSceneAsync("Far");
  Step(3);
  EXPECT_FLOAT_EQ(rig.cam->orthographicSize, 5);
}

}  // namespace
