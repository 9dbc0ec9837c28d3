#pragma once
// The maker's cross-promotion. At start it reads the XML feed of the maker's
// other apps (retrying every few seconds while it cannot), takes their icons
// and full-screen banners from the disk cache in the data folder or
// downloads them, and offers: a more-apps button cycling the icons, a panel
// listing the apps, and a full-screen banner of one app that the ad manager
// shows in place of an ad. Tapping an entry or the banner opens the app's
// store page (http and https only).
//
// Feed ids name cache files, so an id must be a plain name (letters, digits,
// '_', '-', '.', never ".."); an app with any other id is skipped. Pictures
// are decoded before they are cached or shown, and every download is capped.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/Sprite.h"
#include "game/ads/CrossPromoFeed.h"
#include "game/ads/CrossPromoGoal.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A banner shipped with the game, used instead of downloading one.
struct PrepackedBanner {
  std::string id;
  engine::Sprite sprite;
};

struct ButtonApp {
  std::string id;
  std::string imagesrc;
  engine::Sprite sprite;
};

struct GameApp {
  std::string id;
  std::map<std::string, std::string> title;  // language code -> title
  std::string googleplayurl, applestoreurl, appbundleid;
  bool isIconActive = false, isBannerActive = false, usePrecachedBanner = true;
  std::string iconsrc, bannersrc;
  engine::Sprite icon, fullScreenBanner;
};

class CrossPromoManager : public engine::Component {
 public:
  // Set once at least one app has been listed (in this run).
  static bool& moreAppsReady();

  // Scene data.
  bool useMoreAppsPanel = true;
  std::string serverFileURI;  // the feed's address; empty: no cross-promotion
  std::string appBundleId;    // this game's own package id, never listed
  float showTime = 2.5f;      // seconds each icon stays on the more-apps button
  double retrySeconds = 10;   // between feed attempts
  std::size_t maxFeedBytes = 256u << 10;
  std::size_t maxImageBytes = 2u << 20;
  int maxApps = 30;                                      // apps listed from one feed; the rest are left out (logged)
  engine::Handle<engine::GameObject> appHolderTemplate;  // first child: [icon Image, title Text]
  engine::Handle<engine::GameObject> moreAppsPanel, appsButtonObject, fullScreenBannerObject;
  engine::Handle<engine::GameObject> panelContent;  // where panel entries go (the template's parent)
  engine::Handle<engine::Image> showImage;          // the picture on the more-apps button
  engine::Handle<engine::Image> bannerImage;        // the banner's picture (tapping it opens the store)
  std::vector<PrepackedBanner> PrepackedBanners;

  // State.
  int currentFullScreenBannerApp = -1;  // index into appsPanel; -1: none chosen
  std::vector<ButtonApp> appsButton;
  std::vector<GameApp> appsPanel;
  std::vector<int> bannerActiveIndexes;
  std::string persistencePath;
  std::string language = "en";
  CrossPromoGoal currentGoal = CrossPromoGoal::None;

  // --- What the ad manager and the menus call ---
  bool IsCrossPromoReady() const { return currentFullScreenBannerApp >= 0; }
  void ShowFullScreenBanner(CrossPromoGoal goal);
  void CloseBanner();
  void ShowMoreAppsButton();
  void HideMoreAppsButton();
  bool IsMoreAppsPanelOpen() const { return _isMoreAppsPanelOpen; }
  void OpenPanel();
  void ClosePanel();
  void SetLanguage(const std::string& lang) { language = lang; }

  // Whether a feed id may name a file in the data folder.
  static bool IsPlainName(const std::string& id);
  // The feed's flag attributes: only "1" and "true" are true.
  static bool Flag(const std::string& value) { return IsFeedFlag(value); }
  // Opens a store page; false (logged) for anything but http and https.
  static bool OpenStore(const std::string& url);

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine Run();
  engine::Routine LoadServerFiles();
  // True when a feed text was read; false (logged) when it must be tried again.
  bool ReadFeed(const std::string& text, std::string& why);
  engine::Routine LoadIcons();
  engine::Routine ShowButton();
  void PreloadNextFullScreenPromo();
  engine::Routine PreloadFullScreenBanner(int index);
  // Takes `file` from the cache or downloads `url` into it; sets *picture to
  // the decoded picture's name, or leaves it empty.
  engine::Routine LoadPicture(std::string file, std::string url, std::shared_ptr<std::string> picture);
  void SetupListing(const GameApp& app);
  void SetShown(engine::GameObject* object, bool shown);

  bool _isMoreAppsPanelOpen = false;
  std::vector<int> iconQueue_;  // apps whose icon and listing are still to come
};
