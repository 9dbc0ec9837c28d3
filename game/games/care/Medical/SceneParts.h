#pragma once
// Pieces of the "Medical" scene's builder: drawing orders, the layout the
// parts share, and the builders of the room and the patient, the tools and
// the panels. Each fills its part of the controller.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/games/care/CareSceneParts.h"

namespace Medical {

class Controller;

namespace SceneParts {

// Drawing orders in the "Default" layer, back to front.
enum Order : int {
  kFurniture = 1,
  kPatient = 5,
  kOnPatient = 7,  // thorns, the cuff
  kSpot = 8,
  kFx = 9,
  kCart = 10,
  kTray = 11,
  kThornInTray = 12,
  kGlow = 44,
  kTool = 45,
  kToolFx = 46,
  kCaught = 47,  // a thorn on the tweezers
  kPanel = 60,
  kPanelPart = 61,
  kPanelText = 62,
  kList = 70,
  kListPart = 71,
  kTick = 72,
};

inline std::string Art(const std::string& name) { return "art/games/medical/" + name; }
inline std::string DentistArt(const std::string& name) { return "art/games/dentist/" + name; }

using CareSceneParts::AddSprite;
using CareSceneParts::Child;
// A burst or a stream of little pictures, waiting to be played.
engine::ParticleSystem& Effect(engine::Scene& scene, engine::GameObject& at, const char* name,
                               const std::string& picture, int order, bool burst);

// The room, Nutmeg with her thorns, claws, chest and cuff, and the spot template.
void BuildPatient(engine::Scene& scene, Controller& controller, engine::GameObject& root);
void BuildTools(engine::Scene& scene, Controller& controller);
void BuildPanels(engine::Scene& scene, Controller& controller);
void BuildEyeTest(engine::Scene& scene, Controller& controller);

std::vector<std::string> PatientAssets();
std::vector<std::string> ToolAssets();
std::vector<std::string> PanelAssets();

}  // namespace SceneParts
}  // namespace Medical
