/*
 * Stacks three pictures into one bar: the track on the root object, with the fill and the ring as
 * its children, each one sorting step above the last. The ProgressBar component goes on the root
 * and is handed the fill object as its contentMask. The caller gets that component back and
 * reports amounts through it.
 */
#include "game/progress/RoundBarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/progress/ProgressBar.h"

using namespace engine;

namespace Lumora {
namespace {

const char* const kTrack = "art/progress/round_bar_track.svg";
const char* const kFill = "art/progress/round_bar_fill.svg";
const char* const kRing = "art/progress/round_bar_ring.svg";
// The fill's left end, in world units from the bar's centre: it starts under
// the ring's round left end, so its square corners never show.
constexpr float kFillLeft = -0.5f;

SpriteRenderer& AddPicture(GameObject& object, const char* picture, int order, Vector2 pivot = {0.5f, 0.5f}) {
  auto& sr = object.AddComponent<SpriteRenderer>();
  sr.sprite = Sprite(picture, pivot);
  sr.sortingOrder = order;
  return sr;
}

}  // namespace

ProgressBar& RoundBarBuilder::Add(Scene& scene, Vector2 where) {
  GameObject& root = scene.CreateObject(kObjectName);
  root.transform().SetLocalPosition({where.x, where.y, 0});
  AddPicture(root, kTrack, kSortingOrder);
  GameObject& content = scene.CreateObject("Fill", &root.transform());
  // The fill's pivot is the middle of its left edge, so this position is where that edge stays.
  // Scaling the object horizontally then grows it to the right only; with a centred pivot it would
  // spread both ways.
  content.transform().SetLocalPosition({kFillLeft, 0, 0});
  AddPicture(content, kFill, kSortingOrder + 1, {0, 0.5f});
  GameObject& ring = scene.CreateObject("Ring", &root.transform());
  AddPicture(ring, kRing, kSortingOrder + 2);
  auto& bar = root.AddComponent<ProgressBar>();
  bar.contentMask = Handle<GameObject>(content);
  return bar;
}

std::vector<std::string> RoundBarBuilder::Assets() { return {kTrack, kFill, kRing}; }

}  // namespace Lumora
