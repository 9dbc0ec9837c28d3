#pragma once
// The cross-promotion feed as data: the XML text of <moreapps> read into the
// apps it lists, with no pictures, downloads or objects involved.
//
//   <moreapps>
//     <app id="puddle-jump">
//       <appbundleid>com.example.pj</appbundleid>
//       <googleplayurl>https://...</googleplayurl> <applestoreurl>https://...</applestoreurl>
//       <icon active="1">https://...</icon> <banner active="true" ignoreCached="">https://...</banner>
//       <title><translation lang="en">Puddle Jump</translation></title>
//     </app>
//   </moreapps>
//
// Ids name cache files, so an id must be a plain name; an app with any other
// id is skipped (with a warning).
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct FeedApp {
  std::string id;
  std::map<std::string, std::string> title;  // language code -> title
  std::string googleplayurl, applestoreurl, appbundleid;
  bool isIconActive = false, isBannerActive = false, usePrecachedBanner = true;
  std::string iconsrc, bannersrc;

  bool operator==(const FeedApp&) const = default;
};

struct FeedOptions {
  std::string ownBundleId;  // this game's package id: never listed
  int maxApps = 30;         // apps taken from one feed; the rest are left out
  bool titles = true;       // read the titles (only the more-apps panel shows them)
};

struct CrossPromoFeed {
  bool ok = false;  // false: no feed at all (`why` says what it was instead)
  std::string why;
  std::vector<FeedApp> apps;  // in feed order
  std::vector<std::string> warnings;

  bool operator==(const CrossPromoFeed&) const = default;
};

// Letters, digits, '_', '-' and '.', never empty, "." or containing "..":
// a name that stays inside the folder it is put in.
bool IsPlainFeedId(std::string_view id);
// The feed's flag attributes: only "1" and "true" are true.
inline bool IsFeedFlag(std::string_view value) { return value == "1" || value == "true"; }

CrossPromoFeed ParseCrossPromoFeed(std::string_view text, const FeedOptions& options);
