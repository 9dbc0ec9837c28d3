/*
 * Checks the timed routines and the small helpers for arrays, random vectors and object
 * hierarchies. Routines run on a component of a throwaway host object and advance only when the
 * test steps the runtime, so each expected call can be tied to a frame. Random helpers are checked
 * by seeding the generator, then counting outcomes over many runs or comparing the draws that
 * follow. The hierarchy checks share one small tree whose active flags change as the test goes on,
 * so their order matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/CoreFixture.h"
#include "game/services/Routines.h"
#include "game/services/Utils.h"

using namespace engine;
using Lumora::Routines;
using Lumora::Utils;

namespace {

class HelperTest : public enginetest::CoreTest {
 protected:
  Component& Host() { return GameObject::Create("Host").AddComponent<Component>(); }
  // Frames of a chosen length let a test overshoot a duration by a known amount, which the
  // fixture's regular Step would not.
  void StepBy(double dt, int frames) {
    for (int i = 0; i < frames; ++i) rt->Frame(dt);
  }
};

// The callback gets elapsed time over duration. With 0.2 s frames and a 0.5 s duration that is
// 0.4, 0.8 and 1.2: the frame that passes the end still reports, unclamped, and then the done
// callback runs once. The remaining two frames add nothing.
TEST_F(HelperTest, DoWhilePassesUnclampedProgressAndZeroDurationsEndAtOnce) {
  Component& host = Host();
  std::vector<float> values;
  int done = 0;
  host.StartRoutine(Routines::DoWhileDo(
      0.5f, [&](float v) { values.push_back(v); }, [&] { ++done; }));
  StepBy(0.2, 5);
  ASSERT_EQ(values.size(), 3u);
  EXPECT_NEAR(values[0], 0.4f, 1e-5);
  EXPECT_NEAR(values[1], 0.8f, 1e-5);
  EXPECT_NEAR(values[2], 1.2f, 1e-5);
  EXPECT_EQ(done, 1);

  values.clear();
  done = 0;
  host.StartRoutine(Routines::DoWhile(0, [&](float v) { values.push_back(v); }));
  host.StartRoutine(Routines::DoWhileDo(
      0, [&](float v) { values.push_back(v); }, [&] { ++done; }));
  EXPECT_EQ(done, 1);  // at once, before any frame
  StepBy(0.2, 2);
  EXPECT_TRUE(values.empty());
}

// Even a wait of zero takes one frame, so the caller can finish its own work before the callback
// runs. A wait of 0.5 s is 30 frames, hence no call after 29.
TEST_F(HelperTest, DoWaitsRealTimeAndNeverCallsAtOnce) {
  Component& host = Host();
  int calls = 0;
  Time::timeScale = 0;  // a paused game does not hold Do back
  host.StartRoutine(Routines::Do(0, [&] { ++calls; }));
  EXPECT_EQ(calls, 0);
  Step();
  EXPECT_EQ(calls, 1);
  host.StartRoutine(Routines::Do(0.5f, [&] { ++calls; }));
  Step(29);
  EXPECT_EQ(calls, 1);
  Step();
  EXPECT_EQ(calls, 2);
}

// Counts the permutations of {0, 1, 2} a shuffle produces.
template <class F>
std::map<std::vector<int>, int> Permutations(F shuffle, int runs) {
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < runs; ++i) {
    std::vector<int> v{0, 1, 2};
    // Every run starts from the ordered vector, so the result itself names the permutation.
    shuffle(v);
    ++seen[v];
  }
  return seen;
}

// ShuffleArray may leave an element where it is, so three elements give all 6 orders, about 1000
// times each in 6000 runs. Shuffle moves every element, which leaves 2 orders of about 3000 each.
// The fixed seed makes the counts repeatable.
TEST_F(HelperTest, ShuffleBoundsDiffer) {
  Random::InitState(11);
  const int runs = 6000;
  auto all = Permutations([](std::vector<int>& v) { Utils::ShuffleArray(v); }, runs);
  ASSERT_EQ(all.size(), 6u);  // every order, identity included
  for (auto& [perm, count] : all) EXPECT_NEAR(count, runs / 6, runs / 6 * 0.15);

  auto cycles = Permutations([](std::vector<int>& v) { Utils::Shuffle(v); }, runs);
  ASSERT_EQ(cycles.size(), 2u);  // only the two 3-cycles: nothing stays in place
  for (auto& [perm, count] : cycles) {
    for (int i = 0; i < 3; ++i) EXPECT_NE(perm[static_cast<size_t>(i)], i);
    EXPECT_NEAR(count, runs / 2, runs / 2 * 0.1);
  }

  for (int i = 0; i < 50; ++i) {
    std::vector<int> two{0, 1};
    Utils::Shuffle(two);
    ASSERT_EQ(two, (std::vector<int>{1, 0}));
  }
  std::vector<int> one{5}, none;
  Utils::Shuffle(one);
  Utils::ShuffleArray(none);
  EXPECT_EQ(one, std::vector<int>{5});

  // Both arrays get the same swaps, so a key of 3 still sits beside 'd'. The values may be longer
  // than the keys; the surplus tail stays in place.
  std::vector<int> keys{0, 1, 2, 3, 4};
  std::vector<char> vals{'a', 'b', 'c', 'd', 'e', 'z'};
  Utils::ShuffleArray2(keys, vals);
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(vals[i], 'a' + keys[i]);
  EXPECT_EQ(vals[5], 'z');
}

TEST_F(HelperTest, ArrayBuildersVectorsAndHierarchyHelpers) {
  EXPECT_EQ(Utils::IndexedArray(4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(Utils::PopulatedArray(3, 7), (std::vector<int>{7, 7, 7}));
  // The result is the index of the first match, or -1 when there is none.
  EXPECT_EQ(Utils::ContainsInt({4, 5, 5}, 5), 1);
  EXPECT_EQ(Utils::ContainsInt({}, 5), -1);
  auto sorted = Utils::ShuffledIndexArray(10);
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, Utils::IndexedArray(10));

  Random::InitState(3);
  Vector3 zero = Utils::RandomVector3(5, 2);
  int after = Random::Range(0, 1 << 30);
  // Seeding again and drawing without the vector call must give the same number; a draw hidden
  // inside RandomVector3 would have shifted it.
  Random::InitState(3);
  EXPECT_EQ(zero, Vector3{});
  EXPECT_EQ(Random::Range(0, 1 << 30), after);  // flag 2 draws nothing
  EXPECT_EQ(Utils::RandomVector3(5, 1).z, 0);
  Vector2 v = Utils::RandomVector2(3);
  EXPECT_TRUE(v.x >= 0 && v.x < 3 && v.x == std::floor(v.x));

  GameObject& root = GameObject::Create("Root");
  GameObject& mid = GameObject::Create("Mid", &root.transform());
  GameObject& leaf = GameObject::Create("Leaf", &mid.transform());
  GameObject::Create("Last", &root.transform()).SetActive(false);
  root.SetActive(false);
  EXPECT_TRUE(Utils::CheckActiveHerarchy(root));  // a root's own flag is not tested
  EXPECT_TRUE(Utils::CheckActiveHerarchy(leaf));
  mid.SetActive(false);
  EXPECT_FALSE(Utils::CheckActiveHerarchy(leaf));
  // Only root's direct children count, each by its own flag: leaf is still switched on but is not
  // returned. Once mid is on again it is found, although root itself is off.
  EXPECT_EQ(Utils::GetLastActive(root), nullptr);
  mid.SetActive(true);
  EXPECT_EQ(Utils::GetLastActive(root), &mid);
  Utils::ChangeLayerRecursive(root, 5);
  EXPECT_EQ(leaf.layer, 5);
  // Each element is preceded by a space and each row ends with a line break, the last one
  // included.
  EXPECT_EQ(Utils::Stringify(std::vector<std::vector<int>>{{1, 2}, {3}}), " 1 2\n 3\n");
}

}  // namespace
