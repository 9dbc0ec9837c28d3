/*
 * Checks how Device normalises and stores a locale tag, and how it takes over a data folder. Both
 * settings are process-wide, so the fixture resets Device after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Device.h"

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { Device::Reset(); }
};

TEST_F(DeviceTest, LocaleTagsAreNormalised) {
  struct Case {
    const char* in;
    const char* out;
  };
  // The language goes to lower case, a four-letter script gets a capital and the region goes to
  // upper case. A malformed tag gives an empty string, never a partly repaired one.
  const Case cases[] = {
      {"es-MX", "es-MX"}, {"es_mx", "es-MX"}, {"FA", "fa"},   {"zh-hant-tw", "zh-Hant-TW"}, {"", ""}, {"e", ""},
      {"es-", ""},        {"es MX", ""},      {"pt-br-", ""}, {"toolongsubtag-x", ""}};
  for (const Case& c : cases) EXPECT_EQ(Device::NormalizeLocaleTag(c.in), c.out) << c.in;
  Device::SetLocale("pt_br");
  EXPECT_EQ(Device::locale(), "pt-BR");
  // A bad tag falls back to "en"; it does not keep the earlier "pt-BR".
  Device::SetLocale("not a tag");
  EXPECT_EQ(Device::locale(), "en");
  Device::Reset();
  EXPECT_FALSE(Device::locale().empty());  // from the system, or "en"
}

TEST_F(DeviceTest, DataFolderOverrideIsCreated) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() /
                 ("sunvale-device-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())) /
                 "nested";
  fs::remove_all(dir.parent_path());
  // Neither "nested" nor its parent exists here, so both levels must be created. The trailing
  // slash is dropped from the stored path.
  Device::SetDataFolder(dir.string() + "/");
  EXPECT_EQ(Device::dataFolder(), dir.string());
  EXPECT_TRUE(fs::is_directory(dir));
  fs::remove_all(dir.parent_path());
}

}  // namespace
