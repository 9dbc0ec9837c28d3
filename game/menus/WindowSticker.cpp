#include "game/menus/WindowSticker.h"

#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/menus/StickersController.h"

namespace Stickers {
void WindowSticker::OnPointerDown(const engine::PointerEventData&) {
  Controller* c = cc().get();
  engine::SpriteRenderer* r = render.get();
  if (!c || !r) return;
  // Picked up, the panel sticker leaves its slot (and cannot be touched
  // there again) until it returns.
  gameObject().SetActive(c->ClickSticker(index, *r));
}

}  // namespace Stickers
