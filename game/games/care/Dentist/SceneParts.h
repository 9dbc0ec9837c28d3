#pragma once
// Pieces of the "Dentist" scene's builder: the layout both halves share,
// drawing orders, and the builders of the open mouth, the enlarged teeth,
// the tools and the effects. Each fills its part of the controller.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/CareSceneParts.h"

namespace Dentist {

class Controller;

namespace SceneParts {

// Drawing orders in the "Default" layer, back to front.
enum Order : int {
  kPatient = 2,
  kTooth = 4,
  kDirt = 5,
  kTartar = 6,
  kCaries = 7,    // shown only through the scanner's lens until the x-ray
  kLeftover = 8,  // shown only inside the mouth's opening until caught
  kTray = 9,
  kToothFx = 10,
  kBigBack = 20,
  kBigTooth = 22,
  kHole = 23,
  kPasteDot = 24,
  kFilling = 25,
  kBlob = 26,  // shown only inside its hole
  kSpot = 27,
  kGerm = 28,
  kBigFx = 29,
  kGum = 30,
  kClose = 40,
  kTool = 45,
  kToolFx = 46,
  kBar = 50,
  kButton = 51,
  kIcon = 52,
  kDone = 53,
  kXray = 60,
  kXrayMark = 61,
};

inline std::string Art(const std::string& name) { return "art/games/dentist/" + name; }

// The open mouth, in world units from its centre: the teeth in two rows of
// four, upper first, left to right.
inline constexpr float kToothX[4] = {-1.65f, -0.55f, 0.55f, 1.65f};
inline constexpr float kUpperY = 0.72f, kLowerY = -0.95f;
inline constexpr int kTeeth = 8;
// Where a tool rests, tip first, and where the tools of the mouth come from.
inline const engine::Vector3 kToolRest{2.8f, -1.9f, 0};
// The enlarged teeth: one view apart on their holder.
inline constexpr int kBigTeeth = 2;
inline constexpr float kBigToothSpacing = 12;

using CareSceneParts::AddSprite;
using CareSceneParts::Child;

// Each returns the pictures it uses, for the scene's preload list.
std::vector<std::string> MouthAssets();
std::vector<std::string> TeethAssets();
std::vector<std::string> ToolAssets();
std::vector<std::string> EffectAssets();

// Returns the teeth with caries.
std::vector<int> BuildMouth(engine::Scene& scene, Controller& controller, engine::GameObject& patient);
void BuildTools(engine::Scene& scene, Controller& controller);
void BuildXray(engine::Scene& scene, Controller& controller, const std::vector<int>& cariesTeeth);
void BuildTeeth(engine::Scene& scene, Controller& controller);
void BuildButtonBar(engine::Scene& scene, Controller& controller);

// The effects, each on its own child of `at`.
namespace Effects {
engine::ParticleSystem& TartarCrumbs(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& BrushFoam(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& ToothSparkle(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& DrillDust(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& CariesPuff(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& WaterSpray(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& PasteSquirt(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& LaserSparks(engine::Scene& scene, engine::GameObject& at);
engine::ParticleSystem& PolishShine(engine::Scene& scene, engine::GameObject& at);
}  // namespace Effects

}  // namespace SceneParts
}  // namespace Dentist
