/*
 * Puts together the dentist scene and registers it by name with the list of assets it needs. Build
 * creates the camera, the controller and the figures, and lets the SceneParts functions fill the
 * mouth, tools, x-ray, teeth and button bar. These all work on the one controller, which must
 * therefore exist first. The times come from the settings, with the constants here as defaults.
 */
#include "game/games/care/Dentist/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/HandBuilder.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/SceneParts.h"
#include "game/services/NarrationWaits.h"

using namespace engine;

namespace Dentist {
namespace {

using namespace SceneParts;

// The order is the order of play: the controller steps through the lines with indexAudio and takes
// the wait at the same place in tempNarrations. A line added or moved here needs its wait moved
// too.
const char* const kNarrations[Controller::kNarrations] = {
    "dentist_leftovers", "dentist_tartar", "dentist_brush", "dentist_scanner", "dentist_xray", "dentist_drill",
    "dentist_water",     "dentist_paste",  "dentist_laser", "dentist_polish",  "dentist_done",
};
// Seconds after each line starts before the visit goes on: a little more
// than the line takes in the slowest of the ten languages.
const float kTempNarrations[Controller::kNarrations] = {4.2f, 4.2f, 3.4f, 3.0f, 2.6f, 3.8f,
                                                        3.0f, 3.0f, 3.0f, 3.8f, 3.8f};

// These defaults are in seconds, except kDefaultMinDistance, which is the pointer's travel between
// two blobs of paste. Each can be replaced by the setting named in Build.
constexpr float kDefaultOpeningTime = 7;
constexpr float kDefaultChairTime = 4;
constexpr float kDefaultCleanTime = 3;
constexpr float kDefaultSecondPhaseTime = 4;
constexpr float kDefaultScannerTime = 10;
constexpr float kDefaultMinDistance = 0.5f;
constexpr float kHandSpeed = 320;  // design pixels a second

// The hand's paths: a small circle round a small tooth, and a rub back and
// forth over an enlarged tooth's crown (shorter: its own points only).
std::vector<Vector2> AroundSmallTooth() {
  // Eight points on a circle of radius 0.32, with the first repeated at the end to close it. The
  // slanted ones use 0.23, about 0.32 times 0.707.
  return {{0, 0.32f},       {0.23f, 0.23f}, {0.32f, 0},      {0.23f, -0.23f}, {0, -0.32f},
          {-0.23f, -0.23f}, {-0.32f, 0},    {-0.23f, 0.23f}, {0, 0.32f}};
}
std::vector<Vector2> OverBigTooth() {
  // The points swap sides at each step, which makes the rub, and the last two repeat the first
  // two.
  return {{-1.05f, 1.15f}, {1.05f, 1.25f}, {-0.9f, 1.5f}, {0.9f, 1.5f}, {-1.05f, 1.15f}, {1.05f, 1.25f}};
}

// The mouth is let go of inside its opening; the enlarged tooth anywhere on it.
const Rect kMouthArea{-3.1f, -2.0f, 6.2f, 3.95f};
// Given as left, bottom, width and height: x runs from -2.5 to 2.5 and y from -3.1 to 2.8.
const Rect kBigToothArea{-2.5f, -3.1f, 5.0f, 5.9f};

const Vector3 kCloseFeet{-0.2f, -3.55f, 0};
constexpr float kCloseScale = 1.65f;

// Passes the table above as the fallback, copied into a vector.
std::vector<float> NarrationWaits() {
  return game::NarrationWaits("Dentist", "dentist.tempNarrations",
                              std::vector<float>(std::begin(kTempNarrations), std::end(kTempNarrations)));
}

// Builds the scene in an order that matters: the controller before everything that fills it, and
// the mouth before the x-ray.
void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = Color::Rgb(0xD4F1FC);

  GameObject& background = scene.CreateObject("Background");
  AddSprite(background, Art("background.svg"), 0).sortingLayer = "Background";

