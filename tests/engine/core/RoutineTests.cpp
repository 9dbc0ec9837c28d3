/*
 * Runs coroutines on a component and records the frame number at which each wait ended, which
 * turns timing into lists that can be compared. Tests start routines before the first Step, so
 * frame numbers count from 1 and a wait of s seconds at normal speed ends in frame s * 60.
 * Stopping is tested from outside by handle, from inside a routine, and through the component or
 * its object going away.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"

using namespace engine;
using enginetest::CoreTest;

namespace {

// Each routine writes the frame at which it passed each wait.
struct Runner : Component {
  std::vector<int64_t> marks;
  bool flag = false;
  Routine Frames() {
    co_await NextFrame{};
    marks.push_back(Time::frameCount);
    co_await NextFrame{};
    marks.push_back(Time::frameCount);
  }
  Routine GameSeconds(double s) {
    co_await Seconds{s};
    marks.push_back(Time::frameCount);
  }
  Routine Real(double s) {
    co_await RealSeconds{s};
    marks.push_back(Time::frameCount);
  }
  Routine WaitFlag() {
    // The condition reads flag through this each time it is checked, so the test can set it
    // between frames.
    co_await Until{[this] { return flag; }};
    marks.push_back(Time::frameCount);
  }
  Routine Child() {
    co_await Seconds{0.05};
    // The added 100 tells the child's marks from the parent's in the same list.
    marks.push_back(100 + Time::frameCount);
  }
  Routine Parent() {
    // The parent resumes in the very frame its child ends: 0.05 s is three frames, so the marks
    // are 103 and then 3.
    co_await Child();
    marks.push_back(Time::frameCount);
  }
  Routine Forever() {
    while (true) {
      co_await NextFrame{};
      marks.push_back(Time::frameCount);
    }
  }
  Routine Stopper() {
    co_await NextFrame{};
    StopAllRoutines();
    marks.push_back(-1);  // the caller goes on after stopping the rest
    co_await NextFrame{};
    marks.push_back(-2);
  }
};

class RoutineTest : public CoreTest {
 protected:
  Runner& Make() { return GameObject::Create("R").AddComponent<Runner>(); }
};

TEST_F(RoutineTest, EveryAwaitableResumesOnTheRightFrame) {
  struct Case {
    const char* what;
    std::function<Routine(Runner&)> start;
    std::vector<int64_t> marks;
  };
  // Frames last 1/60 s; a routine started before frame 1 first resumes in frame 1.
  std::vector<Case> cases = {
      {"next frame twice", [](Runner& r) { return r.Frames(); }, {1, 2}},
      {"game seconds", [](Runner& r) { return r.GameSeconds(0.1); }, {6}},
      {"zero seconds still waits a frame", [](Runner& r) { return r.GameSeconds(0); }, {1}},
      {"awaiting another routine resumes when it ends", [](Runner& r) { return r.Parent(); }, {103, 3}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a new runtime so that the frame count starts over; the Runner must be made
    // afterwards, as the old one goes with its runtime.
    TearDown();
    SetUp();
    Runner& r = Make();
    r.StartRoutine(c.start(r));
    Step(10);
    EXPECT_EQ(r.marks, c.marks);
  }
}

TEST_F(RoutineTest, GameTimeFollowsTimeScaleAndRealTimeDoesNot) {
  Runner& r = Make();
  Time::timeScale = 0.5f;
  r.StartRoutine(r.GameSeconds(0.1));
  r.StartRoutine(r.Real(0.1));
  Step(20);
  // 0.1 s of real time is 6 frames. At half speed a frame adds 1/120 s of game time, so the first
  // routine needs 12 and finishes last.
  EXPECT_EQ(r.marks, (std::vector<int64_t>{6, 12}));
}

TEST_F(RoutineTest, UntilChecksEachFrame) {
  Runner& r = Make();
  r.StartRoutine(r.WaitFlag());
  Step(3);
  EXPECT_TRUE(r.marks.empty());
  r.flag = true;
  // The flag was false in frames 1 to 3, so the check in frame 4 is the first to pass.
  Step();
  EXPECT_EQ(r.marks, (std::vector<int64_t>{4}));
}

TEST_F(RoutineTest, StopAllFromInsideStopsOthersAndTheCallerGoesOn) {
  Runner& r = Make();
  RoutineHandle other = r.StartRoutine(r.Forever());
  r.StartRoutine(r.Stopper());
  Step(4);
  EXPECT_FALSE(other.IsRunning());
  // Forever ran in frame 1 before Stopper stopped it in the same frame.
  EXPECT_EQ(r.marks, (std::vector<int64_t>{1, -1, -2}));
  EXPECT_EQ(rt->routineCount(), 0u);
}

TEST_F(RoutineTest, StopRoutineByHandle) {
  Runner& r = Make();
  RoutineHandle h = r.StartRoutine(r.Forever());
  Step(2);
  r.StopRoutine(h);
  Step(2);
  // Frames 3 and 4 leave no marks.
  EXPECT_EQ(r.marks, (std::vector<int64_t>{1, 2}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, RoutinesEndWithTheirComponentOrWhenTheObjectIsDeactivated) {
  Runner& a = Make();
  Runner& b = Make();
  RoutineHandle ha = a.StartRoutine(a.Forever());
  RoutineHandle hb = b.StartRoutine(b.Forever());
  Step();
  a.gameObject().SetActive(false);
  Destroy(&b);
  // Deactivating ends the routine at once, with no Step between; the destroyed component's routine
  // is checked after the frame ends.
  EXPECT_FALSE(ha.IsRunning());
  Step();
  EXPECT_FALSE(hb.IsRunning());
  a.gameObject().SetActive(true);
  Step();
  EXPECT_EQ(a.marks, (std::vector<int64_t>{1}));  // deactivation ended it for good
  // An inactive object cannot start routines.
  a.gameObject().SetActive(false);
  // The call still returns a handle, just one that isn't running.
  EXPECT_FALSE(a.StartRoutine(a.Forever()).IsRunning());
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  struct Thrower : Component {
    Routine Fail() {
      co_await NextFrame{};
      throw std::runtime_error("bad step");
    }
  };
  std::vector<std::string> errors;
  int sink = Log::AddSink([&](LogLevel l, const std::string& s) {
    if (l == LogLevel::Error) errors.push_back(s);
  });
  auto& t = GameObject::Create("T").AddComponent<Thrower>();
  RoutineHandle h = t.StartRoutine(t.Fail());
  // The routine throws in frame 1; the second frame shows that it isn't resumed and logged again.
  Step(2);
  Log::RemoveSink(sink);
  EXPECT_FALSE(h.IsRunning());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad step"), std::string::npos);
}

}  // namespace
