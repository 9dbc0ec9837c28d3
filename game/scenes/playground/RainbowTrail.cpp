#include "game/scenes/playground/RainbowTrail.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/drawables/LineRenderer.h"

using engine::Color;
using engine::Vector2;

namespace playground {
namespace {

const Color kBands[] = {Color::Rgb(0xF2606A), Color::Rgb(0xFF8A3D), Color::Rgb(0xFFD83D),
                        Color::Rgb(0x6CC644), Color::Rgb(0x3FA4F0), Color::Rgb(0xA98BF2)};
constexpr int kBandCount = static_cast<int>(std::size(kBands));

// A jump this long is a teleport (the ball was put back at the top), not motion.
constexpr float kJump = 1.0f;

}  // namespace

void RainbowTrail::Start() {
  for (int i = 0; i < kBandCount; ++i) {
    auto& band = engine::GameObject::Create("Band" + std::to_string(i), &transform());
    auto& line = band.AddComponent<engine::LineRenderer>();
    line.roundCorners = true;
    line.roundCaps = true;
    line.sortingLayer = sortingLayer;
    line.sortingOrder = sortingOrder;
    bands_.emplace_back(line);
  }
}

void RainbowTrail::LateUpdate() {
  auto* go = target.get();
  if (!go) return;
  Vector2 p(go->transform().position());
  if (!points_.empty() && (p - points_.front()).Length() > kJump) points_.clear();
  if (points_.empty() || (p - points_.front()).Length() >= spacing)
    points_.push_front(p);
  else
    points_.front() = p;  // keep the head glued to the target between samples
  size_t most = static_cast<size_t>(kBandCount * pointsPerBand + 1);
  while (points_.size() > most) points_.pop_back();
  Layout();
}

void RainbowTrail::Layout() {
  int total = kBandCount * pointsPerBand;
  for (int i = 0; i < kBandCount; ++i) {
    auto* line = bands_[static_cast<size_t>(i)].get();
    if (!line) continue;
    // Each band shares its first point with the previous band's last, so the
    // ribbon has no gaps.
    int first = i * pointsPerBand;
    int last = std::min(first + pointsPerBand, static_cast<int>(points_.size()) - 1);
    line->positions.clear();
    for (int k = first; k <= last; ++k) line->positions.push_back(points_[static_cast<size_t>(k)]);
    if (line->positions.size() < 2) line->positions.clear();
    float a = static_cast<float>(first) / static_cast<float>(total);
    float b = static_cast<float>(first + pointsPerBand) / static_cast<float>(total);
    line->startWidth = headWidth + (tailWidth - headWidth) * a;
    line->endWidth = headWidth + (tailWidth - headWidth) * b;
    Color c = kBands[i];
    line->startColor = {c.r, c.g, c.b, 1 - 0.7f * a};
    line->endColor = {c.r, c.g, c.b, 1 - 0.7f * b};
  }
}

}  // namespace playground
