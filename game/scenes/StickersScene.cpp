// The sticker album, "Stickers": an open book whose pages hold the sticker
// places, a side panel with the page's stickers, and page arrows. Pages and
// stickers come from art/stickers/album.json, in album order.
#include "game/scenes/StickersScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/menus/ActionOnClick.h"
#include "game/menus/StickerPlace.h"
#include "game/menus/StickersController.h"
#include "game/menus/WindowSticker.h"
#include "game/scenes/MainObject.h"
#include "game/services/FollowMouse.h"
#include "game/services/PuzzleCameraFixer.h"

using namespace engine;

namespace scenes {
namespace {

// Read by ReadPages and also listed in Assets, so both uses follow this one path.
constexpr const char* kManifest = "art/stickers/album.json";
constexpr const char* kAlbumArt = "art/album/";
constexpr const char* kStickerArt = "art/stickers/";

// Design pixels of the layout (1334 x 750, y down). The book sits below the
// top bar's line, so the stars counter (top right) and the back button (top
// left) stay in the sky; places and stickers are laid out on the book's own
// grid and shrink with it.
constexpr float kBookScale = 0.82f;
const Vector2 kBookCentre{870, 443};
constexpr float kPlaceScale = kBookScale;  // about 123 px on the page
constexpr float kPanelScale = 0.72f;       // about 108 px in the panel
// Touch sizes are design pixels on screen, after scaling. Neighbouring places are at least 190 *
// 0.82 = 156 pixels apart, so boxes of 150 don't overlap.
constexpr float kPlaceTouch = 150;
constexpr float kPanelTouch = 118;
const Vector2 kPanelCentre{218, 450};
// Offsets from the book's centre at its natural size.
const float kPlaceColumns[] = {-322, -118, 118, 322};
const float kPlaceRows[] = {-234, -44, 146};
// Unlike the place grid, these are plain design positions on the screen and don't shrink with
// kBookScale. The 120 pixels between columns leave 2 between touch boxes of 118.
const float kPanelColumns[] = {96, 216, 336};
const float kPanelRows[] = {250, 378, 506, 634};
const Vector2 kLeftArrow{549, 690};
const Vector2 kRightArrow{1191, 690};
// A little tilt per place, so a page looks stuck by hand.
const float kTilts[] = {-4, 3, -2, 5, 2, -5, 4, -3, 3, -2, -4, 2};

// The gaps leave room for new layers. kPaper does double duty: AddSprite also uses it to choose
// the sorting layer.
enum Order { kPaper = 0, kBook = 1, kPanelArt = 2, kPlaces = 10, kPanelStickers = 20, kArrows = 30, kDragged = 60 };

// Moves the origin from the top left to the middle of the design frame and flips y to point up.
// The book's centre (870, 443) becomes (203, -68) divided by kPixelsPerUnit.
Vector3 World(Vector2 design) {
  return {(design.x - 667) / Graphics::kPixelsPerUnit, (375 - design.y) / Graphics::kPixelsPerUnit, 0};
}

SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const std::string& picture, Vector2 design, int order,
                          Transform* parent = nullptr) {
  GameObject& go = scene.CreateObject(name, parent);
  // Sets the world position, so a design point means the same spot whether or not the object has a
  // parent.
  go.transform().SetPosition(World(design));
  auto& sr = go.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture);
  sr.sortingLayer = order == kPaper ? "Background" : "Default";
  sr.sortingOrder = order;
  return sr;
}

// Gives one list of sticker names per page. A manifest without a "pages" array yields no pages,
// and Build then makes an empty album.
std::vector<std::vector<std::string>> ReadPages() {
  std::vector<std::vector<std::string>> pages;
  const nlohmann::json& doc = Assets::JsonRef(kManifest);
  if (!doc.is_object() || !doc.contains("pages") || !doc["pages"].is_array()) return pages;
  for (const auto& page : doc["pages"]) {
    std::vector<std::string> names;
    if (page.is_array())
      for (const auto& name : page)
        if (name.is_string()) names.push_back(name.get<std::string>());
    // A page that isn't an array is still added, as an empty one, so the page numbers keep
    // matching the manifest.
    pages.push_back(std::move(names));
  }
  return pages;
}

void BuildCamera(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0xD4F1FC);
  // Wide phones show the design height; squarer tablets show the whole width.
  auto& fit = cam.AddComponent<PuzzleCameraFixer>();
  // Both entries cover the same half width: 3.75 * 1334 / 750 and 5.0 * 4 / 3 are each about 6.67
  // world units.
  fit.cameraValues = {{"wide", 1334.0f / 750.0f, {0, 0, -10}, 3.75f}, {"tablet", 4.0f / 3.0f, {0, 0, -10}, 5.0f}};
}

