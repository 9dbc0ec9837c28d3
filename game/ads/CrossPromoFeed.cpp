/*
 * Turns the feed's XML into a list of apps and collects messages for the caller to log. A fault in
 * the document as a whole leaves `ok` false and fills `why`; an app with an unfit id or a repeated
 * title only adds a warning, and reading goes on.
 */
#include "game/ads/CrossPromoFeed.h"

#include "engine/platform/Xml.h"

namespace {

// Feed text quoted in a log line: a newline in it would start a line of its
// own that looks like the game's.
std::string Printable(std::string_view text) {
  constexpr size_t kLongest = 80;
  std::string out;
  // The cast keeps UTF-8 bytes above 0x7f from counting as negative, and so as control characters,
  // where char is signed.
  for (char c : text.substr(0, kLongest)) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
  if (text.size() > kLongest) out += "...";
  return out;
}

}  // namespace

bool IsPlainFeedId(std::string_view id) {
  // Refuses two dots in a row anywhere, so "a.b" passes and "a..b" does not.
  if (id.empty() || id == "." || id.find("..") != std::string_view::npos) return false;
  for (char c : id) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

CrossPromoFeed ParseCrossPromoFeed(std::string_view text, const FeedOptions& options) {
  CrossPromoFeed feed;
  engine::XmlDocument doc;
  if (!doc.Parse(text, &feed.why)) {
    feed.why = "not a feed (" + feed.why + ")";
    return feed;
  }
  if (doc.root().name() != "moreapps") {
    feed.why = "not a feed (root element '" + doc.root().name() + "')";
    return feed;
  }
  // Set before any app is read: a well-formed feed with no apps is still a feed.
  feed.ok = true;
  for (const engine::XmlElement& node : doc.Select("/moreapps/app")) {
    FeedApp app;
    app.appbundleid = node.Child("appbundleid").text();
    // Checked before the limit, so this game's own entry takes no place in the list and raises no
    // warning.
    if (!options.ownBundleId.empty() && app.appbundleid == options.ownBundleId) continue;
    if (static_cast<long long>(feed.apps.size()) >= options.maxApps) {
      feed.warnings.push_back("CrossPromo: the feed lists more than " + std::to_string(options.maxApps) +
                              " apps; the rest are left out");
      break;
    }
    app.id = node.Attribute("id");
    if (!IsPlainFeedId(app.id)) {
      feed.warnings.push_back("CrossPromo: app id '" + Printable(app.id) + "' is not a plain name; app skipped");
      continue;
    }
    app.googleplayurl = node.Child("googleplayurl").text();
    app.applestoreurl = node.Child("applestoreurl").text();
    const engine::XmlElement icon = node.Child("icon");
    const engine::XmlElement banner = node.Child("banner");
    app.iconsrc = icon.text();
    app.bannersrc = banner.text();
    app.isIconActive = IsFeedFlag(icon.Attribute("active"));
    app.isBannerActive = IsFeedFlag(banner.Attribute("active"));
    // The attribute's presence alone decides; even ignoreCached="0" turns the shipped banner off.
    app.usePrecachedBanner = !banner.HasAttribute("ignoreCached");
    if (options.titles)
      for (const engine::XmlElement& t : node.Child("title").Children("translation")) {
        const std::string lang = t.Attribute("lang");
        if (!app.title.emplace(lang, t.text()).second)
          feed.warnings.push_back("CrossPromo: app '" + app.id + "' repeats its '" + Printable(lang) +
                                  "' title; first kept");
      }
    feed.apps.push_back(std::move(app));
  }
  return feed;
}
