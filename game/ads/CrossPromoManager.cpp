/*
 * Downloads the feed of promoted apps once per manager, trying until one can be read, then fetches
 * icons one at a time and prepares a randomly chosen banner. Run drives that order; ReadFeed fills
 * appsPanel, and the icon queue, the banner list and the current banner all refer to it by
 * position, so its entries must not be reordered or removed afterwards. Showing a banner
 * immediately prepares another for the next request. Closing one hands the stored goal to
 * AdsManager, which decides whose continuation runs. Pictures pass through a disk cache, and a
 * failed one leaves its sprite empty without stopping the rest.
 */
#include "game/ads/CrossPromoManager.h"

#include <filesystem>
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/HttpPicture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/CrossPromoFeed.h"
#include "game/ads/CrossPromoManagerBuilder.h"
#include "game/ads/SaveUtils.h"

namespace {

using Answer = std::shared_ptr<std::optional<engine::HttpResponse>>;

// Starts a GET whose answer lands in the returned box.
Answer Get(const std::string& url, std::size_t maxBytes) {
  // The box is shared between the request's callback and the waiting routine, so an answer that
  // arrives after the routine has gone still has somewhere to land. It stays nullopt until then,
  // which is what the callers poll for each frame.
  Answer box = std::make_shared<std::optional<engine::HttpResponse>>();
  engine::HttpRequest request;
  request.url = url;
  request.maxBytes = maxBytes;
  engine::Http::Send(std::move(request), [box](const engine::HttpResponse& r) { *box = r; });
  return box;
}

// An HTTP error such as 404 reads "status 404"; when no answer came at all, the transport's own
// error text is used.
std::string Describe(const engine::HttpResponse& r) {
  return r.answered() ? "status " + std::to_string(r.status) : r.error;
}

// Held as a service of the engine run rather than in the manager, so the flag outlives the scene
// and starts false in a new run.
struct AppsListed {
  bool ready = false;
};

}  // namespace

bool CrossPromoManager::IsPlainName(const std::string& id) { return IsPlainFeedId(id); }

bool CrossPromoManager::OpenStore(const std::string& url) {
  // The address comes from the downloaded feed, so its scheme is checked before the device is
  // asked to open it.
  if (!engine::Http::AllowedUrl(url)) {
    engine::Log::Warning("CrossPromo: store address refused (http and https only): " + url);
    return false;
  }
  return engine::Device::OpenURL(url);
}

// Null is accepted, so a scene may supply only some of the interface objects.
void CrossPromoManager::SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

bool& CrossPromoManager::moreAppsReady() { return engine::Runtime::Current().Service<AppsListed>().ready; }

void CrossPromoManager::Awake() {
  // A scene that gives the manager no interface gets the standard one.
  if (!appsButtonObject && !fullScreenBannerObject) BuildCrossPromo(*this);
  // Hiding comes after the build, so a freshly built interface starts hidden just like one laid
  // out in the scene.
  SetShown(moreAppsPanel.get(), false);
  SetShown(appsButtonObject.get(), false);
  SetShown(fullScreenBannerObject.get(), false);
  SetShown(appHolderTemplate.get(), false);
}

void CrossPromoManager::Start() { StartRoutine(Run()); }

void CrossPromoManager::Update() {
  if (engine::Input::GetKeyDown(engine::Key::P)) ShowFullScreenBanner(CrossPromoGoal::None);
}

engine::Routine CrossPromoManager::Run() {
  // Must be set before the first picture is loaded: LoadPicture looks for cached files here and
  // skips the disk while it is empty.
  persistencePath = engine::Device::dataFolder();
  if (serverFileURI.empty()) {
    engine::Log::Info("CrossPromo: no crossPromoFeedUrl set, cross-promotion is off");
    co_return;
  }
  co_await LoadServerFiles();
  PreloadNextFullScreenPromo();
}

