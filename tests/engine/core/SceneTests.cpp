/*
 * Drives scene loading, merging and unloading through SceneManager, with small scenes registered
 * by name. A load request first preloads the scene's assets over one or more frames and then
 * builds the scene, so the tests call Step between asking and checking. The returned operation
 * tells how far the load is and can hold back the activation. Recorder lines in the journal show
 * when old scenes are torn down and new ones wake.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/core/Log.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// A frame preloads 64 assets: the hub's take a frame and a half.
constexpr size_t kHubAssets = 96;

class SceneTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& reg = SceneRegistry::Instance();
    // The builders capture this fixture, so they may only run while it exists. Each test registers
    // them anew with its own journal.
    reg.Register("Menu", [this](Scene&) { GameObject::Create("MenuRoot").AddComponent<Recorder>(&journal); });
    // A SceneBuilder pairs the build function with one that lists the assets to preload; the plain
    // functions around it list none.
    reg.Register("Hub", SceneBuilder{[this](Scene& s) { s.CreateObject("HubRoot").AddComponent<Recorder>(&journal); },
                                     [] { return std::vector<std::string>(kHubAssets, "a"); }});
    reg.Register("Broken", [](Scene& s) {
      // Made before the throw, so a failed build has an object that must be cleaned up.
      s.CreateObject("Half");
      throw std::runtime_error("missing layout");
    });
    SceneManager::SetPreloader([this](const std::string& name) { preloaded.push_back(name); });
  }
  std::vector<std::string> preloaded;
};

TEST_F(SceneTest, AsyncLoadReportsPreloadProgressAndHoldsActivation) {
  std::vector<std::string> loaded;
  SceneManager::sceneLoaded().Add([&](Scene& s, LoadSceneMode) { loaded.push_back(s.name()); });
  auto op = SceneManager::LoadSceneAsync("Hub");
  op->allowSceneActivation = false;
  EXPECT_FALSE(op->isDone());
  Step();  // 64 assets a frame
  // 64 of 96 assets are two thirds, and preloading covers the first 0.9 of the progress: 0.9 * 64
  // / 96 = 0.6.
  EXPECT_FLOAT_EQ(op->progress(), 0.6f);
  Step(5);
  EXPECT_EQ(op->progress(), 0.9f);  // held at 0.9 until activation is allowed
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Hub"), nullptr);
  EXPECT_EQ(preloaded.size(), kHubAssets);
  op->allowSceneActivation = true;
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Hub");
  EXPECT_EQ(loaded, std::vector<std::string>{"Hub"});
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"HubRoot:Awake", "HubRoot:OnEnable"}));
}

// Callers wait for "progress >= 0.9" before allowing activation.
TEST_F(SceneTest, HeldProgressIsExactlyNineTenthsWhateverTheAssetCount) {
  // Includes the counts on both sides of the 64 assets a frame takes, and odd ones whose fractions
  // are not exact in floating point.
  for (int count : {1, 3, 7, 13, 63, 64, 65, 129}) {
    SCOPED_TRACE(count);
    const std::string name = "Assets" + std::to_string(count);
    SceneRegistry::Instance().Register(
        name,
        SceneBuilder{[](Scene&) {}, [count] { return std::vector<std::string>(static_cast<size_t>(count), "a"); }});
    auto op = SceneManager::LoadSceneAsync(name);
    op->allowSceneActivation = false;
    // Enough frames for every count: 63 needs one and gets one, 65 needs and gets two, 129 needs
    // and gets three.
    Step(count / 64 + 1);
    EXPECT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    Step();
    EXPECT_TRUE(op->isDone());
  }
}

TEST_F(SceneTest, SingleReplacesAdditiveAddsAndPersistentObjectsSurvive) {
  SceneManager::LoadScene("Menu");
  Step();
  GameObject& keeper = GameObject::Create("Keeper");
  keeper.AddComponent<Recorder>(&journal);
  SceneManager::DontDestroyOnLoad(keeper);
  auto add = SceneManager::LoadSceneAsync("Hub", LoadSceneMode::Additive);
  // The 96 assets take two frames; the third leaves room for the activation.
  Step(3);
  ASSERT_TRUE(add->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");  // additive leaves the active scene
  journal.Clear();

  SceneManager::LoadScene("Menu");
  Step();
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_NE(GameObject::Find("Keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("HubRoot"), nullptr);
  // Old scenes go (with their callbacks) before the new one is built.
  std::vector<std::string> expected{"MenuRoot:OnDisable", "MenuRoot:OnDestroy", "HubRoot:OnDisable",
                                    "HubRoot:OnDestroy",  "MenuRoot:Awake",     "MenuRoot:OnEnable"};
  std::vector<std::string> got;
  // Leaves out the lines of the surviving Keeper and the per-frame callbacks, since only teardown
  // and building are compared.
  for (auto& l : journal.lines)
    if (l.rfind("Keeper", 0) != 0 && l.find("Update") == std::string::npos && l.find("Start") == std::string::npos)
      got.push_back(l);
  EXPECT_EQ(got, expected);
}

TEST_F(SceneTest, MergeMovesRootsAndUnloadRemovesScene) {
  SceneManager::LoadScene("Menu");
  Step();
  SceneManager::LoadScene("Hub", LoadSceneMode::Additive);
  Step();
  Scene* hub = SceneManager::GetSceneByName("Hub");
  ASSERT_NE(hub, nullptr);
  Handle<Scene> hubHandle(hub);
  // Takes effect at once, without a Step: the hub scene is gone after this call, so the raw
  // pointer must not be used again, and its root now belongs to the active scene.
  SceneManager::MergeScenes(*hub, SceneManager::GetActiveScene());
  EXPECT_FALSE(hubHandle);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(&GameObject::Find("HubRoot")->scene(), &SceneManager::GetActiveScene());

  // The name is free again after the merge, so a second Hub can be loaded and then unloaded
  // without touching the merged root.
  SceneManager::LoadScene("Hub", LoadSceneMode::Additive);
  Step();
  auto op = SceneManager::UnloadSceneAsync("Hub");
  EXPECT_FALSE(op->isDone());
  Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetSceneByName("Hub"), nullptr);
  EXPECT_NE(GameObject::Find("HubRoot"), nullptr);  // the merged copy stays
}

TEST_F(SceneTest, UnknownOrFailingScenesAreLoggedByNameNotCrashes) {
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::Error) errors.push_back(s);
  });
  auto unknown = SceneManager::LoadSceneAsync("Nowhere");
  // An unregistered name fails inside the call itself, while a failing builder is only noticed
  // once a frame runs it.
  EXPECT_TRUE(unknown->isDone());
  EXPECT_TRUE(unknown->failed());
  auto broken = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
  Step(2);
  Log::RemoveSink(sink);
  EXPECT_TRUE(broken->isDone());
  EXPECT_TRUE(broken->failed());
  EXPECT_EQ(SceneManager::GetSceneByName("Broken"), nullptr);
  EXPECT_EQ(GameObject::Find("Half"), nullptr);
  ASSERT_EQ(errors.size(), 2u);
  // The errors come in the order of the failures: the unknown name at the call, the broken build
  // during the frames after it.
  EXPECT_NE(errors[0].find("'Nowhere'"), std::string::npos);
  EXPECT_NE(errors[1].find("'Broken' failed to build: missing layout"), std::string::npos);
}

}  // namespace
