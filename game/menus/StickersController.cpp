/*
 * Runs the album: numbers places and panel stickers, shows one page at a time, and carries a drag
 * from pick-up to drop. A panel sticker calls ClickSticker, places report through EnterSticker and
 * ExitSticker, and Update calls Drop when the touch is released. A sticker and its place are
 * matched by equal index, so SetIndex has to run before NewPage and before a drag. What is won and
 * what is placed comes from the profile, and a good drop is saved there at once.
 */
#include "game/menus/StickersController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/menus/Desplegable.h"
#include "game/menus/MenuControler.h"
#include "game/menus/StickerPlace.h"
#include "game/menus/WindowSticker.h"
#include "game/progress/Main.h"
#include "game/progress/ManagerUser.h"
#include "game/progress/Wallet.h"
#include "game/services/ManagerSound.h"

namespace Stickers {
namespace {

constexpr int kPlacedBurst = 15;

void Play(const Controller::Clip& clip) {
  if (clip) ManagerSound::PlayEffect(clip);
}

// Child order is kept and children without a Sticker are skipped; numbering and page filling both
// rely on this order.
std::vector<Sticker*> PlacesOf(engine::GameObject* page) {
  std::vector<Sticker*> out;
  if (!page) return out;
  for (engine::Transform* child : page->transform().children())
    if (auto* s = child->gameObject().GetComponent<Sticker>()) out.push_back(s);
  return out;
}

std::vector<WindowSticker*> PanelOf(engine::GameObject* panel) {
  std::vector<WindowSticker*> out;
  if (!panel) return out;
  for (engine::Transform* child : panel->transform().children())
    if (auto* s = child->gameObject().GetComponent<WindowSticker>()) out.push_back(s);
  return out;
}

}  // namespace

int Controller::Unblocked() { return std::clamp(ManagerUser::UserInfo().stickersUnblocked, 0, stickers); }

// An index past the end of a shorter list reads as not placed.
bool Controller::Placed(int index) {
  const auto& placed = ManagerUser::UserInfo().stickerPlaced;
  return index >= 0 && index < static_cast<int>(placed.size()) && placed[static_cast<size_t>(index)];
}

// The places and the panel's stickers share the run's one album handle.
void Controller::Awake() { Sticker::cc() = this; }

void Controller::OnDestroy() {
  // Clears the shared handle just when it still points here, so an album that woke later keeps its
  // own.
  if (Sticker::cc() == this) Sticker::cc().Reset();
}

void Controller::Start() {
  // With the flag off, the next hub to start plays its background music again.
  MenuControler::playingBgMusic() = false;
  if (Desplegable* bar = Desplegable::Instance()) bar->SetMode(Desplegable::BACK);
  stickerHover = -1;
  if (Main* main = Main::Instance()) main->EnableStars(false);
  SetIndex();
  NewPage();
}

void Controller::OnDisable() {
  if (Main* main = Main::Instance()) main->EnableStars(true);
}

// Both counts run on across pages, so place and sticker numbers agree as long as each panel holds
// as many stickers as its page has places. Pages of 4 and 3 places get 0 to 3 and 4 to 6.
void Controller::SetIndex() {
  int n = 0;
  for (auto& page : centralPages)
    for (Sticker* place : PlacesOf(page.get())) place->index = n++;
  n = 0;
  for (auto& panel : leftWindows)
    for (WindowSticker* sticker : PanelOf(panel.get())) sticker->index = n++;
}

void Controller::NewPage() {
  if (indexPage < 0 || indexPage >= static_cast<int>(centralPages.size())) return;
  const size_t page = static_cast<size_t>(indexPage);
  SetActive(centralPages[page], true);
  if (page < leftWindows.size()) SetActive(leftWindows[page], true);
  std::vector<Sticker*> places = PlacesOf(centralPages[page].get());
  std::vector<WindowSticker*> panel =
      page < leftWindows.size() ? PanelOf(leftWindows[page].get()) : std::vector<WindowSticker*>{};
  if (places.empty()) return;
  // Numbers on a page are consecutive, so place k has number first + k. With first 4 and 6
  // stickers won, 4 and 5 are handled and 6 keeps its scene look.
  const int first = places.front()->index;
  const int unblocked = Unblocked();
  for (size_t k = 0; k < places.size(); ++k) {
    const int n = first + static_cast<int>(k);
    if (n >= unblocked) continue;
    WindowSticker* inPanel = k < panel.size() ? panel[k] : nullptr;
    if (Placed(n)) {
      if (auto* sr = places[k]->sr.get()) ShowNormal(*sr, places[k]->picture);
      // A placed sticker no longer belongs in the panel, so its slot is hidden when the page
      // opens.
      if (inPanel) inPanel->gameObject().SetActive(false);
    } else if (inPanel) {
      if (auto* sr = inPanel->render.get()) ShowNormal(*sr, inPanel->picture);
    }
  }
}

void Controller::TurnPage(bool isRight) {
  const int next = indexPage + (isRight ? 1 : -1);
  // Both arrows can be tapped within one frame; never turn past either end.
  if (next < 0 || next >= static_cast<int>(centralPages.size())) return;
  const size_t page = static_cast<size_t>(indexPage);
  if (page < centralPages.size()) SetActive(centralPages[page], false);
  if (page < leftWindows.size()) SetActive(leftWindows[page], false);
  ManagerSound::StopType(ManagerSound::TYPE_EFFECT);
  Play(newPageSound);
  indexPage = next;
  NewPage();
  SetActive(leftArrow, indexPage != 0);
  SetActive(rightArrow, indexPage + 1 < static_cast<int>(centralPages.size()));
}

// The panel sticker passes the result to its own SetActive: false takes it off the panel, true
// leaves it there. A refused touch still plays the take sound.
bool Controller::ClickSticker(int index, engine::SpriteRenderer& sr) {
  Play(takeStickerSound);
  // A second finger cannot take another sticker while one is held.
  if (index < 0 || index >= Unblocked() || isDragging) return true;
  if (auto* piece = draggingPiece.get()) piece->sprite = sr.sprite;
  stickerClicked = sr;
  isDragging = true;
  stickerDragging = index;
  return false;
}

void Controller::EnterSticker(int index, engine::SpriteRenderer& sr) {
  renderHover = sr;
  stickerHover = index;
}

void Controller::ExitSticker() { stickerHover = -1; }

void Controller::Update() {
  if (isDragging && engine::Input::GetMouseButtonUp(0)) Drop();
}

void Controller::Drop() {
  if (auto* piece = draggingPiece.get()) piece->sprite = engine::Sprite();
  isDragging = false;
  engine::SpriteRenderer* place = renderHover.get();
  // The drop counts only on the place with the dragged sticker's own number; sticker 5 let go over
  // place 4, or over no place, goes back to the panel.
  if (stickerHover == -1 || stickerHover != stickerDragging || !place) {
    if (auto* panel = stickerClicked.get()) panel->gameObject().SetActive(true);
    Play(returnStickerSound);
  } else {
    const Sticker* s = place->GetComponent<Sticker>();
    ShowNormal(*place, s ? s->picture : place->sprite);
    auto& placed = ManagerUser::UserInfo().stickerPlaced;
    // An older profile may hold fewer flags than the album has stickers.
    if (placed.size() < static_cast<size_t>(stickers)) placed.resize(static_cast<size_t>(stickers), false);
    // In range after the resize: the hover equals the dragged index, which ClickSticker kept below
    // Unblocked(), itself at most `stickers`.
    placed[static_cast<size_t>(stickerHover)] = true;
    if (Wallet* wallet = Wallet::instance().get())
      wallet->StarsExplosion(kPlacedBurst, engine::Vector3(engine::Input::pointerWorldPosition()), true);
    ManagerUser::DataSave();
  }
  stickerHover = -1;
}

void Controller::ShowNormal(engine::SpriteRenderer& sr, const engine::Sprite& picture) const {
  if (!picture.empty()) sr.sprite = picture;
  sr.color = defaultMat;
}

void Controller::SetActive(const engine::Handle<engine::GameObject>& g, bool active) {
  if (auto* go = g.get()) go->SetActive(active);
}

}  // namespace Stickers
