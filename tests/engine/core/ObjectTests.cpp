/*
 * Pins down how objects, components and transforms behave from one frame to the next. Most tests
 * build a small tree, call Step to run frames, and then look at handles or at the journal, where
 * each Recorder writes its object's name and the callback that ran. The order of calls matters
 * throughout: creation and activation call back at once, Start and the updates wait for a Step,
 * and destroyed objects stay reachable through handles until their frame ends. Clearing the
 * journal between stages keeps each expected list down to the callbacks of that stage.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CoreFixture.h"
#include "engine/core/Time.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

using Lines = std::vector<std::string>;

// Awake and OnEnable run inside AddComponent, while Start waits for the first frame. Switching the
// object off and on repeats OnDisable and OnEnable but neither Awake nor Start.
TEST_F(CoreTest, LifecycleRunsInFrameOrder) {
  Journal& j = journal;
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Recorder>(&j);
  EXPECT_EQ(j.lines, (Lines{"A:Awake", "A:OnEnable"}));
  j.Clear();
  Step();
  EXPECT_EQ(j.lines, (Lines{"A:Start", "A:Update", "A:LateUpdate"}));
  j.Clear();
  a.SetActive(false);
  a.SetActive(true);
  Destroy(a);
  EXPECT_EQ(j.lines, (Lines{"A:OnDisable", "A:OnEnable"}));
  j.Clear();
  Step();
  // The destroy waits for the end of the frame: this frame still updates it.
  EXPECT_EQ(j.lines, (Lines{"A:Update", "A:LateUpdate", "A:OnDisable", "A:OnDestroy"}));
}

// Awake depends only on the object becoming active in the hierarchy, even with the component
// disabled. OnEnable needs both, so it comes when the second condition is met.
TEST_F(CoreTest, AwakeWaitsForFirstActivationAndDisabledComponentsSkipEnable) {
  Journal& j = journal;
  GameObject& parent = GameObject::Create("P");
  parent.SetActive(false);
  GameObject& child = GameObject::Create("C", &parent.transform());
  auto& rec = child.AddComponent<Recorder>(&j);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
  // Disabled before the parent wakes, so that the activation below yields Awake alone.
  rec.SetEnabled(false);
  parent.SetActive(true);
  EXPECT_EQ(j.lines, (Lines{"C:Awake"}));
  rec.SetEnabled(true);
  Step();
  EXPECT_EQ(j.lines, (Lines{"C:Awake", "C:OnEnable", "C:Start", "C:Update", "C:LateUpdate"}));
}

// Queues the root twice and its child once more, so the end of the frame meets the same objects by
// several routes.
TEST_F(CoreTest, HandlesTurnNullAfterDeferredDestroyAndDoubleDestroyIsHarmless) {
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &root.transform());
  auto& comp = child.AddComponent<Recorder>();
  Handle<GameObject> hRoot(root), hChild(child);
  Handle<Recorder> hComp(comp);
  Destroy(root);
  Destroy(root);
  Destroy(hChild);
  EXPECT_TRUE(hRoot && hChild && hComp);  // still there until the frame ends
  // Searching by name skips an object as soon as its destroy is requested, although handles still
  // reach it.
  EXPECT_EQ(GameObject::Find("Root"), nullptr);
  Step();
  EXPECT_FALSE(hRoot);
  EXPECT_FALSE(hChild);
  EXPECT_FALSE(hComp);
  // Going through a dead handle throws instead of dereferencing null.
  EXPECT_THROW(hComp->enabled(), MissingReferenceError);
  Destroy(hRoot);  // null: nothing happens
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

TEST_F(CoreTest, DestroyingAComponentKeepsItsObject) {
  Journal& j = journal;
  GameObject& a = GameObject::Create("A");
  auto& rec = a.AddComponent<Recorder>(&j);
  Step();
  j.Clear();
  Destroy(&rec);
  // The component is no longer found right after Destroy, before its OnDestroy has run.
  EXPECT_EQ(a.GetComponent<Recorder>(), nullptr);
  Step();
  // No Update appears for this frame, unlike the destroy of a whole object in
  // LifecycleRunsInFrameOrder, where the last frame is still updated.
  EXPECT_EQ(j.lines, (Lines{"A:OnDisable", "A:OnDestroy"}));
  EXPECT_TRUE(a.IsAlive());
}

// Frames of 1/60 s a delayed destroy waits: it goes at the end of the first
// frame whose game time reaches the delay.
TEST_F(CoreTest, DelayedDestroysWaitForGameTime) {
  struct Case {
    const char* what;
    double delay;
    float timeScale;
    int frames;
  };
  // At half speed a frame adds only 1/120 s of game time, so 0.5 s takes 60 frames. A delay of
  // exactly one frame counts as reached at the end of that frame.
  const Case cases[] = {
      {"half a second", 0.5, 1, 30},      {"half a second at half speed", 0.5, 0.5f, 60},
      {"one frame", 1.0 / 60, 1, 1},      {"no delay: this frame", 0, 1, 1},
      {"negative: this frame", -2, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Time::timeScale = c.timeScale;
    Step();  // not at time 0
    Handle<GameObject> h(GameObject::Create("Crumb"));
    Destroy(h, c.delay);
    int frames = 0;
    // The cap turns a destroy that never comes into a failed count instead of an endless loop.
    while (h && frames < 200) {
      Step();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
  }
  Time::timeScale = 1;

  // A component alone, its object kept.
  GameObject& a = GameObject::Create("A");
  Handle<Recorder> rec(a.AddComponent<Recorder>());
  // 0.1 s is six frames of 1/60 s: the component is there after five and gone after the sixth.
  Destroy(rec.get(), 0.1);
  Step(5);
  EXPECT_TRUE(rec);
  Step();
  EXPECT_FALSE(rec);
  EXPECT_TRUE(a.IsAlive());
}

// Sets up one object for each way a timed destroy can end: replaced by an earlier one, overtaken
// by an immediate one, lost with its parent, never due, or refused.
TEST_F(CoreTest, DelayedDestroysGiveWayToEarlierOnesAndForgetObjectsGoneMeanwhile) {
  Handle<GameObject> later(GameObject::Create("Later"));
  Destroy(later, 5.0);
  Destroy(later, 0.25);  // the earlier one wins
  Handle<GameObject> now(GameObject::Create("Now"));
  Destroy(now, 1.0);
  Destroy(now);
  GameObject& parent = GameObject::Create("Parent");
  Handle<GameObject> child(GameObject::Create("Child", &parent.transform()));
  // The parent goes this frame, long before the child's 0.1 s are up, so the waiting entry
  // outlives its object.
  Destroy(child, 0.1);
  Destroy(parent);
  Handle<GameObject> never(GameObject::Create("Never"));
  Destroy(never, std::numeric_limits<double>::infinity());
  std::vector<std::string> warnings;
  int sink = Log::AddSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  Handle<GameObject> kept(GameObject::Create("Kept"));
  // NaN compares false with every time, so it could never come due. It is refused with a warning,
  // whereas infinity is accepted and waits.
  Destroy(kept, std::nan(""));
  Log::RemoveSink(sink);
  EXPECT_EQ(warnings, (Lines{"Destroy: the delay for 'Kept' is not a number; it is not destroyed"}));

  Step();
  EXPECT_FALSE(now);
  EXPECT_FALSE(child);
  EXPECT_TRUE(later);
  // 0.25 s is 15 frames. With the Step above that makes 16, while the replaced delay of 5 s is
  // still far off.
  Step(15);
  EXPECT_FALSE(later);
  // Ten more seconds take the clock past the replaced delays of 5 s and 1 s too.
  Step(600);
  EXPECT_TRUE(never);
  EXPECT_TRUE(kept);
  EXPECT_EQ(rt->timedDestroys().waiting(), 1u);  // only the infinite one still waits
}

TEST_F(CoreTest, TransformKeepsWorldOrLocalPlacementWhenReparented) {
  GameObject& p = GameObject::Create("P");
  p.transform().SetLocalPosition({2, 1});
  p.transform().SetLocalRotation(90);
  p.transform().SetLocalScale(2);
  GameObject& c = GameObject::Create("C");
  c.transform().SetPosition({3, 1});

  // True keeps the world placement, so the local values are recomputed against a parent that is
  // turned by 90 degrees and doubled in size.
  c.transform().SetParent(&p.transform(), true);
  EXPECT_NEAR(c.transform().position().x, 3, 1e-4);
  EXPECT_NEAR(c.transform().position().y, 1, 1e-4);
  EXPECT_NEAR(c.transform().localPosition().y, -0.5, 1e-4);  // (1,0) world offset, rotated back and halved
  EXPECT_NEAR(c.transform().rotation(), 0, 1e-3);

  // False keeps the local values instead: the local y of -0.5 now counts as the world y.
  c.transform().SetParent(nullptr, false);
  EXPECT_NEAR(c.transform().position().y, -0.5, 1e-4);

  GameObject& d = GameObject::Create("D", &p.transform());
  d.transform().SetLocalPosition({1, 0});
  // Local (1, 0) is doubled to (2, 0), turned by 90 degrees to (0, 2), then moved by the parent's
  // (2, 1) to (2, 3).
  EXPECT_NEAR(d.transform().position().x, 2, 1e-4);
  EXPECT_NEAR(d.transform().position().y, 3, 1e-4);
  EXPECT_NEAR(d.transform().lossyScale().x, 2, 1e-4);
  // A parent may not become its own descendant's child.
  p.transform().SetParent(&d.transform());
  // The request is ignored, and P stays a root.
  EXPECT_EQ(p.transform().parent(), nullptr);
}

TEST_F(CoreTest, SiblingOrderAndFindByNameAndPath) {
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root.transform());
  GameObject& b = GameObject::Create("B", &root.transform());
  GameObject& leaf = GameObject::Create("Leaf", &b.transform());
  // Moves B from index 1 to 0, which pushes A to 1.
  b.transform().SetAsFirstSibling();
  EXPECT_EQ(root.transform().GetChild(0), &b.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
  EXPECT_EQ(GameObject::Find("Leaf"), &leaf);
  EXPECT_EQ(GameObject::Find("Root/B/Leaf"), &leaf);
  // A transform searches below itself, so the path leaves out "Root", while GameObject::Find
  // starts at the scene's roots.
  EXPECT_EQ(root.transform().Find("B/Leaf"), &leaf.transform());
  EXPECT_EQ(leaf.Path(), "Root/B/Leaf");
  b.SetActive(false);
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);  // only active objects are found
  // Searching through the scene also reaches inactive objects.
  EXPECT_EQ(SceneManager::GetActiveScene().Find("Root/B/Leaf"), &leaf);
}

// Holds one handle into the copied tree and one out of it. Both go through Remap, which redirects
// only a handle whose target was copied too; without it the copy's target would still be the
// original's child.
struct Linked : Component {
  int value = 0;
  Handle<GameObject> target;
  Handle<GameObject> outside;
  void OnCloned(const CloneMap& map) override {
    map.Remap(target);
    map.Remap(outside);
  }
};

TEST_F(CoreTest, InstantiateCopiesTreeComponentsAndRemapsInnerHandles) {
  Journal& j = journal;
  GameObject& outsider = GameObject::Create("Outsider");
  GameObject& tmpl = GameObject::Create("Card");
  tmpl.tag = "Card";
  tmpl.transform().SetLocalPosition({4, 2});
  GameObject& face = GameObject::Create("Face", &tmpl.transform());
  face.AddComponent<Recorder>(&j);
  GameObject& hidden = GameObject::Create("Hidden", &tmpl.transform());
  hidden.SetActive(false);
  auto& link = tmpl.AddComponent<Linked>();
  link.value = 7;
  link.target = face;
  link.outside = outsider;
  // Drops the callbacks of the original Face, so that the lines checked below come from the copy
  // alone.
  j.Clear();

  GameObject& copy = Instantiate(tmpl);
  EXPECT_EQ(copy.name, "Card(Clone)");
  EXPECT_EQ(copy.tag, "Card");
  EXPECT_EQ(copy.transform().position(), (Vector3{4, 2, 0}));
  ASSERT_EQ(copy.transform().childCount(), 2);
  auto* l = copy.GetComponent<Linked>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->value, 7);
  // Children keep their order in the copy, so child 0 is the new Face and child 1 the new Hidden.
  EXPECT_EQ(l->target.get(), &copy.transform().GetChild(0)->gameObject());
  EXPECT_EQ(l->outside.get(), &outsider);  // outside the copied tree: unchanged
  EXPECT_FALSE(copy.transform().GetChild(1)->gameObject().activeSelf());
  // Awake and OnEnable of the copy run once the whole copy exists.
  EXPECT_EQ(j.lines, (Lines{"Face:Awake", "Face:OnEnable"}));
}

TEST_F(CoreTest, ErrorsInCallbacksAreLoggedAndPlayGoesOn) {
  struct Faulty : Component {
    int updates = 0;
    void Update() override {
      ++updates;
      throw std::runtime_error("boom");
    }
  };
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::Error) errors.push_back(s);
  });
  GameObject& a = GameObject::Create("A");
  auto& f = a.AddComponent<Faulty>();
  Step(2);
  // The sink writes to a local vector by reference, so it has to be removed before the test
  // returns.
  Log::RemoveSink(sink);
  // The throw in the first frame does not disable the component: it is updated, and fails, again
  // in the second.
  EXPECT_EQ(f.updates, 2);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("Update of"), std::string::npos);
  EXPECT_NE(errors[0].find("on 'A' failed: boom"), std::string::npos);
}

}  // namespace
