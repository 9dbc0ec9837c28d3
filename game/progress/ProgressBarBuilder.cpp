#include "game/progress/ProgressBarBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/drawables/SpriteMask.h"
#include "engine/render/drawables/SpriteRenderer.h"

using namespace engine;

namespace Lumora {
namespace {

const char* const kFrame = "art/progress/bar_frame.svg";
const char* const kFill = "art/progress/bar_fill.svg";
const char* const kBadge = "art/ui/icon_star.svg";
const char* const kSparkle = "art/frame/sparkle.svg";
const char* const kLayer = "UI";

// Bar space, world units at scale 1, the origin at the badge's centre:
// bar_frame.svg (580 x 100) has the badge's centre at (50, 50) and its well
// from x 70; bar_fill.svg (480 x 40) fills the well from x 82, where the
// badge still covers it, to the well's round right end.
const Vector3 kFramePosition{2.40f, 0, 0};
const Vector3 kFillLeft{0.32f, 0, 0};
constexpr float kFillLength = 4.76f;  // the fill's right end, from its left
constexpr float kBadgeScale = 0.8f;   // icon_star.svg (120 px) as a 96 px badge
constexpr float kBarScale = 0.8f;
// The back button's centre, design x 80, with the default camera on a
// 1334-wide screen; Start moves the bar under the real one.
constexpr float kWorldX = -5.87f;

ParticleSystem& MakeSparkles(GameObject& edge, int sortingOrder) {
  auto& ps = edge.AddComponent<ParticleSystem>();
  ps.simulationSpace = ParticleSystem::SimulationSpace::World;  // they stay where the edge passed
  ps.emissionEnabled = false;                                   // the bar turns them on while it fills
  ps.rateOverTime = 45;
  ps.maxParticles = 80;
  ps.shape = ParticleSystem::Shape::Box;
  ps.boxSize = {0.12f, 0.36f};
  ps.randomDirection = true;
  ps.startLifetime = {0.35f, 0.6f};
  ps.startSpeed = {0.3f, 0.9f};
  ps.startSize = {0.16f, 0.3f};
  ps.startRotation = {0, 360};
  ps.rotationSpeed = {-180, 180};
  ps.startColor = {Color::Rgb(0xFFF0A0), Color::White()};
  ps.sizeOverLifetime = {{{0, 0.3f}, {0.3f, 1}, {1, 0}}};
  ps.sprite = Sprite(kSparkle);
  ps.sortingLayer = kLayer;
  ps.sortingOrder = sortingOrder;
  return ps;
}

}  // namespace

ProgressBar& ProgressBarBuilder::Add(Scene& scene, float worldY, int sortingOrder) {
  GameObject& root = scene.CreateObject(kObjectName);
  root.transform().SetPosition({kWorldX, worldY, 0});
  root.transform().SetLocalScale(kBarScale);
  auto& bar = root.AddComponent<ProgressBar>();

  GameObject& frame = GameObject::Create("Frame", &root.transform());
  frame.transform().SetLocalPosition(kFramePosition);
  auto& framePicture = frame.AddComponent<SpriteRenderer>();
  framePicture.sprite = Sprite(kFrame);
  framePicture.sortingLayer = kLayer;
  framePicture.sortingOrder = sortingOrder;

  // The fill stays whole; it shows only inside the content piece's mask.
  GameObject& fill = GameObject::Create("Fill", &root.transform());
  fill.transform().SetLocalPosition(kFillLeft);
  auto& fillPicture = fill.AddComponent<SpriteRenderer>();
  fillPicture.sprite = Sprite(kFill, Vector2{0, 0.5f});
  fillPicture.sortingLayer = kLayer;
  fillPicture.sortingOrder = sortingOrder + 1;
  fillPicture.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;

  // The content piece: the fill's own shape as a mask, scaled horizontally
  // by the amount, so the fill's leading edge stays rounded. It acts on the
  // fill alone.
  GameObject& content = GameObject::Create("Content", &root.transform());
  content.transform().SetLocalPosition(kFillLeft);
  auto& mask = content.AddComponent<SpriteMask>();
  mask.sprite = Sprite(kFill, Vector2{0, 0.5f});
  mask.isCustomRangeActive = true;
  mask.backSortingLayer = mask.frontSortingLayer = kLayer;
  mask.backSortingOrder = sortingOrder;
  mask.frontSortingOrder = sortingOrder + 1;
  bar.contentMask = content;

  GameObject& badge = GameObject::Create("Badge", &root.transform());
  badge.transform().SetLocalScale(kBadgeScale);
  auto& badgePicture = badge.AddComponent<SpriteRenderer>();
  badgePicture.sprite = Sprite(kBadge);
  badgePicture.sortingLayer = kLayer;
  badgePicture.sortingOrder = sortingOrder + 2;

  // At the content's right end, so it rides the leading edge as the scale grows.
  GameObject& sparkles = GameObject::Create("Sparkles", &content.transform());
  sparkles.transform().SetLocalPosition({kFillLength, 0, 0});
  bar.barParticles = MakeSparkles(sparkles, sortingOrder + 3);
  return bar;
}

std::vector<std::string> ProgressBarBuilder::Assets() { return {kFrame, kFill, kBadge, kSparkle}; }

}  // namespace Lumora
