/*
 * Fills a cross-promotion manager with its limits and timings from the settings, then builds its
 * interface in code. BuildCrossPromo reads the settings and lists the shipped banners first, then
 * makes one canvas and passes it to three builders in turn. Each builder creates its objects and
 * ends by storing handles to them in the manager, which is how the manager reaches them later.
 * Clicks travel the other way: the handlers hold a handle to the manager and call its public
 * methods, doing nothing once it is gone.
 */
#include "game/ads/CrossPromoManagerBuilder.h"

#include <climits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/CrossPromoManagerGrid.h"
#include "game/ads/CrossPromoManagerList.h"

using namespace engine;

namespace {

constexpr int kCanvasOrder = 150;  // over scenes and the top bar, under nothing but ads
const Color kPlum = Color::Rgb(0x4B2B4F);
const std::string kArt = "data/crosspromo/ui/";
// Banners shipped with the game, by app id.
const char* const kShippedBanners[] = {"puddle-jump", "moon-bakery"};

GameObject& Ui(GameObject& parent, const std::string& name) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.AddComponent<RectTransform>();
  return go;
}

// Dereferences without a check, so it may only be given objects made by Ui, which adds the
// RectTransform at once.
RectTransform& Rect(GameObject& go) { return *go.GetComponent<RectTransform>(); }

// A centred box at an offset (design pixels, y down) from the parent's centre.
void Centre(GameObject& go, Vector2 offset, Vector2 size) { Rect(go).Place({0.5f, 0.5f}, offset, size); }

GameObject& Dim(GameObject& parent, const std::string& name) {
  GameObject& go = Ui(parent, name);
  Rect(go).Stretch();
  auto& img = go.AddComponent<Image>();
  img.color = Color::Rgb(0x4B2B4F, 0.6f);  // blocks the touches behind it
  return go;
}

template <class F>
GameObject& CloseButton(GameObject& parent, const std::string& name, Vector2 offset, F onClick) {
  GameObject& go = Ui(parent, name);
  Centre(go, offset, {120, 120});
  go.AddComponent<Image>(Sprite(kArt + "close_button.svg"));
  go.AddComponent<Button>().onClick.Add(std::move(onClick));
  return go;
}

void BuildButton(CrossPromoManager& m, GameObject& canvas) {
  GameObject& button = Ui(canvas, "MoreAppsButton");
  // Top of the screen between the options button and the sun, clear of the
  // heroes and the other menu buttons.
  Rect(button).Place({0.5f, 0}, {-225, 22}, {150, 150});
  // With the pivot on the top edge the offset counts from there: the button spans 22 to 172 below
  // the canvas top, and 150 to 300 left of its centre.
  Rect(button).pivot = {0.5f, 0};
  button.AddComponent<Image>(Sprite(kArt + "more_apps_frame.svg"));
  Handle<CrossPromoManager> self(&m);
  button.AddComponent<Button>().onClick.Add([self] {
    if (auto* cp = self.get()) cp->OpenPanel();
  });
  GameObject& icon = Ui(button, "MoreAppsIcon");
  Centre(icon, {0, -4}, {104, 104});
  auto& img = icon.AddComponent<Image>();
  img.preserveAspect = true;
  // The icon covers most of the button, so it is left out of touch tests and the tap lands on the
  // button's frame.
  img.raycastTarget = false;
  m.appsButtonObject = button;
  m.showImage = img;
}

