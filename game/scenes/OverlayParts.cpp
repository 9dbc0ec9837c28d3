/*
 * Creates the shared pieces of an overlay screen under a canvas the caller has made. AddBackdrop
 * makes the tint before the panel, as siblings, so the panel lies over it, and callers then put
 * their labels and buttons in the returned panel.
 */
#include "game/scenes/OverlayParts.h"

#include "engine/core/GameObject.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace scenes::overlayparts {

Backdrop AddBackdrop(GameObject& root, Color tint, const char* panelPicture, Vector2 panelSize, float opaqueInset) {
  GameObject& cover = GameObject::Create("Tint", &root.transform());
  cover.AddComponent<RectTransform>().Stretch();
  auto& tintImage = cover.AddComponent<Image>(Sprite(kTintPicture));
  tintImage.color = tint;

  GameObject& panel = GameObject::Create("Panel", &root.transform());
  panel.AddComponent<RectTransform>().Place({0.5f, 0.5f}, {0, 0}, panelSize);
  panel.AddComponent<Image>(Sprite(panelPicture));
  // Has no picture of its own and only marks the area the tint may skip. As a child of the panel
  // it follows the panel's size: 1100 by 660 with an inset of 26 leaves 1048 by 608.
  GameObject& middle = GameObject::Create("OpaqueMiddle", &panel.transform());
  tintImage.hole = middle.AddComponent<RectTransform>();
  tintImage.hole->Stretch(opaqueInset);
  return {tintImage, panel};
}

// Font size and colour are left for the caller to set on the returned label.
Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, Vector2 topLeft, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  go.AddComponent<RectTransform>().Place({0, 0}, topLeft, size);
  auto& label = go.AddComponent<Text>(text);
  label.alignment = TextAlign::Center;
  label.verticalAlignment = VerticalAlign::Middle;
  label.wrap = false;
  label.bestFit = true;
  return label;
}

}  // namespace scenes::overlayparts
