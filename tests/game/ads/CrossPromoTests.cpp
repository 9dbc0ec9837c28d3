/*
 * Serves feeds of apps from a local test server and checks what the cross-promotion manager lists,
 * downloads, caches and shows. A test builds a feed, which also sets up the pictures it names,
 * changes some replies if it needs bad ones, starts the game and lets the requests settle before
 * it looks at the manager, the data folder and the server's request counts. Replies must be in
 * place before the start, because the feed is fetched during it. The later tests cover broken
 * feeds, unusable pictures, size limits and the sample feed.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossPromoManager.h"
#include "tests/game/ads/NetFixture.h"

namespace {

namespace fs = std::filesystem;
using enginetest::HttpReply;
using nlohmann::json;

// Served as icon and as banner alike. It must end in the closing svg tag, because the byte limit
// test cuts off the last six characters to put padding inside.
const std::string kIcon =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64"><circle cx="32" cy="32" r="28" fill="#FFD83D"/></svg>)";

// One app of a generated feed. The flags are text, not bool, because the tests try spellings such
// as "True" and "0". The extra text goes straight into the banner tag after its first attribute,
// so it has to begin with a space. Nothing is escaped, so the values must be plain in XML.
struct App {
  App(std::string i, std::string b, std::string icon = "1", std::string banner = "1", std::string extra = "")
      : id(std::move(i)),
        bundle(std::move(b)),
        iconActive(std::move(icon)),
        bannerActive(std::move(banner)),
        bannerExtra(std::move(extra)) {}
  std::string id, bundle, iconActive, bannerActive, bannerExtra;
};

// Feed writes the XML and sets the picture routes, StartWithFeed serves it and boots the game, and
// Promo fetches the manager of the current run. After a restart Promo has to be called again,
// since the manager of the last run went with its harness.
class CrossPromoTest : public nettest::NetTest {
 protected:
  // A feed of `apps` whose pictures are on the test server.
  std::string Feed(const std::vector<App>& apps) {
    // Besides making the text, this routes a good picture for the apps' icons and banners. A test
    // that wants a bad picture must set its own route after this call, or the good one replaces
    // it.
    std::ostringstream x;
    x << "<?xml version=\"1.0\"?>\n<moreapps>\n";
    for (const App& a : apps) {
      x << "<app id=\"" << a.id << "\"><appbundleid>" << a.bundle << "</appbundleid>"
        << "<googleplayurl>https://store.example/" << a.bundle << "</googleplayurl>"
        << "<applestoreurl>https://apple.example/" << a.bundle << "</applestoreurl>"
        << "<icon active=\"" << a.iconActive << "\">" << server.Url("/icons/" + a.bundle) << "</icon>"
        << "<banner active=\"" << a.bannerActive << "\"" << a.bannerExtra << ">" << server.Url("/banners/" + a.bundle)
        << "</banner>"
        << "<title><translation lang=\"en\">Title " << a.bundle << "</translation></title></app>\n";
      // Routes go by bundle, while cached files go by id; that is why the tests count requests for
      // "tt" and look for files of "tidy-town".
      server.Route("/icons/" + a.bundle, HttpReply{200, {{"Content-Type", "image/svg+xml"}}, kIcon, false});
      // Sent without a content type, and still taken as a picture.
      server.Route("/banners/" + a.bundle, HttpReply{200, {}, kIcon, false});
    }
    x << "</moreapps>\n";
    return x.str();
  }

  void StartWithFeed(const std::string& feed, const std::string& dataDir = "") {
    // Routed before the boot, which already asks for the feed.
    server.Route("/feed.xml", HttpReply{200, {{"Content-Type", "application/xml"}}, feed, false});
    StartBoot({{"crossPromoFeedUrl", server.Url("/feed.xml")}}, dataDir);
    Settle();
  }

  CrossPromoManager& Promo() {
    AdsManager* ads = AdsManager::Instance();
    // Throws because gtest's ASSERT macros work only in functions that return nothing.
    if (!ads || !ads->_crossPromoManager) throw std::runtime_error("no cross-promotion manager");
    return *ads->_crossPromoManager;
  }

  static std::vector<std::string> Ids(const CrossPromoManager& m) {
    std::vector<std::string> ids;
    for (const GameApp& a : m.appsPanel) ids.push_back(a.id);
    return ids;
  }
  // Relies on Find passing over objects that are switched off, so a hidden button counts as not
  // shown.
  static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
};

// Of the six apps, the game itself is left out by its bundle and two by ids that are no plain file
// names, which leaves three in feed order.
TEST_F(CrossPromoTest, TheFeedListsOtherAppsWithSafeNamesAndStrictFlags) {
  StartWithFeed(Feed({{"sunvale", "com.lumora.sunvale"},
                      {"puddle-jump", "pj", "1", "true"},
                      {"moon-bakery", "mb", "True", "0"},
                      {"../../x", "evil"},
                      {"a/b", "slash"},
                      {"tidy-town", "tt", "true", "1", " ignoreCached=\"\""}}));
  CrossPromoManager& m = Promo();
  EXPECT_EQ(Ids(m), (std::vector<std::string>{"puddle-jump", "moon-bakery", "tidy-town"}));
  ASSERT_EQ(m.appsButton.size(), 2u);  // "True" is not true
  EXPECT_EQ(m.appsButton[0].id, "puddle-jump");
  EXPECT_EQ(m.appsButton[1].id, "tidy-town");
  // Positions in appsPanel, not in the feed: moon-bakery is at 1 and its banner flag is "0", so 0
  // and 2 remain.
  EXPECT_EQ(m.bannerActiveIndexes, (std::vector<int>{0, 2}));
  EXPECT_FALSE(m.appsPanel[1].isIconActive);
  EXPECT_TRUE(m.appsPanel[0].usePrecachedBanner);
  // The attribute was given with no value, and its presence alone turns the shipped banner off.
  EXPECT_FALSE(m.appsPanel[2].usePrecachedBanner);  // present, even empty
  EXPECT_TRUE(CrossPromoManager::moreAppsReady());
  EXPECT_TRUE(m.IsCrossPromoReady());
  EXPECT_TRUE(h->HasLog("app id '../../x' is not a plain name"));
  EXPECT_TRUE(h->HasLog("app id 'a/b' is not a plain name"));
  // Apps that are left out cost no request, and neither does the inactive icon of moon-bakery,
  // though that app is listed.
  EXPECT_EQ(server.Count("/icons/evil"), 0);
  EXPECT_EQ(server.Count("/icons/com.lumora.sunvale"), 0);
  EXPECT_EQ(server.Count("/icons/mb"), 0);

  // Icons are cached in the data folder under "<id>_icon", and nothing lands
  // anywhere else.
  const fs::path data = h->dataDir();
  EXPECT_TRUE(fs::exists(data / "puddle-jump_icon"));
  EXPECT_TRUE(fs::exists(data / "tidy-town_icon"));
  // The id is part of the file name, so "../../x" joined to the data folder would put x_icon two
  // folders up. One folder up is checked as well.
  EXPECT_FALSE(fs::exists(data / ".." / ".." / "x_icon"));
  EXPECT_FALSE(fs::exists(data.parent_path() / "x_icon"));
  // The refused id has x as its only letter, so no file name here may contain one. An app with an
  // x in its id added to this feed would break the check.
  for (const auto& entry : fs::recursive_directory_iterator(data))
    EXPECT_EQ(entry.path().filename().string().find('x'), std::string::npos) << entry.path();

  // Panel entries: named by id after the hidden template, icon and title filled in.
  engine::Transform& list = m.panelContent->transform();
  ASSERT_NE(list.Find("tidy-town"), nullptr);
  engine::GameObject* entry = &list.Find("tidy-town")->gameObject();
  EXPECT_EQ(list.Find("moon-bakery"), nullptr);  // no active icon, no entry
  // The last app with an active icon is the last child, as in the feed.
  EXPECT_EQ(list.GetChild(list.childCount() - 1), &entry->transform());
  auto* title = entry->transform().Find("Content/Title")->gameObject().GetComponent<engine::Text>();
  // The title comes from the feed's translation, which Feed makes from the bundle and not from the
  // id.
  EXPECT_EQ(title->text, "Title tt");
  auto* icon = entry->transform().Find("Content/Icon")->gameObject().GetComponent<engine::Image>();
  EXPECT_EQ(icon->sprite.picture, "crosspromo/tidy-town_icon");
  EXPECT_FALSE(Shown("AppHolderTemplate"));

  // The more-apps button shows and cycles the icons; the panel opens over the menu.
  EXPECT_FALSE(Shown("MoreAppsButton"));
  m.ShowMoreAppsButton();
  h->Step(2);
  ASSERT_TRUE(Shown("MoreAppsButton"));
  EXPECT_EQ(m.showImage->sprite.picture, "crosspromo/puddle-jump_icon");
  // Just past one showTime, so the icon has changed once: from puddle-jump to tidy-town, as
  // moon-bakery is not among the button's apps.
  h->RunSeconds(m.showTime + 0.1);
  EXPECT_EQ(m.showImage->sprite.picture, "crosspromo/tidy-town_icon");
  ASSERT_TRUE(h->Tap("MoreAppsButton")) << h->lastError();
  EXPECT_TRUE(m.IsMoreAppsPanelOpen());
  h->Step();
  EXPECT_TRUE(h->HasLog("GridLayoutResize"));  // the grid wakes with the panel
  EXPECT_TRUE(h->HasLog("260 300 0.866667"));  // the designed cell and its aspect
  ASSERT_TRUE(h->Tap("tidy-town")) << h->lastError();
  // The feed gives two store addresses for an app; the one opened here is its googleplayurl.
  EXPECT_EQ(engine::Device::openedURLs().back(), "https://store.example/tt");
  ASSERT_TRUE(h->Tap("MoreAppsCloseButton")) << h->lastError();
  EXPECT_FALSE(m.IsMoreAppsPanelOpen());
  m.HideMoreAppsButton();
  EXPECT_FALSE(Shown("MoreAppsButton"));
}

// The game's own entry stands second in the feed and does not use up a place: with a limit of 2, a
// and b are both listed and c is the one too many.
TEST_F(CrossPromoTest, AFeedListsAtMostTheSetNumberOfApps) {
  server.Route(
      "/feed.xml",
      HttpReply{200, {}, Feed({{"a", "a"}, {"sunvale", "com.lumora.sunvale"}, {"b", "b"}, {"c", "c"}}), false});
  StartBoot({{"crossPromoFeedUrl", server.Url("/feed.xml")}, {"crossPromo", {{"maxApps", 2}}}});
  Settle();
  EXPECT_EQ(Ids(Promo()), (std::vector<std::string>{"a", "b"}));
  // The limit applies before the pictures are fetched.
  EXPECT_EQ(server.Count("/icons/c"), 0);
  EXPECT_TRUE(h->HasLog("the feed lists more than 2 apps"));
}

TEST_F(CrossPromoTest, AFeedOfOnlyThisGameListsNothing) {
  StartWithFeed(Feed({{"sunvale", "com.lumora.sunvale"}}));
  CrossPromoManager& m = Promo();
  EXPECT_TRUE(m.appsPanel.empty());
  EXPECT_FALSE(m.IsCrossPromoReady());
  EXPECT_FALSE(CrossPromoManager::moreAppsReady());
  // Asking for the button is allowed with nothing to promote; it just does not appear.
  m.ShowMoreAppsButton();
  h->RunSeconds(1);
  EXPECT_FALSE(Shown("MoreAppsButton"));
  // With no banner app, a banner request runs the interstitial continuation.
  bool continued = false;
  // InterstitialCallback returns a reference to the stored function, so the test can put its own
  // there and look at it again afterwards.
  AdsManager::InterstitialCallback() = [&continued] { continued = true; };
  m.ShowFullScreenBanner(CrossPromoGoal::Interstitial);
  EXPECT_TRUE(continued);
  // The continuation is dropped once it has run, so a later banner cannot run it a second time.
  EXPECT_FALSE(AdsManager::InterstitialCallback());
  EXPECT_TRUE(h->HasLog("Banner app was null"));
}

TEST_F(CrossPromoTest, ASecondStartTakesIconsAndBannersFromTheCache) {
  // Both starts get the same named folder, so what the first saves is there for the second.
  const std::string data = (folder.path() / "data").string();
  const std::string feed = Feed({{"tidy-town", "tt"}});
  StartWithFeed(feed, data);
  EXPECT_EQ(server.Count("/icons/tt"), 1);
  EXPECT_EQ(server.Count("/banners/tt"), 1);
  EXPECT_TRUE(h->HasLog("Saved Image to: "));
  EXPECT_TRUE(h->HasLog("Banner pre-loaded! tidy-town"));
  h.reset();
  StartWithFeed(feed, data);
  // The server counts on over both starts: the feed is asked for again, while the pictures stay at
  // the one request of the first start.
  EXPECT_EQ(server.Count("/feed.xml"), 2);
  EXPECT_EQ(server.Count("/icons/tt"), 1);
  EXPECT_EQ(server.Count("/banners/tt"), 1);
  EXPECT_EQ(Promo().appsPanel[0].icon.picture, "crosspromo/tidy-town_icon");
  EXPECT_EQ(Promo().appsPanel[0].fullScreenBanner.picture, "crosspromo/tidy-town_banner");
}

// An app with a banner shipped in the assets needs no download, unless the feed carries the
// ignoreCached attribute.
TEST_F(CrossPromoTest, ShippedBannersServeUnlessTheFeedSaysIgnoreCached) {
  struct Case {
    const char* extra;
    int downloads;
    std::string picture;
  };
  // The value "0" does not mean no: as in the first test, it is enough that the attribute is
  // there.
  const Case cases[] = {{"", 0, "data/crosspromo/shipped/puddle-jump_banner.svg"},
                        {" ignoreCached=\"0\"", 1, "crosspromo/puddle-jump_banner"}};
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    SetUp();
    StartWithFeed(Feed({{"puddle-jump", "pj", "1", "1", c.extra}}));
    // A running total over the cases, not the downloads of one: 0 after the first, then 0 + 1 = 1.
    expected += c.downloads;
    EXPECT_EQ(server.Count("/banners/pj"), expected);
    EXPECT_EQ(Promo().appsPanel[0].fullScreenBanner.picture, c.picture);
    EXPECT_TRUE(h->HasLog("Loading next banner: puddle-jump"));
  }
}

TEST_F(CrossPromoTest, ClosingABannerRunsTheContinuationOfItsGoal) {
  StartWithFeed(Feed({{"tidy-town", "tt"}}));
  CrossPromoManager& m = Promo();
  ASSERT_TRUE(m.IsCrossPromoReady());
  struct Case {
    CrossPromoGoal goal;
    bool rewarded, continued;
  };
  // Both continuations are set in each round, so a round shows that the right one runs and also
  // that the other does not; None runs neither.
  for (const Case& c : {Case{CrossPromoGoal::Rewarded, true, false}, Case{CrossPromoGoal::Interstitial, false, true},
                        Case{CrossPromoGoal::None, false, false}}) {
    bool rewarded = false, continued = false;
    AdsManager::RewardCallback() = [&rewarded] { rewarded = true; };
    AdsManager::InterstitialCallback() = [&continued] { continued = true; };
    m.ShowFullScreenBanner(c.goal);
    h->Step();
    ASSERT_TRUE(Shown("FullScreenBanner"));
    EXPECT_TRUE(h->HasLog("Shown Full Banner: tidy-town"));
    EXPECT_EQ(m.bannerImage->sprite.picture, "crosspromo/tidy-town_banner");
    // A tap on the picture opens the store and leaves the banner up, so it still has to be closed
    // by its button.
    ASSERT_TRUE(h->Tap("BannerPicture")) << h->lastError();
    EXPECT_EQ(engine::Device::openedURLs().back(), "https://store.example/tt");
    ASSERT_TRUE(h->Tap("PromoCloseButton")) << h->lastError();
    EXPECT_FALSE(Shown("FullScreenBanner"));
    EXPECT_EQ(rewarded, c.rewarded);
    EXPECT_EQ(continued, c.continued);
  }
  // The callbacks are shared and hold references to variables of the loop, which are gone by now.
  // Left in place, one could write to them when something later calls it.
  AdsManager::RewardCallback() = nullptr;
  AdsManager::InterstitialCallback() = nullptr;
  EXPECT_TRUE(h->HasLog("CrossPromotion closed"));
  // The close button is a proper touch target.
  h->Key(engine::Key::P);
  h->Step();
  auto* close = engine::GameObject::Find("PromoCloseButton");
  ASSERT_NE(close, nullptr);
  auto size = close->GetComponent<engine::RectTransform>()->size();
  // Measures the shorter side, so a wide but low button would fail.
  EXPECT_GE(std::min(size.x, size.y), 100);
}

// A feed may fail by its text, its status or its content, and in each case the manager must stay
// not ready and ask again after the set wait.
TEST_F(CrossPromoTest, BadFeedsAreLoggedAndRetriedUntilAGoodOneArrives) {
  const std::string good = Feed({{"tidy-town", "tt"}});
  struct Case {
    const char* name;
    HttpReply reply;
  };
  // The truncated feed stops halfway, so its tags are never closed. The page with status 200 is
  // well formed, so neither the status nor the parsing gives it away, only that it is no list of
  // apps.
  const Case cases[] = {
      {"truncated", HttpReply{200, {}, good.substr(0, good.size() / 2), false}},
      {"error page", HttpReply{503, {{"Content-Type", "text/html"}}, "<html><body>Down</body></html>", false}},
      {"html with 200", HttpReply{200, {}, "<html><body><p>Sign in</p></body></html>", false}},
      {"empty", HttpReply{200, {}, "", false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    server.Route("/feed.xml", c.reply);
    // A shorter wait than the shipped one keeps the test quick.
    StartBoot({{"crossPromoFeedUrl", server.Url("/feed.xml")}, {"crossPromo", {{"retrySeconds", 2}}}});
    Settle();
    EXPECT_TRUE(h->HasLog("Error downloading panel apps, retrying in 10 seconds..."));
    EXPECT_FALSE(Promo().IsCrossPromoReady());
    // With a wait of 2 s, nothing is asked at 1.5 s and one request has gone out by 2.5 s. The
    // good feed is then served, and another 2.5 s covers the next try.
    const int before = server.Count("/feed.xml");
    h->RunSeconds(1.5);
    EXPECT_EQ(server.Count("/feed.xml"), before);
    h->RunSeconds(1);
    Settle();
    EXPECT_EQ(server.Count("/feed.xml"), before + 1);
    server.Route("/feed.xml", HttpReply{200, {}, good, false});
    h->RunSeconds(2.5);
    Settle();
    EXPECT_TRUE(Promo().IsCrossPromoReady());
    EXPECT_EQ(Ids(Promo()), std::vector<std::string>{"tidy-town"});
  }
}

// Three ways for a picture to fail: text that is no image, a reply of 3 MiB, and a tiny file that
// declares a side of 90000.
TEST_F(CrossPromoTest, PicturesThatDoNotDecodeOrAreTooBigAreNeitherCachedNorShown) {
  std::string feed = Feed({{"puddle-jump", "pj"}, {"tidy-town", "tt"}, {"moon-bakery", "mb"}});
  // These replace the good icons that Feed has just routed, so they must come after it.
  server.Route("/icons/pj", HttpReply{200, {}, "<html>not a picture</html>", false});
  server.Route("/icons/tt", HttpReply{200, {}, std::string(3u << 20, 'x'), false});
  // Small in bytes, so a byte limit alone would let it through; it has to be refused for its
  // dimensions.
  const std::string huge = R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="90000"></svg>)";
  server.Route("/icons/mb", HttpReply{200, {}, huge, false});
  StartWithFeed(feed);
  const fs::path data = h->dataDir();
  for (const char* id : {"puddle-jump", "tidy-town", "moon-bakery"}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(fs::exists(data / (std::string(id) + "_icon")));
  }
  // The apps stay listed without an icon; a bad picture does not remove its app.
  for (const GameApp& a : Promo().appsPanel) EXPECT_TRUE(a.icon.empty()) << a.id;
  EXPECT_TRUE(h->HasLog("is no picture"));
  EXPECT_TRUE(h->HasLog("download of tidy-town_icon failed"));
  // A cached file that is no picture is replaced by a fresh download.
  h.reset();
  const std::string dir = (folder.path() / "again").string();
  fs::create_directories(dir);
  // Placed under the name the cache uses, so the start finds it and tries to read it before it
  // thinks of downloading.
  std::ofstream(fs::path(dir) / "puddle-jump_icon") << "garbage";
  // The server now has a good icon for this app, so the replacement can succeed.
  server.Route("/icons/pj", HttpReply{200, {}, kIcon, false});
  StartWithFeed(feed, dir);
  EXPECT_EQ(Promo().appsPanel[0].icon.picture, "crosspromo/puddle-jump_icon");
  EXPECT_TRUE(h->HasLog("cached puddle-jump_icon is unreadable"));
}

// A negative byte limit read into a size would wrap round to no limit at all:
// it keeps the default, so a feed or a picture over the default is refused.
TEST_F(CrossPromoTest, ANegativeByteLimitKeepsItsDefault) {
  const std::string pad(3u << 20, 'x');  // over both defaults
  // The padding goes in as a comment before the closing tag, so the picture stays valid and its
  // size is the only reason to refuse it.
  const std::string bigIcon = kIcon.substr(0, kIcon.size() - 6) + "<!--" + pad + "--></svg>";
  struct Case {
    const char* key;
    bool padFeed;
  };
  for (const Case c : {Case{"maxFeedBytes", true}, Case{"maxImageBytes", false}}) {
    SCOPED_TRACE(c.key);
    SetUp();
    std::string feed = Feed({{"tidy-town", "tt"}});
    // XML allows a comment after the root element, so the padded feed still parses and fails by
    // size alone.
    if (c.padFeed) feed += "<!--" + pad + "-->\n";
    // Set for both cases, but it matters only in the second: in the first the feed itself is
    // refused.
    server.Route("/icons/tt", HttpReply{200, {}, bigIcon, false});
    server.Route("/feed.xml", HttpReply{200, {}, feed, false});
    StartBoot({{"crossPromoFeedUrl", server.Url("/feed.xml")}, {"crossPromo", {{c.key, -1}}}});
    Settle();
    EXPECT_TRUE(h->HasLog("'crossPromo." + std::string(c.key) + "' is -1, not a whole number from 0"));
    if (c.padFeed) {
      EXPECT_FALSE(Promo().IsCrossPromoReady());
      EXPECT_TRUE(h->HasLog("Error downloading panel apps"));
    } else {
      // The feed is of normal size here and is listed; only the icon is over its limit.
      ASSERT_EQ(Ids(Promo()), std::vector<std::string>{"tidy-town"});
      EXPECT_TRUE(Promo().appsPanel[0].icon.empty());
      EXPECT_TRUE(h->HasLog("download of tidy-town_icon failed"));
    }
  }
}

// The development feed and its pictures, served as `make run-services` does.
TEST_F(CrossPromoTest, TheSampleFeedListsThreeAppsWithTheirPictures) {
  const fs::path root = fs::path(SUNVALE_TEST_ASSETS) / "data/crosspromo/server";
  // A file that cannot be opened reads as empty text, which then shows up below as a missing list
  // or icon.
  auto read = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  std::string feed = read(root / "feed.xml");
  const std::string base = "http://127.0.0.1:8765";
  // Points the sample's addresses at the test server. The search starts again from the top after
  // each replacement, so the new address must not contain the old one.
  for (size_t at; (at = feed.find(base)) != std::string::npos;) feed.replace(at, base.size(), server.Url(""));
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      server.Route("/" + fs::relative(entry.path(), root).string(), HttpReply{200, {}, read(entry.path()), false});
  // Comes after the loop because it replaces the route for the feed, which the loop has just set
  // to the file with its addresses unchanged.
  StartWithFeed(feed);
  CrossPromoManager& m = Promo();
  EXPECT_EQ(Ids(m), (std::vector<std::string>{"puddle-jump", "moon-bakery", "tidy-town"}));
  for (const GameApp& a : m.appsPanel) EXPECT_FALSE(a.icon.empty()) << a.id;
  m.ShowMoreAppsButton();
  h->Step(2);
  const std::string shots = (folder.path()).string();
  EXPECT_TRUE(h->Screenshot(shots + "/more_apps_button.png"));
  m.OpenPanel();
  h->Step(2);
  EXPECT_TRUE(h->Screenshot(shots + "/more_apps_panel.png"));
  // The panel is closed before the banner opens, so the third picture shows the banner without it.
  m.ClosePanel();
  m.ShowFullScreenBanner(CrossPromoGoal::None);
  h->Step(2);
  EXPECT_TRUE(h->Screenshot(shots + "/banner.png"));
  // The pictures go to the test's own folder; with this variable set they are also copied to the
  // folder it names. That folder must exist, as copy_file does not create it.
  if (const char* keep = std::getenv("SUNVALE_KEEP_SHOTS"))
    for (const char* f : {"more_apps_button.png", "more_apps_panel.png", "banner.png"})
      fs::copy_file(shots + "/" + f, fs::path(keep) / f, fs::copy_options::overwrite_existing);
}

}  // namespace
