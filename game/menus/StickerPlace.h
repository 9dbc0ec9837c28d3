#pragma once
// A sticker's place on an album page. While a sticker is dragged the place
// under the finger is the one it would be dropped on.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/drawables/Sprite.h"
#include "game/services/RunHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace Stickers {

class Controller;

class Sticker : public engine::Component {
 public:
  static engine::Handle<Controller>& cc() { return Lumora::RunHandle<Controller>(); }  // the album, as it wakes
  int index = -1;
  engine::Handle<engine::SpriteRenderer> sr;
  engine::Sprite picture;  // the sticker as it shows once placed

  void OnPointerEnter(const engine::PointerEventData& e) override;
  void OnPointerExit(const engine::PointerEventData& e) override;
};

}  // namespace Stickers