void BuildPanel(CrossPromoManager& m, GameObject& canvas) {
  GameObject& panel = Dim(canvas, "MoreAppsPanel");
  GameObject& card = Ui(panel, "MoreAppsCard");
  Centre(card, {0, 10}, {1040, 640});
  card.AddComponent<Image>(Sprite(kArt + "panel_card.svg"));
  GameObject& list = Ui(card, "MoreAppsList");
  Centre(list, {0, 10}, {900, 540});
  list.AddComponent<Image>().color = Color::Clear();  // catches drags between entries
  // Clips the entries that are dragged beyond the list's 900 x 540 rectangle.
  list.AddComponent<RectMask2D>();
  GameObject& content = Ui(list, "MoreAppsContent");
  Rect(content).SetAnchors({0, 0}, {1, 0});
  Rect(content).pivot = {0.5f, 0};
  // No extra width over the stretched anchors, so the content is as wide as the list. The starting
  // height is one row, a 300 cell plus 30 spacing, the same 330 as the list's default rowHeight.
  Rect(content).sizeDelta = {0, 330};
  auto& grid = content.AddComponent<GridLayoutGroup>();
  // Three columns fill the list exactly: 3 * 260 + 2 * 60 = 900. Change the cell, the spacing or
  // the list's width together.
  grid.cellSize = {260, 300};
  grid.spacing = {60, 30};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = {0.5f, 0};
  auto& resizer = content.AddComponent<CrossPromoManagerGrid>();
  // Must agree with constraintCount above and with the list's columns, which is 3 by default.
  resizer.cols = 3;
  auto& scroll = list.AddComponent<CrossPromoManagerList>();
  scroll.content = Rect(content);

  GameObject& entry = Ui(content, "AppHolderTemplate");
  entry.AddComponent<Image>(Sprite(kArt + "entry_card.svg"));
  entry.AddComponent<Button>();
  // The manager expects the template's first child to hold the icon and then the title, so this
  // holder stays the first child and Icon is created before Title.
  GameObject& holder = Ui(entry, "Content");
  Rect(holder).Stretch();
  GameObject& icon = Ui(holder, "Icon");
  Rect(icon).Place({0.5f, 0}, {0, 24}, {190, 190});
  Rect(icon).pivot = {0.5f, 0};
  auto& iconImage = icon.AddComponent<Image>();
  iconImage.preserveAspect = true;
  iconImage.raycastTarget = false;
  GameObject& title = Ui(holder, "Title");
  // Anchored to the bottom edge, so the negative offset lifts it: in a 300 high cell the title
  // spans 222 to 286, just under the icon, which ends at 24 + 190 = 214.
  Rect(title).Place({0.5f, 1}, {0, -14}, {236, 64});
  Rect(title).pivot = {0.5f, 1};
  auto& text = title.AddComponent<Text>();
  text.fontSize = 30;
  text.color = kPlum;
  text.alignment = TextAlign::Center;
  text.verticalAlignment = VerticalAlign::Middle;
  text.bestFit = true;

  Handle<CrossPromoManager> self(&m);
  // The card's corner is at {520, -320}, so this 120 wide button sits 20 inside it and sticks out
  // 40 beyond both edges.
  CloseButton(card, "MoreAppsCloseButton", {500, -300}, [self] {
    if (auto* cp = self.get()) cp->ClosePanel();
  });
  m.moreAppsPanel = panel;
  m.appHolderTemplate = entry;
  m.panelContent = content;
}

void BuildBanner(CrossPromoManager& m, GameObject& canvas) {
  GameObject& banner = Dim(canvas, "FullScreenBanner");
  GameObject& picture = Ui(banner, "BannerPicture");
  Centre(picture, {0, 0}, {1160, 652});
  auto& img = picture.AddComponent<Image>();
  img.preserveAspect = true;
  picture.AddComponent<Button>();
  Handle<CrossPromoManager> self(&m);
  CloseButton(banner, "PromoCloseButton", {580, -318}, [self] {
    if (auto* cp = self.get()) cp->CloseBanner();
  });
  m.fullScreenBannerObject = banner;
  m.bannerImage = img;
}

}  // namespace

// Meant to run once per manager: another call would append the shipped banners again and build
// another canvas.
void BuildCrossPromo(CrossPromoManager& m) {
  m.serverFileURI = Settings::String("crossPromoFeedUrl", "");
  m.appBundleId = Settings::String("crossPromo.appBundleId", "");
  m.showTime = static_cast<float>(Settings::Number("crossPromo.showTime", 2.5));
  m.retrySeconds = Settings::Number("crossPromo.retrySeconds", 10);
  // The lower bound of 0 matters because a negative number cast to size_t would become a huge
  // limit. The default is 262144 bytes.
  m.maxFeedBytes = static_cast<std::size_t>(Settings::Int("crossPromo.maxFeedBytes", 256 << 10, 0, INT_MAX));
  m.maxImageBytes = static_cast<std::size_t>(Settings::Int("crossPromo.maxImageBytes", 2 << 20, 0, INT_MAX));
  m.maxApps = Settings::Int("crossPromo.maxApps", 30);
  for (const char* id : kShippedBanners)
    m.PrepackedBanners.push_back({id, Sprite("data/crosspromo/shipped/" + std::string(id) + "_banner.svg")});

  GameObject& canvas = GameObject::Create("CrossPromoCanvas", &m.gameObject().transform());
  canvas.AddComponent<Canvas>().sortingOrder = kCanvasOrder;
  BuildButton(m, canvas);
  BuildPanel(m, canvas);
  BuildBanner(m, canvas);
}
