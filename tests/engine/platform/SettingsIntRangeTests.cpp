/*
 * Writes a settings file of numbers around the limits of an int and reads them back, first without
 * bounds and then within 1 to 10. The settings path and asset root are shared state, so the test
 * saves both and puts them back at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TempFolder.h"

namespace {

// Whole numbers outside an int, or outside the bounds asked for, keep the
// default instead of coming back wrapped.
TEST(SettingsIntRange, OnlyWholeNumbersThatFitAnIntAreRead) {
  enginetest::TempFolder folder;
  const std::string root = engine::AssetPaths::Root();
  const std::string saved = engine::Settings::path();
  engine::AssetPaths::SetRoot(SUNVALE_TEST_ASSETS);
  const std::string path = (folder.path() / "over.json").string();
  // The unnamed stream closes at the end of this statement, so the text is written out before
  // Reload.
  std::ofstream(path) << R"({"max": 2147483647, "min": -2147483648, "over": 2147483648, "under": -2147483649,
                             "huge": 18446744073709551615, "big": 5000000000, "real": 2.0,
                             "one": 1, "ten": 10, "eleven": 11, "zero": 0})";
  engine::Settings::SetPath(path);
  engine::Settings::Reload();
  struct Case {
    const char* key;
    int expected;
  };
  const Case cases[] = {{"max", INT32_MAX}, {"min", INT32_MIN}, {"over", 7}, {"under", 7},
                        {"huge", 7},        {"big", 7},         {"real", 7}};
  for (const Case& c : cases) EXPECT_EQ(engine::Settings::Int(c.key, 7), c.expected) << c.key;
  // Within bounds of its own, or the default.
  const Case bounded[] = {{"max", 7}, {"min", 7}, {"real", 7}, {"one", 1}, {"ten", 10}, {"eleven", 7}, {"zero", 7}};
  // Both bounds are included, and a value outside gives the default, not the nearest bound: 11
  // reads as 7, not 10.
  for (const Case& c : bounded) EXPECT_EQ(engine::Settings::Int(c.key, 7, 1, 10), c.expected) << c.key;
  engine::Settings::SetPath(saved);
  engine::AssetPaths::SetRoot(root);
  engine::Settings::Reload();
}

}  // namespace
