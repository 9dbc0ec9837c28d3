#pragma once
// Building blocks shared by the main menu and the hubs: design-pixel
// placement in the world, sprites, buttons that squash when pressed, and the
// heroes and dinosaurs, drawn as their rigs when the build has them and as
// their flat model sheets otherwise.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace scenes::menuparts {

// World position of a design-pixel point (origin top-left, y down) under the
// default camera.
engine::Vector3 World(engine::Vector2 design);

engine::SpriteRenderer& AddSprite(engine::GameObject& go, const std::string& picture, int order);

// A world button: a touch area of `size` world units on `go`, squashing while
// pressed (its object keeps scale 1), calling `onClick` on a completed tap.
void MakeButton(engine::GameObject& go, engine::Vector2 size, std::function<void()> onClick);

struct Character {
  const char* name;     // "Orrin"
  const char* rig;      // "orrin": rigs/orrin.json
  const char* picture;  // the flat model sheet
};
extern const Character kOrrin, kHollis, kLila, kSprocket, kPumble, kNutmeg;

// The figure of `who` standing with its feet on `feet` (world), drawn at
// `scale`, as a child object of a new object named `objectName` placed at the
// figure's centre (so a tap on that name lands on the figure). `tapArea`
// gets the figure's touch area size (world units, less its empty margins).
struct Figure {
  engine::GameObject* object = nullptr;
  engine::Handle<engine::SkeletonAnimation> rig;  // null when drawn flat
  engine::Vector2 tapArea;
};
Figure AddFigure(engine::Scene& scene, const std::string& objectName, const Character& who, engine::Vector3 feet,
                 float scale, int order);

// The pictures a figure may need, for a scene's preload.
void AddFigureAssets(const Character& who, std::vector<std::string>& assets);

}  // namespace scenes::menuparts
