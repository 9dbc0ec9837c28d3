/*
 * Checks how scenes are loaded, merged and unloaded through ManagerScenes, and how a Singleton
 * component lives from its first copy to the quit notice. The fixture registers small scenes that
 * each build one object, named after the scene with "Root" added, so a test can tell by
 * GameObject::Find whose content is alive. Loads are only requested at first. A test therefore
 * steps the runtime before it reads the scene records.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreFixture.h"
#include "game/frame/ManagerScenes.h"
#include "game/frame/Singleton.h"

using namespace engine;

namespace {

// hooks tells an accepted copy from a refused one: it is 1 on the copy that became the instance
// and 0 on a later copy or one made after the quit notice.
struct Manager : Singleton<Manager> {
  int hooks = 0;
  void OnAwakeCallback() override { ++hooks; }
};

class SceneFlowTest : public enginetest::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    auto& reg = SceneRegistry::Instance();
    // The builder captures the name as a pointer by value; it points to a string literal, so it is
    // still good when the scene is built long after the loop.
    for (const char* name : {"Boot", "Bar", "Overlay", "Menu"})
      reg.Register(name, [name](Scene& s) { s.CreateObject(std::string(name) + "Root"); });
  }
};

TEST_F(SceneFlowTest, SingletonKeepsTheFirstCopyAndPersistsOnlyRoots) {
  Manager& first = GameObject::Create("First").AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &first);
  EXPECT_EQ(first.hooks, 1);
  EXPECT_EQ(&first.gameObject().scene(), &SceneManager::PersistentScene());

  GameObject& second = GameObject::Create("Second");
  Manager& copy = second.AddComponent<Manager>();
  EXPECT_EQ(copy.hooks, 0);
  // The handle is taken before the step because the plain reference is no use once the object is
  // destroyed, while the handle turns false.
  Handle<GameObject> secondHandle(second);
  Step();
  EXPECT_FALSE(secondHandle);  // the later copy destroyed its whole object
  EXPECT_EQ(Manager::Instance(), &first);

  rt.reset();
  rt = std::make_unique<Runtime>(std::make_unique<ManualClock>());  // a new run starts empty
  // The manager sits on a child here, so it becomes the instance but stays in its own scene.
  GameObject& parent = GameObject::Create("Parent");
  Manager& child = GameObject::Create("Child", &parent.transform()).AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), &child);
  EXPECT_NE(&child.gameObject().scene(), &SceneManager::PersistentScene());

  rt->NotifyQuit();
  EXPECT_TRUE(Manager::Quitting());
  EXPECT_EQ(Manager::Instance(), nullptr);
  Manager& late = GameObject::Create("Late").AddComponent<Manager>();
  EXPECT_EQ(late.hooks, 0);
}

TEST_F(SceneFlowTest, FirstNoticeOnlyRecordsThenThePendingMergeRuns) {
  // The start-up scene asks for the bar while it is being built, before its own notice.
  struct Starter : Component {
    void Awake() override {
      ManagerScenes::Initialize();
      ManagerScenes::LoadSceneAdditiveMerge("Bar");
    }
  };
  SceneRegistry::Instance().Register("Start", [](Scene& s) { s.CreateObject("Main").AddComponent<Starter>(); });
  SceneManager::LoadSceneAsync("Start");
  Step(4);
  ASSERT_TRUE(ManagerScenes::activeScene());
  EXPECT_EQ(*ManagerScenes::activeScene(), "Start");
  // Had the first notice run the merge, nothing would have been merged and the bar would stand alone.
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  ASSERT_NE(GameObject::Find("BarRoot"), nullptr);
  EXPECT_EQ(GameObject::Find("BarRoot")->scene().name(), "Start");
  EXPECT_FALSE(ManagerScenes::actionOnLoad());
}

TEST_F(SceneFlowTest, MergedOverlayJoinsTheActiveSceneAndClosesWithIt) {
  ManagerScenes::Initialize();
  SceneManager::LoadSceneAsync("Boot");
  Step(2);
  ASSERT_EQ(ManagerScenes::activeScene().value_or(""), "Boot");
  ManagerScenes::LoadSceneAdditiveMerge("Bar");
  Step(2);
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(&GameObject::Find("BarRoot")->scene(), ManagerScenes::activeSceneObject().get());
  EXPECT_EQ(ManagerScenes::lastAdditive().get(), nullptr);  // merged away
  // BarRoot was moved into Boot by the merge, so replacing Boot has to take it away too.
  ManagerScenes::LoadScene("Menu");
  Step(2);
  EXPECT_EQ(ManagerScenes::previousScene(), "Boot");
  EXPECT_EQ(*ManagerScenes::activeScene(), "Menu");
  EXPECT_EQ(GameObject::Find("BarRoot"), nullptr);
}

TEST_F(SceneFlowTest, UnloadSceneAdditiveWalksFromTheLastRecord) {
  ManagerScenes::Initialize();
  SceneManager::LoadSceneAsync("Boot");
  Step(2);
  EXPECT_TRUE(ManagerScenes::UnloadSceneAdditive("Never", true).empty());
  ManagerScenes::LoadSceneAdditive("Overlay");
  Step(2);
  // With these two the records read Overlay, Menu, Overlay. Unloading "Overlay" with false takes
  // one match from the end, index 2, and leaves indices 0 and 1 as they were.
  ManagerScenes::LoadSceneAdditive("Menu");
  ManagerScenes::LoadSceneAdditive("Overlay");
  Step(2);
  ASSERT_EQ(ManagerScenes::additiveScenes().size(), 3u);
  Scene* firstOverlay = ManagerScenes::additiveScenes()[0].scene.get();
  auto ops = ManagerScenes::UnloadSceneAdditive("Overlay", false);
  ASSERT_EQ(ops.size(), 1u);
  ASSERT_EQ(ManagerScenes::additiveScenes().size(), 2u);
  EXPECT_EQ(ManagerScenes::additiveScenes()[0].name, "Overlay");  // the earlier record stays
  EXPECT_EQ(ManagerScenes::additiveScenes()[0].scene.get(), firstOverlay);
  EXPECT_EQ(ManagerScenes::additiveScenes()[1].name, "Menu");
  // The record is gone at once, but the operation needs a step to finish. Boot and three additive
  // scenes made four, so three remain.
  Step();
  EXPECT_TRUE(ops[0]->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 3);
}

}  // namespace
