// The "int" of an event in a clip or a rig: read whole at full width, or,
// outside an int's range, a load problem that keeps the event's default.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"

namespace {

using engine::Log;
using nlohmann::json;

// Collects the Error lines logged while a test runs, so a test can check both the value read and
// the exact problem reported.
class EventInt : public ::testing::Test {
 protected:
  void SetUp() override {
    sink_ = Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Error) errors.push_back(line);
    });
  }
  // The sink's lambda captures this fixture, so it has to be removed before the fixture is
  // destroyed.
  void TearDown() override { Log::RemoveSink(sink_); }
  std::vector<std::string> errors;

 private:
  int sink_ = 0;
};

TEST_F(EventInt, IsWholeWithinAnIntElseAProblemThatKeepsTheDefault) {
  struct Case {
    const char* value;
    int read;             // as a clip event's int, whose default is 0
    const char* problem;  // empty when none
  };
  // Both limits are accepted and one past the maximum is refused. A fraction is cut toward zero,
  // so -7.9 reads as -7, and a string gives 0 without a problem. The minimum is written as
  // -2147483647 - 1 because 2147483648 does not fit an int literal.
  const Case cases[] = {
      {"7", 7, ""},
      {"2147483647", 2147483647, ""},
      {"-2147483648", -2147483647 - 1, ""},
      {"-7.9", -7, ""},
      {"\"seven\"", 0, ""},
      {"2147483648", 0, "\"int\" 2147483648 is outside the range of an int (0 is used)"},
      {"4.4e18", 0, "\"int\" 4.4e+18 is outside the range of an int (0 is used)"},
      {"-1e300", 0, "\"int\" -1e+300 is outside the range of an int (0 is used)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    errors.clear();
    // The value is spliced in as raw JSON, so "seven" keeps its quotes and parses as a string.
    const json doc = json::parse(std::string(R"({"events": [{"name": "step", "time": 0, "int": )") + c.value + "}]}");
    auto clip = engine::AnimationClip::FromJson(doc, "clip");
    // A refused int must not drop the event, and the next check indexes it.
    ASSERT_EQ(clip->events.size(), 1u);
    EXPECT_EQ(clip->events[0].intParameter, c.read);
    if (*c.problem) {
      ASSERT_EQ(errors.size(), 1u);
      EXPECT_EQ(errors[0], std::string("Animation: clip 'clip': event 'step': ") + c.problem);
    } else {
      EXPECT_TRUE(errors.empty());
    }
  }

  // A rig's event key falls back to its event's own int.
  errors.clear();
  // "huge" has no earlier default and falls to 0. The first "hit" key is out of range and the
  // second has no int, so both take 5.
  auto rig = engine::SkeletonData::FromJson(json::parse(R"({"bones": [{"name": "root"}],
      "events": {"hit": {"int": 5}, "huge": {"int": 1e10}},
      "animations": {"a": {"events": [{"name": "hit", "time": 0, "int": -3e9}, {"name": "hit", "time": 1}]}}})"),
                                            "rig");
  ASSERT_EQ(rig->events.size(), 2u);
  EXPECT_EQ(rig->events[0].intValue, 5);
  EXPECT_EQ(rig->events[1].intValue, 0);
  ASSERT_EQ(rig->animations.size(), 1u);
  ASSERT_EQ(rig->animations[0].events.size(), 2u);
  EXPECT_EQ(rig->animations[0].events[0].intValue, 5);
  EXPECT_EQ(rig->animations[0].events[1].intValue, 5);
  // Comparing the whole list also proves that the key without an int logs nothing.
  EXPECT_EQ(errors,
            (std::vector<std::string>{
                "Skeleton: rig 'rig': event 'huge': \"int\" 10000000000.0 is outside the range of an int (0 is used)",
                "Skeleton: rig 'rig': animation 'a': event 'hit': \"int\" -3000000000.0 is outside the range of an "
                "int (5 is used)"}));
}

}  // namespace
