#pragma once
// Pieces of the "Teeth" scene's builder: drawing orders, the layout shared by
// its parts, and the builders of the patient, the tools and the choice.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/CareSceneParts.h"

namespace Teeth {

class Controller;

namespace SceneParts {

// Drawing orders in the "Default" layer, back to front.
enum Order : int {
  kPatient = 2,
  kGerm = 5,
  kSparkle = 8,
  kShelf = 10,
  kSlot = 11,
  kChoice = 12,
  kTick = 13,
  kGlow = 19,
  kTool = 20,
  kPaste = 21,
  kToolFx = 22,
};

inline std::string Art(const std::string& name) { return "art/games/teeth/" + name; }
// The dentist's effect pictures: drops, bubbles and sparkles are the same here.
inline std::string DentistArt(const std::string& name) { return "art/games/dentist/" + name; }

// World layout, zoomed out (the holder at scale 1).
inline const engine::Vector3 kPatientAt{0, -0.9f, 0};  // the mouth's centre, in the holder
inline constexpr float kPatientScale = 0.8f;
// Zoomed in: the holder's place and scale bring the mouth to (0, -0.2).
inline constexpr float kZoomScale = 1.6f;
inline const engine::Vector3 kZoomAt{0, -0.2f - kPatientAt.y* kZoomScale, 0};

using CareSceneParts::AddSprite;
using CareSceneParts::Child;
// The pulsing light behind something to take, hidden until its step.
engine::GameObject& AddGlow(engine::Scene& scene, engine::GameObject& parent, engine::Vector3 at, float scale);

// The patient in the zoom holder, its germs and its teeth's contact area.
void BuildPatient(engine::Scene& scene, Controller& controller);
// The hose, the brush at work and the glass.
void BuildTools(engine::Scene& scene, Controller& controller);
// The shelf of brushes and pastes, the confirm button and the chosen pair.
void BuildChoice(engine::Scene& scene, Controller& controller);

std::vector<std::string> PatientAssets();
std::vector<std::string> ToolAssets();
std::vector<std::string> ChoiceAssets();

}  // namespace SceneParts
}  // namespace Teeth
