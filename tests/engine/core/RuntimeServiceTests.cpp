/*
 * Checks the objects a Runtime makes on request, one per type, and the order in which they go.
 * Small service types write their making and destruction to a journal through Note, so a test can
 * compare the whole sequence. Services may ask for others while being made, and the later ones are
 * destroyed first, which keeps what they depend on alive until they are gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::Journal;

namespace {

// Where the services below report; the tests point it at their journal.
Journal* reports = nullptr;

// Drops the line while no test has set a journal.
void Note(const std::string& line) {
  if (reports) reports->Add(line);
}

struct Counter {
  int value = 0;
  Counter() { Note("Counter made"); }
  ~Counter() { Note("Counter destroyed at " + std::to_string(value)); }
};

// Makes the counter while it is made, and still counts on it as it goes.
struct UsesCounter {
  // A member initializer runs before the constructor body, so Counter is finished before
  // "UsesCounter made" is noted.
  Counter& counter = Runtime::Current().Service<Counter>();
  UsesCounter() { Note("UsesCounter made"); }
  ~UsesCounter() { Note("UsesCounter destroyed, counter " + std::to_string(++counter.value)); }
};

struct Late {
  ~Late() { Note("Late destroyed"); }
};

struct NeedsItself {
  NeedsItself() { Runtime::Current().Service<NeedsItself>(); }
};

// A scene object that still uses the counter when it is destroyed.
class CountsOnDestroy : public Component {
 public:
  void OnDestroy() override {
    Note("object sees counter " + std::to_string(++Runtime::Current().Service<Counter>().value));
  }
};

class RuntimeServiceTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    reports = &journal;
  }
  void TearDown() override {
    // The base goes first, so that anything destroyed during its teardown can still write to the
    // journal.
    CoreTest::TearDown();
    reports = nullptr;
  }
};

TEST_F(RuntimeServiceTest, OneOfEachTypePerRunMadeOnFirstUse) {
  EXPECT_EQ(rt->FindService<Counter>(), nullptr);  // finding makes none
  Counter& counter = rt->Service<Counter>();
  counter.value = 3;
  EXPECT_EQ(&rt->Service<Counter>(), &counter);
  EXPECT_EQ(rt->FindService<Counter>(), &counter);
  EXPECT_EQ(rt->FindService<Late>(), nullptr);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Counter made"}));
}

TEST_F(RuntimeServiceTest, TheyDieWithTheRuntimeNewestFirstAfterItsObjects) {
  Scene& scene = SceneManager::GetActiveScene();
  scene.CreateObject("Counting").AddComponent<CountsOnDestroy>();
  rt->Service<UsesCounter>();  // makes Counter inside: Counter outlives it
  rt->Service<Late>();
  rt.reset();
  // The scene object raises the counter to 1 and UsesCounter raises it to 2, so the counter is
  // still alive for both.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"Counter made", "UsesCounter made", "object sees counter 1", "Late destroyed",
                                      "UsesCounter destroyed, counter 2", "Counter destroyed at 2"}));
}

TEST_F(RuntimeServiceTest, ASecondRuntimeStartsFresh) {
  rt->Service<Counter>().value = 7;
  rt = std::make_unique<Runtime>(std::make_unique<ManualClock>());
  EXPECT_EQ(rt->FindService<Counter>(), nullptr);
  EXPECT_EQ(rt->Service<Counter>().value, 0);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"Counter made", "Counter destroyed at 7", "Counter made"}));
}

TEST_F(RuntimeServiceTest, AServiceThatNeedsItselfIsAnErrorNotARecursion) {
  EXPECT_THROW(rt->Service<NeedsItself>(), std::logic_error);
  // The failed attempt leaves no half-made entry behind.
  EXPECT_EQ(rt->FindService<NeedsItself>(), nullptr);
  rt->Service<Counter>();  // the store is still usable
  EXPECT_NE(rt->FindService<Counter>(), nullptr);
}

}  // namespace
