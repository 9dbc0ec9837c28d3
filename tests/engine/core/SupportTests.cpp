/*
 * Exercises three engine core helpers: event listeners that change the list while it is being
 * raised, jobs shared among worker threads, and the seeded random generator. In the worker test
 * one callback makes a result, possibly on another thread, and a second one receives it on the
 * calling thread. The event and random tests stay on one thread, and the random one reseeds the
 * shared generator before it relies on a sequence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Workers.h"

using namespace engine;

namespace {

TEST(EventTest, ListenersMayRemoveThemselvesAndOthersDuringARaise) {
  Event<int> ev;
  std::vector<std::string> calls;
  // Both ids are captured by reference and read only once Raise runs the callback, by which time
  // the two Add calls have filled them in.
  Event<int>::ListenerId second = 0;
  Event<int>::ListenerId first = ev.Add([&](int v) {
    calls.push_back("first " + std::to_string(v));
    ev.Remove(first);                               // itself
    ev.Remove(second);                              // a later one: not called in this raise
    ev.Add([&](int) { calls.push_back("late"); });  // added now: called from the next raise
  });
  second = ev.Add([&](int) { calls.push_back("second"); });
  int owner = 0;
  ev.Add(&owner, [&](int) { calls.push_back("owned"); });
  ev.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "owned"}));
  calls.clear();
  ev.RemoveOwner(&owner);
  ev(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"late"}));
}

// Every job's result reaches the caller's thread exactly once, however many
// workers share them (one worker: no thread at all).
TEST(WorkersTest, EachResultIsHandedToTheCallingThreadOnce) {
  for (size_t workers : {size_t{1}, size_t{3}, size_t{8}}) {
    SCOPED_TRACE(workers);
    std::vector<int> seen(50, 0);
    std::set<std::thread::id> makers;
    std::mutex lock;
    bool onCaller = true;
    const std::thread::id caller = std::this_thread::get_id();
    RunOnWorkers(
        seen.size(), workers,
        [&](size_t j) {
          // With several workers this callback runs on several threads at once, so the shared set
          // needs the lock.
          std::lock_guard<std::mutex> hold(lock);
          makers.insert(std::this_thread::get_id());
          return std::make_unique<size_t>(j * j);  // results that can only move
        },
        [&](size_t j, std::unique_ptr<size_t> r) {
          onCaller = onCaller && std::this_thread::get_id() == caller;
          // A result paired with the wrong index is not counted, so it shows up as a job seen zero
          // times.
          if (r && *r == j * j) ++seen[j];
        });
    EXPECT_TRUE(onCaller);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), static_cast<long>(seen.size()));
    EXPECT_EQ(makers.count(caller), workers == 1 ? 1u : 0u);
  }
}

TEST(RandomTest, BoundsAndRepeatability) {
  Random::InitState(42);
  std::set<int> ints;
  // The limits start crossed, so the first draw replaces at least one of them.
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    int v = Random::Range(3, 7);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 7);
    ints.insert(v);
    // Float arguments pick the overload that may return its upper end; the int one above excludes
    // it.
    float f = Random::Range(0.0f, 1.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6}));
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(Random::Range(-3, -2), -3);

  Random::InitState(7);
  int a = Random::Range(0, 1000000);
  Random::InitState(7);
  EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