engine::Routine CrossPromoManager::LoadServerFiles() {
  // Every failure (no answer, an error page, a feed that is no feed) waits
  // and tries again, for as long as the manager lives.
  for (;;) {
    Answer answer = Get(serverFileURI, maxFeedBytes);
    while (!answer->has_value()) co_await engine::NextFrame{};
    // Refers into the box, which the local answer keeps alive until this pass of the loop ends.
    const engine::HttpResponse& r = **answer;
    std::string why;
    if (!r.success())
      why = Describe(r);
    else if (ReadFeed(r.body, why))
      break;
    engine::Log::Warning("CrossPromo: feed " + serverFileURI + ": " + why);
    engine::Log::Info("Error downloading panel apps, retrying in 10 seconds...");
    co_await engine::Seconds{retrySeconds};
  }
  // Waits for all icons, so the first banner download starts only after the last icon has
  // succeeded or failed.
  co_await LoadIcons();
  if (!bannerActiveIndexes.empty())
    currentFullScreenBannerApp = bannerActiveIndexes[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(bannerActiveIndexes.size())))];
}

bool CrossPromoManager::ReadFeed(const std::string& text, std::string& why) {
  CrossPromoFeed feed = ParseCrossPromoFeed(text, {appBundleId, maxApps, useMoreAppsPanel});
  for (const std::string& warning : feed.warnings) engine::Log::Warning(warning);
  // Returns before any list is touched, so a rejected feed leaves nothing behind and the retry
  // cannot add entries twice.
  if (!feed.ok) {
    why = std::move(feed.why);
    return false;
  }
  // Counts in step with appsPanel, which must be empty on entry for the stored positions to be
  // right. If the second of three apps has the only active banner, bannerActiveIndexes becomes
  // {1}.
  int index = 0;
  for (FeedApp& entry : feed.apps) {
    GameApp app;
    app.id = std::move(entry.id);
    app.title = std::move(entry.title);
    app.googleplayurl = std::move(entry.googleplayurl);
    app.applestoreurl = std::move(entry.applestoreurl);
    app.appbundleid = std::move(entry.appbundleid);
    app.isIconActive = entry.isIconActive;
    app.isBannerActive = entry.isBannerActive;
    app.usePrecachedBanner = entry.usePrecachedBanner;
    app.iconsrc = std::move(entry.iconsrc);
    app.bannersrc = std::move(entry.bannersrc);
    if (useMoreAppsPanel && app.isIconActive) {
      // Copies the id and icon address, so it has to come before app is moved into appsPanel. The
      // sprite starts empty and LoadIcons fills it in by id.
      appsButton.push_back(ButtonApp{app.id, app.iconsrc, {}});
      iconQueue_.push_back(index);
    }
    if (app.isBannerActive) bannerActiveIndexes.push_back(index);
    appsPanel.push_back(std::move(app));
    ++index;
    moreAppsReady() = true;
  }
  return true;
}

// Takes the queue over so each icon is handled once. An app whose icon fails still gets its panel
// entry, with an empty icon.
engine::Routine CrossPromoManager::LoadIcons() {
  std::vector<int> queue = std::move(iconQueue_);
  iconQueue_.clear();
  for (int index : queue) {
    const GameApp& app = appsPanel[static_cast<size_t>(index)];
    auto picture = std::make_shared<std::string>();
    co_await LoadPicture(app.id + "_icon", app.iconsrc, picture);
    // Looked up again because the wait may span many frames, and a reference taken before it would
    // dangle if appsPanel had grown meanwhile.
    GameApp& loaded = appsPanel[static_cast<size_t>(index)];
    if (!picture->empty()) {
      loaded.icon = engine::Sprite(*picture);
      for (ButtonApp& b : appsButton)
        if (b.id == loaded.id) b.sprite = loaded.icon;
    }
    SetupListing(loaded);
  }
}

