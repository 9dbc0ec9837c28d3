/*
 * Assembles the whole Pizza scene in code and registers it by name. Build makes the camera and the
 * controller, fills the controller with sounds and tunable numbers, then hands it to the shop and
 * kitchen builders, which add their objects and store handles to them in it. The pointing hand
 * comes last and starts hidden. Assets gathers the file lists of the same three parts.
 */
#include "game/games/care/Pizza/Scene.h"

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
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/HandBuilder.h"
#include "game/games/care/Pizza/Controller.h"
#include "game/games/care/Pizza/SceneParts.h"

using namespace engine;

namespace Pizza {
namespace {

using namespace SceneParts;

// The position in this list is the narration's index, and kNarrationTime runs parallel to it, so a
// line added or moved here needs the same change there.
const char* const kNarrations[Controller::kNarrations] = {"pizza_kitchen", "pizza_oven",    "pizza_bowl",
                                                          "pizza_shop",    "pizza_refused", "pizza_eaten"};
// Seconds before each line: the kitchen's line waits for the door's sound.
const float kNarrationTime[Controller::kNarrations] = {0.5f, 0.2f, 0.3f, 0.3f, 0.4f, 0.4f};

// Per customer, seconds of each of its two eating stretches.
const float kTimerFeed[3] = {1.4f, 1.2f, 1.6f};

// The controller is the shared state of the scene: the builders called below both read settings
// from it and write handles into it, so it has to exist before them.
void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  auto& camera = cam.AddComponent<Camera>();
  camera.backgroundColor = Color::Rgb(0xFFF3DC);

  GameObject& root = scene.CreateObject("Pizza");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Pizza";
  controller.character = Level::Character::Lila;
  controller.instructionSound = AudioClip::Load("Narrations/en/pizza_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.cam = Handle<Camera>(camera);
  controller.waitTimeKitchen = static_cast<float>(Settings::Number("pizza.waitTimeKitchen", 4));
  controller.ovenTime = static_cast<float>(Settings::Number("pizza.ovenTime", 1.5));
  controller.minDistance = static_cast<float>(Settings::Number("pizza.minDistance", 0.1));
  controller.maxPiecesPerPizza = static_cast<int>(Settings::Number("pizza.maxPiecesPerPizza", 60));
  controller.maxStrokesPerPizza = static_cast<int>(Settings::Number("pizza.maxStrokesPerPizza", 24));
  controller.maxPointsPerStroke = static_cast<int>(Settings::Number("pizza.maxPointsPerStroke", 200));
  for (const char* line : kNarrations)
    controller.narrations.push_back(AudioClip::Load(std::string("Narrations/en/") + line));
  controller.narrationTime.assign(std::begin(kNarrationTime), std::end(kNarrationTime));
  // The default of -1 stands for "not set" and keeps the per-customer times. A value of 0 or more
  // replaces all of them: 0.5 gives 0.5, 0.5, 0.5.
  const float feed = static_cast<float>(Settings::Number("pizza.timerFeed", -1));
  for (float t : kTimerFeed) controller.timerFeed.push_back(feed >= 0 ? feed : t);
  controller.addtopping = AudioClip::Load("sound/pizza_topping");
  controller.catchPala = AudioClip::Load("sound/pizza_peel");
  controller.horno = AudioClip::Load("sound/pizza_oven");
  controller.trash = AudioClip::Load("sound/pizza_trash");
  controller.lettuce = AudioClip::Load("sound/pizza_dough");
  controller.sauce = AudioClip::Load("sound/pizza_sauce");
  controller.eating = AudioClip::Load("sound/pizza_eating");
  controller.pickBowl = AudioClip::Load("sound/pizza_bowl");
  controller.intoBowl = AudioClip::Load("sound/pizza_into_bowl");
  controller.door = AudioClip::Load("sound/pizza_door");

  BuildShop(scene, controller);
  // The camera goes along because the kitchen's wish bubble is made its child.
  BuildKitchen(scene, controller, cam);

  Hand& hand = Lumora::HandBuilder::Add(scene);
  hand.gameObject().SetActive(false);
  controller.hand = Handle<Hand>(hand);
}

std::vector<std::string> Assets() {
  // Starts from the shop's list and appends the other two; a file named by two parts is listed
  // twice.
  std::vector<std::string> assets = ShopAssets();
  for (auto& a : KitchenAssets()) assets.push_back(a);
  for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
  return assets;
}

}  // namespace

void RegisterScene() { SceneRegistry::Instance().Register("Pizza", SceneBuilder{Build, Assets}); }

}  // namespace Pizza
