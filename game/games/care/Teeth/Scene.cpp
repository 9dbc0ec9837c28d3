/*
 * Builds the Teeth scene in code and registers it under its name. RegisterScene gives the registry
 * two functions: Build, which creates the objects, and Assets, which names the pictures they need.
 * Build makes the controller first and fills in its settings, sounds and paths, because the three
 * part builders then store handles to their own objects in it. The progress bar and the guiding
 * hand are added last and handed over the same way. AddGlow is the helper the parts share for
 * their pulsing lights.
 */
#include "game/games/care/Teeth/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "game/frame/HandBuilder.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/games/care/Teeth/SceneParts.h"
#include "game/progress/ProgressBarBuilder.h"

using namespace engine;

namespace Teeth {
namespace {

using namespace SceneParts;

// The spoken line of each step, then the closing line.
const char* const kIntroductions[Controller::kSteps] = {"teeth_germs", "teeth_choose", "teeth_paste",
                                                        "teeth_brush", "teeth_glass",  "teeth_gargle"};

// The kDefault values are fallbacks: Build passes each one along with the name of a "teeth."
// setting that can replace it.
constexpr float kDefaultTimeBacteria = 3;
constexpr float kDefaultTimeBrushing = 4;
constexpr int kDefaultTimesRising = 4;
constexpr float kDefaultMaxTimeResting = 7;
constexpr float kDefaultStartDelay = 3;
// Measured on the screen and not in the world, because SetHand turns the paths into screen points
// before the hand follows them.
constexpr float kHandSpeed = 420;  // design pixels a second

// The hosing and brushing gesture: back and forth along both rows of the
// teeth, zoomed in. The gargling gesture: wide swipes left and right, zoomed
// out; it has more points than the other.
const std::vector<Vector3> kPoses = {{-1.6f, -0.3f, 0}, {1.6f, -0.3f, 0},  {-1.4f, -0.85f, 0},
                                     {1.4f, -0.85f, 0}, {-1.6f, -0.3f, 0}, {1.6f, -0.3f, 0}};
const std::vector<Vector3> kRinsePositions = {{-2.6f, -0.6f, 0}, {2.6f, -0.6f, 0}, {-2.6f, -0.6f, 0}, {2.6f, -0.6f, 0},
                                              {-2.6f, -0.6f, 0}, {2.6f, -0.6f, 0}, {-2.6f, -0.6f, 0}, {2.6f, -0.6f, 0}};
// Here x is the left limit and y the right one, both compared with the finger's x. The swipe path
// reaches 2.6 to each side, well past 1.5, so the gesture shown is one that counts.
const Vector2 kLimits{-1.5f, 1.5f};

// The controller must exist before the part builders run, as they write into it and append to its
// lists.
void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  // The pictures lie at z 0, so the camera stands back from them.
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = Color::Rgb(0xD4F1FC);

  GameObject& background = scene.CreateObject("Background");
  AddSprite(background, Art("background.svg"), 0).sortingLayer = "Background";

  GameObject& root = scene.CreateObject("Teeth");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Teeth";
  controller.character = Level::Character::Lila;
  // The divisor of the progress bar: it is full when currentLevel reaches this number.
  controller.iterations = Controller::kSteps;
  controller.instructionSound = AudioClip::Load("Narrations/en/teeth_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.cam = Handle<Camera>(camera);
  controller.timeBacteria = static_cast<float>(Settings::Number("teeth.timeBacteria", kDefaultTimeBacteria));
  controller.timeBrushing = static_cast<float>(Settings::Number("teeth.timeBrushing", kDefaultTimeBrushing));
  controller.timesRising = Settings::Int("teeth.timesRising", kDefaultTimesRising, 0, 50);
  controller.maxTimeResting = static_cast<float>(Settings::Number("teeth.maxTimeResting", kDefaultMaxTimeResting));
  controller.startDelay = static_cast<float>(Settings::Number("teeth.startDelay", kDefaultStartDelay));
  // Appended in the order of the steps, so the place in the list is the number of the step.
  for (const char* line : kIntroductions)
    controller.introductions.push_back(AudioClip::Load(std::string("Narrations/en/") + line));
  controller.endNarration = AudioClip::Load("Narrations/en/teeth_done");
  controller.hoseAudio = AudioClip::Load("sound/teeth_hose");
  controller.brushAudio = AudioClip::Load("sound/dentist_brush");
  controller.paste = AudioClip::Load("sound/dentist_paste");
  controller.bucketWater = AudioClip::Load("sound/teeth_pour");
  controller.gargle = AudioClip::Load("sound/teeth_gargle");
  controller.waterMouth = AudioClip::Load("sound/teeth_spit");
  controller.cleanSparkles = AudioClip::Load("sound/teeth_sparkle");
  controller.handVelocity = kHandSpeed;
  // Both paths are given in world units; SetHand converts them point by point, each with its own
  // length, so either can grow without the other.
  controller.poses = kPoses;
  controller.rinsePositions = kRinsePositions;
  controller.limits = kLimits;
  // Place and scale belong together: at scale 1.6 the holder goes to y 1.24, and the mouth, 0.9
  // below it, comes to 1.24 - 1.44 = -0.2. Changing the scale alone would shift the mouth, so
  // kZoomAt is worked out from it.
  controller.finalScenePos = kZoomAt;
  controller.finalSceneSize = kZoomScale;
  controller.timeZoom = 1;
  controller.zoomCurve = AnimationCurve::EaseInOut();
  controller.animTime = 0.8f;

  BuildPatient(scene, controller);
  BuildTools(scene, controller);
  BuildChoice(scene, controller);

  ProgressBar& bar = Lumora::ProgressBarBuilder::Add(scene);
  controller.bar = Handle<ProgressBar>(bar);

  Hand& hand = Lumora::HandBuilder::Add(scene);
  // Starts hidden; ShowHand switches the whole object on and off.
  hand.gameObject().SetActive(false);
  controller.hand = Handle<Hand>(hand);
}

// Joins the lists of all parts. A picture newly used by a part belongs in that part's own list,
// from where it reaches this one.
std::vector<std::string> Assets() {
  std::vector<std::string> assets{Art("background.svg")};
  for (auto* list : {PatientAssets, ToolAssets, ChoiceAssets})
    for (auto& a : list()) assets.push_back(a);
  for (auto& a : Lumora::ProgressBarBuilder::Assets()) assets.push_back(a);
  for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
  return assets;
}

}  // namespace

namespace SceneParts {

GameObject& AddGlow(Scene& scene, GameObject& parent, Vector3 at, float scale) {
  // The pulse sets its light's own scale, so the size is the holder's.
  GameObject& glow = Child(scene, parent, "Glow", at);
  // Scaling the light itself would be undone by its animation, hence the two nested objects.
  glow.transform().SetLocalScale(scale);
  GameObject& light = Child(scene, glow, "Light");
  AddSprite(light, Art("glow.svg"), kGlow);
  light.AddComponent<Animator>().controller = "teeth_glow";
  // The holder is switched off and returned, so the caller turns the light on and off through this
  // one object.
  glow.SetActive(false);
  return glow;
}

}  // namespace SceneParts

// Has to run before the scene is asked for by name.
void RegisterScene() { SceneRegistry::Instance().Register("Teeth", SceneBuilder{Build, Assets}); }

}  // namespace Teeth