// Leaves picture empty on failure and otherwise sets it to the registered name: "puddle-jump_icon"
// becomes "crosspromo/puddle-jump_icon". Strings are taken by value because the routine outlives
// the caller's temporaries and references. A readable cached file wins without looking at the url,
// so a changed address alone does not refresh it.
engine::Routine CrossPromoManager::LoadPicture(std::string file, std::string url,
                                               std::shared_ptr<std::string> picture) {
  const std::string name = "crosspromo/" + file;
  const std::filesystem::path path = std::filesystem::path(persistencePath) / file;
  std::error_code ec;
  if (!persistencePath.empty() && std::filesystem::exists(path, ec)) {
    engine::FileReadResult cached = engine::AtomicFile::Read(path, maxImageBytes);
    std::string error;
    if (cached.status == engine::FileReadResult::Status::Ok && engine::HttpPicture::Add(name, cached.bytes, &error)) {
      *picture = name;
      co_return;
    }
    // A cached file that does not decode is no picture: fetch it again.
    engine::Log::Warning("CrossPromo: cached " + file + " is unreadable (" + (error.empty() ? cached.error : error) +
                         "); downloading it again");
  }
  if (!engine::Http::AllowedUrl(url)) {
    engine::Log::Warning("CrossPromo: no http or https address for " + file);
    co_return;
  }
  Answer answer = Get(url, maxImageBytes);
  while (!answer->has_value()) co_await engine::NextFrame{};
  const engine::HttpResponse& r = **answer;
  if (!r.success()) {
    engine::Log::Warning("CrossPromo: download of " + file + " failed: " + Describe(r));
    co_return;
  }
  std::string error;
  if (!engine::HttpPicture::Add(name, r.body, &error)) {
    engine::Log::Warning("CrossPromo: " + url + " is no picture (" + error + "); not cached");
    co_return;
  }
  // Reached only once the bytes have decoded, so an error page served as a picture is never
  // cached.
  SaveUtils::SaveImage(file, r.body);
  *picture = name;
}

void CrossPromoManager::SetupListing(const GameApp& app) {
  // An empty own id disables this check; otherwise it would match every app that has no bundle id.
  if (!appBundleId.empty() && app.appbundleid == appBundleId) return;
  engine::GameObject* templ = appHolderTemplate.get();
  if (!templ) return;
  // The template is switched on just for the copy, so the clone starts active while the template
  // stays hidden.
  templ->SetActive(true);
  engine::GameObject& entry = engine::Instantiate(*templ, templ->transform().parent());
  templ->SetActive(false);
  entry.name = app.id;
  // Expected layout: the entry's first child is a holder whose child 0 carries the icon and child
  // 1 the title. Missing pieces are skipped.
  if (engine::Transform* content = entry.transform().childCount() > 0 ? entry.transform().GetChild(0) : nullptr) {
    engine::GameObject& holder = content->gameObject();
    if (holder.transform().childCount() > 0)
      if (auto* img = holder.transform().GetChild(0)->gameObject().GetComponent<engine::Image>())
        img->sprite = app.icon;
    if (holder.transform().childCount() > 1)
      if (auto* text = holder.transform().GetChild(1)->gameObject().GetComponent<engine::Text>()) {
        // Falls back to English, then to blank: with language "de" and only an "en" title, the
        // English one is shown.
        auto it = app.title.find(language);
        if (it == app.title.end()) it = app.title.find("en");
        text->text = it != app.title.end() ? it->second : "";
      }
  }
  entry.transform().SetAsLastSibling();
  if (auto* button = entry.GetComponent<engine::Button>()) {
    // Drops listeners copied from the template. The new one captures the address by value, so it
    // does not depend on the app record.
    button->onClick.Clear();
    button->onClick.Add([url = app.googleplayurl] { OpenStore(url); });
  }
}

void CrossPromoManager::ShowMoreAppsButton() { StartRoutine(ShowButton()); }

void CrossPromoManager::HideMoreAppsButton() { SetShown(appsButtonObject.get(), false); }

// Waits until the feed has listed an app with an active icon, then cycles for good: three apps
// give 0, 1, 2, 0. An app whose icon has not loaded still takes its turn, during which the
// previous picture stays. The modulo relies on appsButton never becoming empty again.
engine::Routine CrossPromoManager::ShowButton() {
  while (appsButton.empty()) co_await engine::NextFrame{};
  SetShown(appsButtonObject.get(), true);
  for (size_t i = 0;; i = (i + 1) % appsButton.size()) {
    if (auto* img = showImage.get(); img && !appsButton[i].sprite.empty()) img->sprite = appsButton[i].sprite;
    co_await engine::Seconds{static_cast<double>(showTime)};
  }
}