  GameObject& root = scene.CreateObject("Dentist");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Dentist";
  controller.character = Level::Character::Lila;
  controller.instructionSound = AudioClip::Load("Narrations/en/dentist_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.cam = Handle<Camera>(camera);
  // Settings::Number is narrowed to float here, as for each of the times below.
  controller.openingTime = static_cast<float>(Settings::Number("dentist.openingTime", kDefaultOpeningTime));
  controller.chairTime = static_cast<float>(Settings::Number("dentist.chairTime", kDefaultChairTime));
  controller.cleanTime = static_cast<float>(Settings::Number("dentist.cleanTime", kDefaultCleanTime));
  controller.secondPhaseTime = static_cast<float>(Settings::Number("dentist.secondPhaseTime", kDefaultSecondPhaseTime));
  controller.scannerTime = static_cast<float>(Settings::Number("dentist.scannerTime", kDefaultScannerTime));
  controller.minDistance = static_cast<float>(Settings::Number("dentist.minDistance", kDefaultMinDistance));
  // Loads the lines in table order, which is the order indexAudio counts in.
  for (const char* line : kNarrations)
    controller.narrations.push_back(AudioClip::Load(std::string("Narrations/en/") + line));
  controller.tempNarrations = NarrationWaits();
  controller.bacteriaSound = AudioClip::Load("sound/dentist_germ");
  controller.velocityHand = kHandSpeed;
  controller.handPositions = AroundSmallTooth();
  controller.handSecondPhasePos = OverBigTooth();
  controller.mouthArea = kMouthArea;
  controller.bigToothArea = kBigToothArea;

  // Sprocket waits in the room, sad: his teeth hurt.
  GameObject& close = scene.CreateObject("SprocketClose");
  close.transform().SetLocalPosition(kCloseFeet);
  close.transform().SetLocalScale(kCloseScale);
  auto& closeRig = close.AddComponent<SkeletonAnimation>();
  closeRig.rig = "sprocket";
  closeRig.startAnimation = "idle_wrong";
  closeRig.sortingOrder = kClose;
  // The controller keeps this figure for the closing as well, when EndDelay shows it again with
  // another animation.
  controller.SprocketClose = Handle<SkeletonAnimation>(closeRig);

  GameObject& patient = scene.CreateObject("Patient");
  auto& patientRig = patient.AddComponent<SkeletonAnimation>();
  patientRig.rig = "sprocket_chair";
  patientRig.startAnimation = "idle";
  patientRig.sortingOrder = kPatient;
  controller.patientRig = Handle<SkeletonAnimation>(patientRig);
  // The caries chosen for the mouth are handed on to BuildXray, so that the picture agrees with
  // the teeth.
  const std::vector<int> caries = BuildMouth(scene, controller, patient);
  // Hidden only after the mouth has been built on it; the visit opens with the figure in the room.
  patient.SetActive(false);

  BuildTools(scene, controller);
  BuildXray(scene, controller, caries);
  BuildTeeth(scene, controller);
  BuildButtonBar(scene, controller);

  Hand& hand = Lumora::HandBuilder::Add(scene);
  // The hand starts hidden and appears when the controller calls for it.
  hand.gameObject().SetActive(false);
  controller.hand = Handle<Hand>(hand);
}

std::vector<std::string> Assets() {
  std::vector<std::string> assets;
  // Each entry is a function that returns the assets of one part of the scene. A new part has to
  // be added here as well as in Build.
  for (auto* list : {MouthAssets, TeethAssets, ToolAssets, EffectAssets})
    for (auto& a : list()) assets.push_back(a);
  for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
  return assets;
}

}  // namespace

// Only stores the two functions under the scene's name; nothing is built by this call.
void RegisterScene() { SceneRegistry::Instance().Register("Dentist", SceneBuilder{Build, Assets}); }

}  // namespace Dentist
