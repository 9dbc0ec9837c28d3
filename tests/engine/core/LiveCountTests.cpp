#include <gtest/gtest.h>

#include "CoreFixture.h"

using namespace engine;
using enginetest::CoreTest;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Objects, their components and copies count while they exist; a destroy
// gives the count back at the end of its frame.
TEST_F(CoreTest, LiveCountFollowsCreationCopiesAndDestroys) {
  const std::int64_t before = Object::LiveCount();
  GameObject& a = GameObject::Create("A");
  a.AddComponent<Recorder>(&journal);
  GameObject::Create("B", &a.transform());
  const std::int64_t built = Object::LiveCount();
  EXPECT_EQ(built - before, 3);
  GameObject& copy = Instantiate(a);
  EXPECT_EQ(Object::LiveCount() - built, 3);
  Destroy(copy);
  EXPECT_EQ(Object::LiveCount() - built, 3);  // destroys wait for the end of the frame
  Step();
  EXPECT_EQ(Object::LiveCount(), built);
  Destroy(a);
  Step();
  EXPECT_EQ(Object::LiveCount(), before);
}

}  // namespace
