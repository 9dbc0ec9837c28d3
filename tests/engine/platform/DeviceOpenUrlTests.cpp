/*
 * Sends one table of addresses through Device::OpenURL and checks three effects of each call: the
 * return value, a warning logged exactly when it refuses, and the list of opened addresses. That
 * list grows over the loop, so a refused address must leave it as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/TestHarness.h"
#include "engine/platform/Device.h"

namespace {

TEST(DeviceOpenUrl, OpensOnlyWebAddressesAndRecordsThemHeadless) {
  engine::TestHarness h;
  struct Case {
    std::string url;
    bool opens;
  };
  const std::vector<Case> cases = {
      {"https://sunvale.example/privacy", true},
      {"http://sunvale.example", true},
      {"HTTPS://Sunvale.example/a?b=c", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@sunvale.example", false},
      {"ftp://sunvale.example/file", false},
      {"intent://sunvale.example#Intent;end", false},
      {"sunvale.example/privacy", false},
      {"", false},
      {"https://", false},
      {"https:///etc/passwd", false},
      {" https://sunvale.example", false},
      {"https://sunvale.example/a b", false},
      {"https://sunvale.example/\n--flag", false},
  };
  std::vector<std::string> opened;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Without this, the warning of an earlier refusal would still be found after an address that
    // opens.
    h.ClearLog();
    EXPECT_EQ(engine::Device::OpenURL(c.url), c.opens);
    EXPECT_EQ(h.HasLog("[warning] Device: refused to open"), !c.opens);
    if (c.opens) opened.push_back(c.url);
    EXPECT_EQ(engine::Device::openedURLs(), opened);
  }
}

}  // namespace
