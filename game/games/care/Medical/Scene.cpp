/*
 * Builds the Medical scene in code and registers it by name, together with the list of assets it
 * needs. Build creates the camera and background, then fills one Controller with sounds, settings
 * and zooms, and passes it to the builders of the patient, tools, panels and eye test, which add
 * their parts. Settings that fail their check fall back to the defaults here with a warning.
 * Effect is a helper for the particle systems of those parts.
 */
#include "game/games/care/Medical/Scene.h"

#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/SceneParts.h"
#include "game/services/NarrationWaits.h"

using namespace engine;

namespace Medical {
namespace {

using namespace SceneParts;

// Matched by index with kTimeNarrations below, so a line moved here needs its wait moved too. An
// entry left out would be a null pointer, which Build cannot join to the path.
const char* const kNarrations[Controller::kNarrations] = {
    "medical_spikes",   "medical_heart",       "medical_lungs",        "medical_eyes",
    "medical_pressure", "medical_claws_brush", "medical_claws_polish", "medical_done",
};
// Seconds before each line: the first waits for the instruction to end.
const float kTimeNarrations[Controller::kNarrations] = {1.2f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f};
// The tools' sounds in phase order: the tweezers' pinch, the stethoscope's
// cup (twice), the eye light's chime, the gauge reading, the brush, the buffer.
const char* const kToolSounds[Controller::kPhases] = {
    "medical_tweezers", "medical_stethoscope", "medical_stethoscope", "medical_eyetool",
    "medical_measure",  "medical_brush",       "medical_polish",
};

// Used when the settings give no value of their own.
constexpr int kDefaultSpots = 3;
constexpr float kDefaultTimeNails = 3;
constexpr int kDefaultTensionValue = 120;
constexpr float kDefaultStartDelay = 2;
// Where the lung spots appear, in Nutmeg's own frame (her body, both sides).
const Vector2 kSpawnX{-1.3f, 0.5f}, kSpawnY{0.55f, 1.35f};

// Zero is refused as well as negatives. Nails divides by timeNails, so a 0 there would spoil the
// fade.
float Positive(const char* key, float fallback) {
  const double v = Settings::Number(key, fallback);
  if (v > 0) return static_cast<float>(v);
  Log::Warning(std::string("Medical: ") + key + " must be above 0; keeping " + std::to_string(fallback));
  return fallback;
}

// A [lower, upper] pair from the settings, or the shipped one.
Vector2 Range(const char* key, Vector2 fallback) {
  const nlohmann::json* asked = Settings::Find(key);
  // No such setting is the normal case and gives no warning.
  if (!asked) return fallback;
  // The shape is tested before the numbers are read, as the conditions run left to right. Equal
  // bounds pass, so [1, 1] pins the value, while [2, 1] is refused.
  if (!asked->is_array() || asked->size() != 2 || !(*asked)[0].is_number() || !(*asked)[1].is_number() ||
      (*asked)[0].get<float>() > (*asked)[1].get<float>()) {
    Log::Warning(std::string("Medical: ") + key + " needs [lower, upper]; keeping the shipped range");
    return fallback;
  }
  return {(*asked)[0].get<float>(), (*asked)[1].get<float>()};
}

std::vector<float> NarrationWaits() {
  // The qualified name is needed: this function has the same name as the shared one it calls.
  return game::NarrationWaits("Medical", "medical.timeNarrations",
                              std::vector<float>(std::begin(kTimeNarrations), std::end(kTimeNarrations)));
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = Color::Rgb(0xFFF3DC);

  GameObject& background = scene.CreateObject("Background");
  AddSprite(background, Art("background.svg"), 0).sortingLayer = "Background";

  GameObject& root = scene.CreateObject("Medical");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Medical";
  controller.character = Level::Character::Lila;
  controller.iterations = Controller::kPhases;
  controller.instructionSound = AudioClip::Load("Narrations/en/medical_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.cam = Handle<Camera>(camera);
  // Pushed in the table's order, so an index in the Controller's list is the index in the table.
  for (const char* line : kNarrations)
    controller.narrations.push_back(AudioClip::Load(std::string("Narrations/en/") + line));
  controller.timeNarrations = NarrationWaits();
  // One sound for each phase, looked up by phase number; the stethoscope is listed twice to keep
  // the later ones in step.
  for (const char* sound : kToolSounds) controller.toolSound.push_back(AudioClip::Load(std::string("sound/") + sound));
  controller.tensionButt = AudioClip::Load("sound/medical_pump");
  controller.OculistClick = AudioClip::Load("sound/medical_click");
  controller.heartBeat = AudioClip::Load("sound/medical_heartbeat");
  controller.cough = AudioClip::Load("sound/medical_cough");
  controller.maxInteractions = Settings::Int("medical.maxInteractions", kDefaultSpots, 1, 20);
  controller.timeNails = Positive("medical.timeNails", kDefaultTimeNails);
  controller.tensionValue = Settings::Int("medical.tensionValue", kDefaultTensionValue, 1, 999);
  controller.startDelay = Positive("medical.startDelay", kDefaultStartDelay);
  controller.spawnRandomSizeX = Range("medical.spawnX", kSpawnX);
  controller.spawnRandomSizeY = Range("medical.spawnY", kSpawnY);
  // timeZoom is the working value, which the eye test overwrites with eyeZoomTime; zoomTime keeps
  // the usual one.
  controller.timeZoom = controller.zoomTime = 1.5f;
  controller.eyeZoomTime = 4;
  controller.zoomCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // The gauge climbs quickly, then settles on the reading.
  controller.tensionCurve = AnimationCurve::Smooth({{0, 0}, {1.2f, 0.9f}, {2, 1}});
  // The zoom of each phase: the holder's scale and where it goes so that
  // the part worked on sits left of the tools.
  controller.spikesZoom = {1.45f, {1.1f, 1.05f, 0}};
  controller.heartZoom = {1.6f, {-0.9f, 1.5f, 0}};
  controller.eyesZoom = {2, {-2.4f, -1.6f, 0}};
  controller.pressureZoom = {1.5f, {-0.5f, 2.0f, 0}};
  controller.clawsZoom = {1.6f, {-0.3f, 2.7f, 0}};

  BuildPatient(scene, controller, root);
  BuildTools(scene, controller);
  BuildPanels(scene, controller);
  BuildEyeTest(scene, controller);

  Hand& hand = Lumora::HandBuilder::Add(scene);
  // Hidden until a hint is wanted.
  hand.gameObject().SetActive(false);
  controller.hand = Handle<Hand>(hand);
}

std::vector<std::string> Assets() {
  std::vector<std::string> assets;
  // The list holds functions, each called for its part's assets. A new builder needs its own
  // function added here.
  for (auto* list : {PatientAssets, ToolAssets, PanelAssets})
    for (auto& a : list()) assets.push_back(a);
  for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
  return assets;
}

}  // namespace

namespace SceneParts {

ParticleSystem& Effect(Scene& scene, GameObject& at, const char* name, const std::string& picture, int order,
                       bool burst) {
  GameObject& go = Child(scene, at, name);
  auto& p = go.AddComponent<ParticleSystem>();
  // Silent until some code calls Play.
  p.playOnAwake = false;
  // Particles already released stay where they are in the world when the tool carrying the effect
  // moves on.
  p.simulationSpace = ParticleSystem::SimulationSpace::World;
  p.sprite = Sprite(picture);
  p.sortingOrder = order;
  p.maxParticles = 40;
  p.startLifetime = {0.5f, 0.8f};
  p.startSize = {0.16f, 0.3f};
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.2f;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  if (burst) {
    p.looping = false;
    p.duration = 1;
    // No steady flow: all the particles come from the burst below.
    p.rateOverTime = 0;
    p.bursts = {{0, 10, 1, 0.01f}};
    p.startSpeed = {1.2f, 2.6f};
    p.rotationSpeed = {-90, 90};
  } else {
    // At 14 a second, each living at most 0.8 seconds, about 11 are alive at once, well below the
    // limit of 40.
    p.rateOverTime = 14;
    p.startSpeed = {0.3f, 1};
    // Negative gravity lets them drift upwards.
    p.gravityModifier = -0.04f;
  }
  return p;
}

}  // namespace SceneParts

// Hands over the two functions without calling them; the scene is not built here.
void RegisterScene() { SceneRegistry::Instance().Register("Medical", SceneBuilder{Build, Assets}); }

}  // namespace Medical
