#pragma once
// A sticker in an album page's side panel: a touch on it picks it up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/drawables/Sprite.h"
#include "game/services/RunHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Stickers {

class Controller;

class WindowSticker : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // the album, as it wakes
  int index = -1;
  engine::Handle<engine::SpriteRenderer> render;
  engine::Sprite picture;  // the sticker as it shows once won

  void OnPointerDown(const engine::PointerEventData& e) override;
};

}  // namespace Stickers
