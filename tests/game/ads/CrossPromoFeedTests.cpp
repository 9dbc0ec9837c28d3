/*
 * Hands a small feed string straight to ParseCrossPromoFeed and checks the returned apps and
 * warnings, with no server or running game.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ads/CrossPromoFeed.h"

namespace {

// Feed text that ends up in a log line cannot forge a line of its own.
TEST(CrossPromoFeed, WarningsQuoteFeedTextWithoutLineBreaks) {
  const std::string feed =
      "<moreapps>"
      "<app id=\"bad&#10;[error] forged\"><appbundleid>com.x.a</appbundleid></app>"
      "<app id=\"good\"><appbundleid>com.x.b</appbundleid><title>"
      "<translation lang=\"en&#13;&#10;[info] forged\">A</translation>"
      "<translation lang=\"en&#13;&#10;[info] forged\">B</translation></title></app>"
      "</moreapps>";
  CrossPromoFeed parsed = ParseCrossPromoFeed(feed, FeedOptions{});
  ASSERT_TRUE(parsed.ok) << parsed.why;
  ASSERT_EQ(parsed.apps.size(), 1u);
  ASSERT_EQ(parsed.warnings.size(), 2u);
  EXPECT_EQ(parsed.warnings[0], "CrossPromo: app id 'bad?[error] forged' is not a plain name; app skipped");
  EXPECT_EQ(parsed.warnings[1], "CrossPromo: app 'good' repeats its 'en??[info] forged' title; first kept");
}

}  // namespace
