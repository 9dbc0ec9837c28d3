#pragma once
// The sticker album: pages of sticker places, each page with a side panel of
// its stickers. Won stickers are dragged from the panel onto their own place,
// where they stay (the profile's stickerPlaced); stickers not won yet cannot
// be picked up. Arrows turn the pages.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/drawables/Sprite.h"
#include "game/progress/User.h"

namespace engine {
class SpriteRenderer;
}

namespace Stickers {

class Controller : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr int stickers = kStickerCount;

  // Tint of a sticker shown normally. Each sticker brings its own picture;
  // places and panel stickers that are not available keep their scene look.
  engine::Color defaultMat = engine::Color::White();
  Clip intro;  // the menu speaks the album's narration; kept with the album's data
  engine::Handle<engine::SpriteRenderer> draggingPiece;  // follows the finger
  bool isDragging = false;
  int stickerDragging = -1;
  int stickerHover = -1;  // the place under the finger while dragging
  engine::Handle<engine::SpriteRenderer> renderHover;
  engine::Handle<engine::SpriteRenderer> stickerClicked;         // the panel sticker picked up
  std::vector<engine::Handle<engine::GameObject>> centralPages;  // children: the places
  std::vector<engine::Handle<engine::GameObject>> leftWindows;   // children: the page's stickers
  Clip takeStickerSound, returnStickerSound, newPageSound;
  engine::Handle<engine::GameObject> rightArrow, leftArrow;
  int indexPage = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void TurnPage(bool isRight);
  // A touch went down on a panel sticker; true when it is not available.
  bool ClickSticker(int index, engine::SpriteRenderer& sr);
  void EnterSticker(int index, engine::SpriteRenderer& sr);
  void ExitSticker();
  void SetIndex();
  void NewPage();

  // How many stickers are won, within the album.
  static int Unblocked();
  static bool Placed(int index);

 private:
  void Drop();
  void ShowNormal(engine::SpriteRenderer& sr, const engine::Sprite& picture) const;
  static void SetActive(const engine::Handle<engine::GameObject>& g, bool active);
};

}  // namespace Stickers