void CrossPromoManager::OpenPanel() {
  SetShown(moreAppsPanel.get(), true);
  _isMoreAppsPanelOpen = true;
}

void CrossPromoManager::ClosePanel() {
  SetShown(moreAppsPanel.get(), false);
  _isMoreAppsPanelOpen = false;
}

void CrossPromoManager::PreloadNextFullScreenPromo() {
  if (bannerActiveIndexes.empty()) {
    engine::Log::Info("CrossPromo: no app offers a banner");
    return;
  }
  // Each draw is independent, so the same app can come up twice running.
  currentFullScreenBannerApp =
      bannerActiveIndexes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bannerActiveIndexes.size())))];
  GameApp& app = appsPanel[static_cast<size_t>(currentFullScreenBannerApp)];
  engine::Log::Info("Loading next banner: " + app.id);
  if (app.usePrecachedBanner) {
    // A banner shipped with the game is ready at once and needs no download; without a matching id
    // the download below is used.
    for (const PrepackedBanner& shipped : PrepackedBanners)
      if (shipped.id == app.id) {
        app.fullScreenBanner = shipped.sprite;
        return;
      }
  }
  StartRoutine(PreloadFullScreenBanner(currentFullScreenBannerApp));
}

// Works on the index it was given, because the current banner may change while the download runs.
// After a failure the sprite stays empty, so a later draw of this app tries again.
engine::Routine CrossPromoManager::PreloadFullScreenBanner(int index) {
  const GameApp& app = appsPanel[static_cast<size_t>(index)];
  if (!app.fullScreenBanner.empty()) co_return;  // already here from an earlier turn
  auto picture = std::make_shared<std::string>();
  co_await LoadPicture(app.id + "_banner", app.bannersrc, picture);
  GameApp& loaded = appsPanel[static_cast<size_t>(index)];
  if (picture->empty()) co_return;
  loaded.fullScreenBanner = engine::Sprite(*picture);
  engine::Log::Info("Banner pre-loaded! " + loaded.id);
}

void CrossPromoManager::ShowFullScreenBanner(CrossPromoGoal goal) {
  engine::Log::Warning("ShowBanner");
  // Kept until the banner closes, when CloseBanner passes it on.
  currentGoal = goal;
  if (IsCrossPromoReady()) {
    const GameApp& app = appsPanel[static_cast<size_t>(currentFullScreenBannerApp)];
    if (auto* img = bannerImage.get()) {
      img->sprite = app.fullScreenBanner;
      if (auto* button = img->gameObject().GetComponent<engine::Button>()) {
        button->onClick.Clear();
        button->onClick.Add([url = app.googleplayurl] { OpenStore(url); });
      }
    }
    SetShown(fullScreenBannerObject.get(), true);
    engine::Log::Info("Shown Full Banner: " + app.id);
  } else {
    engine::Log::Warning("Banner app was null");
    if (AdsManager::InterstitialCallback()) {
      // Taken out and cleared before the call, so the continuation can register a new one without
      // it being wiped, and cannot run twice. The explicit nullptr is needed because a moved-from
      // std::function is not guaranteed to be empty.
      std::function<void()> continuation = std::move(AdsManager::InterstitialCallback());
      AdsManager::InterstitialCallback() = nullptr;
      continuation();
    }
  }
  // The image already holds its own sprite and the click its own address, so choosing another app
  // here does not alter the banner on screen.
  PreloadNextFullScreenPromo();
}

void CrossPromoManager::CloseBanner() {
  engine::Log::Warning("CrossPromotion closed");
  // Hidden before the continuation runs; in the other order, a banner opened by the continuation
  // would be hidden straight away.
  SetShown(fullScreenBannerObject.get(), false);
  AdsManager::OnCloseCrossPromotion(currentGoal);
}
