#include <algorithm>
#include <filesystem>

#include "engine/platform/Xml.h"
#include "game/ads/CrossPromoFeed.h"
#include "tests/fuzz/FuzzEntries.h"

namespace fuzz {
namespace {

constexpr std::size_t kMaxFeedBytes = 256u << 10;  // the manager's download cap
const FeedOptions kOptions{"com.lumora.sunvale", 4, true};

// An id names a cache file: it must stay a single name inside the folder.
std::string CheckId(const std::string& id) {
  if (!IsPlainFeedId(id)) return "app id '" + id + "' is no plain name";
  const std::filesystem::path folder = "cache";
  const std::filesystem::path file = (folder / (id + "_banner")).lexically_normal();
  if (file.parent_path() != folder || file.filename() != id + "_banner")
    return "app id '" + id + "' names a file outside its folder";
  if (id.find_first_of("/\\:") != std::string::npos || id.find('\0') != std::string::npos)
    return "app id '" + id + "' holds a separator";
  return {};
}

}  // namespace

// Any feed text is a feed or is refused with a reason; a feed lists at most
// maxApps apps, never this game, each with a plain id; the same text reads
// the same; without titles it lists the same apps; with room for more apps
// the first ones are the same, and a cut list says so.
std::string CrossPromoXml(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, kMaxFeedBytes));
  const CrossPromoFeed feed = ParseCrossPromoFeed(text, kOptions);
  if (!(ParseCrossPromoFeed(text, kOptions) == feed)) return "the same feed reads differently twice";
  engine::XmlDocument doc;
  const bool isFeed = doc.Parse(text) && doc.root().name() == "moreapps";
  if (feed.ok != isFeed) return feed.ok ? "a text that is no feed was taken" : "a feed was refused";
  if (!feed.ok) {
    if (!feed.apps.empty()) return "a refused feed lists apps";
    return feed.why.rfind("not a feed (", 0) == 0 ? "" : "a refused feed gives no reason: '" + feed.why + "'";
  }
  if (feed.apps.size() > static_cast<std::size_t>(kOptions.maxApps)) return "more apps than maxApps";
  for (const FeedApp& app : feed.apps) {
    if (std::string problem = CheckId(app.id); !problem.empty()) return problem;
    if (app.appbundleid == kOptions.ownBundleId) return "the feed lists this game";
  }

  FeedOptions untitled = kOptions;
  untitled.titles = false;
  const CrossPromoFeed bare = ParseCrossPromoFeed(text, untitled);
  if (bare.apps.size() != feed.apps.size()) return "titles change which apps are listed";
  for (std::size_t i = 0; i < feed.apps.size(); ++i) {
    FeedApp titled = feed.apps[i];
    if (!bare.apps[i].title.empty()) return "titles read when they are not wanted";
    titled.title.clear();
    if (!(titled == bare.apps[i])) return "titles change an app";
  }

  FeedOptions roomy = kOptions;
  roomy.maxApps = 1000;
  const CrossPromoFeed more = ParseCrossPromoFeed(text, roomy);
  if (more.apps.size() < feed.apps.size() || !std::equal(feed.apps.begin(), feed.apps.end(), more.apps.begin()))
    return "a higher maxApps changes the first apps";
  const std::string cutLine =
      "CrossPromo: the feed lists more than " + std::to_string(kOptions.maxApps) + " apps; the rest are left out";
  const bool cut = std::find(feed.warnings.begin(), feed.warnings.end(), cutLine) != feed.warnings.end();
  // Short of a cut, every other app is listed or skipped with a warning.
  std::size_t others = 0, skipped = 0;
  for (const engine::XmlElement& node : doc.Select("/moreapps/app"))
    if (node.Child("appbundleid").text() != kOptions.ownBundleId) ++others;
  for (const std::string& w : feed.warnings)
    if (w.rfind("CrossPromo: app id '", 0) == 0 && w.ends_with("' is not a plain name; app skipped")) ++skipped;
  if (!cut && feed.apps.size() + skipped != others) return "an app went missing without a warning";
  // The cut comes before the id check, so a cut feed may only have skipped apps left.
  if (more.apps.size() > feed.apps.size() && !cut) return "apps left out without saying so";
  if (cut && feed.apps.size() != static_cast<std::size_t>(kOptions.maxApps)) return "a feed cut short of maxApps";
  return {};
}

}  // namespace fuzz
