#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Tests provoke errors on purpose; their log lines would only be noise.
  if (!std::getenv("SUNVALE_TEST_VERBOSE")) engine::Log::SetQuiet(true);
  return RUN_ALL_TESTS();
}