void Build(Scene& scene) {
  BuildCamera(scene);
  AddSprite(scene, "Paper", std::string(kAlbumArt) + "album_background.svg", {667, 375}, kPaper);
  AddSprite(scene, "Book", std::string(kAlbumArt) + "book.svg", kBookCentre, kBook)
      .transform()
      .SetLocalScale(kBookScale);
  AddSprite(scene, "SidePanel", std::string(kAlbumArt) + "side_panel.svg", kPanelCentre, kPanelArt);

  GameObject& root = scene.CreateObject("Album");
  auto& album = root.AddComponent<Stickers::Controller>();
  album.takeStickerSound = Sound("pop");
  album.returnStickerSound = Sound("click");
  album.newPageSound = Sound("whoosh");
  album.intro = Voice("menu_stickers");

  const auto pages = ReadPages();
  // Stickers placed on the pages before this one. It makes sticker numbers run on through the
  // album: after a first page of 12, the second starts at "Sticker12".
  int total = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    GameObject& page = scene.CreateObject("Page" + std::to_string(p), &root.transform());
    GameObject& panel = scene.CreateObject("Panel" + std::to_string(p), &root.transform());
    // Twelve is the size of both grids (4 x 3 places, 3 x 4 panel slots) and of kTilts; a larger k
    // would read past the arrays.
    for (size_t k = 0; k < pages[p].size() && k < 12; ++k) {
      const std::string base = kStickerArt + pages[p][k];
      const std::string number = std::to_string(total + static_cast<int>(k));

      // Places fill row by row, four to a row. For k = 5 that is column 1, row 1: (-118, -44) *
      // 0.82 added to the book's centre gives about (773, 407).
      const Vector2 at = kBookCentre + Vector2{kPlaceColumns[k % 4], kPlaceRows[k / 4]} * kBookScale;
      auto& place = AddSprite(scene, "Sticker" + number, base + "_place.svg", at, kPlaces, &page.transform());
      place.transform().SetLocalRotation(kTilts[k]);
      place.transform().SetLocalScale(kPlaceScale);
      // The object's scale also scales its collider, so the size is divided by kPlaceScale first
      // to come out at kPlaceTouch pixels on screen.
      place.gameObject().AddComponent<BoxCollider2D>(Vector2{kPlaceTouch, kPlaceTouch} /
                                                     (Graphics::kPixelsPerUnit * kPlaceScale));
      auto& s = place.gameObject().AddComponent<Stickers::Sticker>();
      s.sr = place;
      // The place starts with its "_place" picture, and the full one is handed to the component as
      // a separate sprite.
      s.picture = Sprite(base + ".svg");

      // The panel has three to a row, so the same k lands elsewhere: k = 5 is column 2, row 1, at
      // (336, 378).
      Vector2 slot{kPanelColumns[k % 3], kPanelRows[k / 3]};
      auto& inPanel =
          AddSprite(scene, "PanelSticker" + number, base + "_locked.svg", slot, kPanelStickers, &panel.transform());
      inPanel.transform().SetLocalScale(kPanelScale);
      inPanel.gameObject().AddComponent<BoxCollider2D>(Vector2{kPanelTouch, kPanelTouch} /
                                                       (Graphics::kPixelsPerUnit * kPanelScale));
      auto& w = inPanel.gameObject().AddComponent<Stickers::WindowSticker>();
      w.render = inPanel;
      w.picture = Sprite(base + ".svg");
    }
    // Must use the same limit as the loop above, or the numbers of the next page would skip or
    // repeat.
    total += static_cast<int>(std::min<size_t>(pages[p].size(), 12));
    // Both halves of a page start hidden, and nothing in this function turns them on again.
    page.SetActive(false);
    panel.SetActive(false);
    // The two lists grow together, so one page index fits both the book page and its panel.
    album.centralPages.emplace_back(page);
    album.leftWindows.emplace_back(panel);
  }
  // A wrong count is only logged; the album is still built with the stickers it has.
  if (total != Stickers::Controller::stickers)
    Log::Error("Stickers: the album holds " + std::to_string(total) + " stickers, not " +
               std::to_string(Stickers::Controller::stickers));

  // The arrows' click actions outlive this function, so they keep a handle and test it before each
  // use instead of holding a bare reference.
  Handle<Stickers::Controller> controller(album);
  // Capturing by reference is fine for this helper, which runs only inside Build. The click action
  // it creates copies the handle and isRight instead.
  auto arrow = [&](const std::string& name, const std::string& picture, Vector2 at, bool isRight) {
    auto& sr = AddSprite(scene, name, std::string(kAlbumArt) + picture, at, kArrows, &root.transform());
    sr.gameObject().AddComponent<BoxCollider2D>(Vector2{1.3f, 1.3f});
    sr.gameObject().AddComponent<ActionOnClick>().function = [controller, isRight] {
      if (auto* c = controller.get()) c->TurnPage(isRight);
    };
    return Handle<GameObject>(sr.gameObject());
  };
  album.leftArrow = arrow("LeftArrow", "arrow_left.svg", kLeftArrow, false);
  album.rightArrow = arrow("RightArrow", "arrow_right.svg", kRightArrow, true);
  // An arrow shows only if there is a page on its side. With no pages at all and indexPage at 0,
  // both are hidden.
  album.leftArrow->SetActive(album.indexPage != 0);
  album.rightArrow->SetActive(album.indexPage + 1 < static_cast<int>(pages.size()));

  // The piece under the finger has the highest order, 60, so it passes over the stickers and
  // arrows. It starts with a default Sprite.
  auto& piece = AddSprite(scene, "DraggingPiece", "", {667, 375}, kDragged, &root.transform());
  piece.sprite = Sprite();
  piece.transform().SetLocalScale(1.08f);  // lifted a little while held
  piece.gameObject().AddComponent<FollowMouse>();
  album.draggingPiece = piece;
}

// Names the manifest and the fixed art; the stickers' own pictures are known only from the
// manifest that Build reads.
std::vector<std::string> Assets() {
  std::vector<std::string> out = {kManifest,
                                  std::string(kAlbumArt) + "album_background.svg",
                                  std::string(kAlbumArt) + "book.svg",
                                  std::string(kAlbumArt) + "side_panel.svg",
                                  std::string(kAlbumArt) + "arrow_left.svg",
                                  std::string(kAlbumArt) + "arrow_right.svg"};
  return out;
}

}  // namespace

void RegisterStickersScene() { SceneRegistry::Instance().Register("Stickers", SceneBuilder{Build, Assets}); }

}  // namespace scenes
