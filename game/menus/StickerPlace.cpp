#include "game/menus/StickerPlace.h"

#include "engine/input/PointerEventData.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/menus/StickersController.h"

namespace Stickers {
void Sticker::OnPointerEnter(const engine::PointerEventData&) {
  Controller* c = cc().get();
  engine::SpriteRenderer* r = sr.get();
  if (c && r) c->EnterSticker(index, *r);
}

void Sticker::OnPointerExit(const engine::PointerEventData& e) {
  // A lifted finger leaves whatever it was over; the drop still has to know
  // where it landed, and clears the hover itself.
  if (!e.pressed) return;
  if (Controller* c = cc().get()) c->ExitSticker();
}

}  // namespace Stickers
