#include "game/progress/JackpotBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kPoolSize = 10;
constexpr float kStarSize = 72;  // design pixels, about the counter's own star
const Color kPlum = Color::Rgb(0x4B2B4F);

GameObject& Piece(GameObject& parent, const std::string& name, Vector2 size) {
  GameObject& go = GameObject::Create(name, &parent.transform());
  auto& rt = go.AddComponent<RectTransform>();
  // Anchored at the layer's top-left corner and pivoted on the centre, so a
  // position is simply where the picture's middle goes.
  rt.Place({0, 0}, {0, 0}, size);
  rt.pivot = {0.5f, 0.5f};
  return go;
}

Image& Picture(GameObject& parent, const std::string& name, Vector2 size, const std::string& sprite = {}) {
  GameObject& go = Piece(parent, name, size);
  auto& image = go.AddComponent<Image>(Sprite(sprite));
  image.raycastTarget = false;
  image.preserveAspect = true;
  go.SetActive(false);
  return image;
}

}  // namespace

CollectJackpot& BuildJackpot(GameObject& canvasParent) {
  GameObject& layer = GameObject::Create("Jackpot", &canvasParent.transform());
  layer.AddComponent<RectTransform>().Stretch();
  auto& jackpot = layer.AddComponent<CollectJackpot>();

  for (int i = 0; i < kPoolSize; ++i) {
    Image& star = Picture(layer, "JackpotStar" + std::to_string(i), {kStarSize, kStarSize}, "art/ui/icon_star.svg");
    jackpot.star.emplace_back(star.GetComponent<RectTransform>());
  }

  GameObject& label = Piece(layer, "JackpotText", {360, 110});
  auto& text = label.AddComponent<Text>("+0");
  text.fontSize = 72;
  text.color = Color::White();  // the colour the label is left in after each use
  text.outlineColor = kPlum;
  text.outlineWidth = 5;
  text.alignment = TextAlign::Center;
  text.verticalAlignment = VerticalAlign::Middle;
  text.wrap = false;
  label.SetActive(false);
  jackpot.text = text;

  jackpot.bonusItem = Picture(layer, "JackpotBonusItem", {160, 160});
  jackpot.bonusCard = Picture(layer, "JackpotBonusCard", {200, 260});

  // The first phase starts quickly and settles; the second sets off slowly and
  // speeds into its target.
  jackpot.pieceVerticalCurve = AnimationCurve::EaseOut();
  jackpot.accelerar = AnimationCurve::EaseIn();
  jackpot.pieceHorizontalCurve = AnimationCurve::Linear(0, 0, 1, 1);
  jackpot.targetCurve = AnimationCurve::Linear(0, 0, 1, 1);
  jackpot.magicNumber = 120;

  jackpot.appearStar = AudioClip::Load("sound/star");
  jackpot.lateStar = AudioClip::Load("sound/coin");
  jackpot.jackpotStars = AudioClip::Load("sound/stars_use");
  return jackpot;
}
