/*
 * Builds the counting scene and registers it by name with the pictures it needs. Build sets up the
 * camera, a strip of background tiles, the controller with its settings, and two screens of the
 * same make, each with nine hidden dinosaurs and three signs under one root. It places things but
 * asks no question: the controller reads the standing places from the first screen, moves the
 * second root to the camera's stop, and then writes the numbers and shows dinosaurs.
 */
#include "game/games/puzzle/Counting/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/drawables/TextRenderer.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/puzzle/Counting/Controller.h"
#include "game/games/puzzle/Counting/Sign.h"
#include "game/games/puzzle/PuzzleProgressBar.h"
#include "game/progress/ProgressBar.h"

using namespace engine;

namespace Counting {
namespace {

// These paths serve both the builder and the asset list in RegisterScene.
const char* const kBackground = "art/games/counting/background.svg";
const char* const kSign = "art/games/counting/sign.svg";
const char* const kBigDino = "art/games/counting/dino_big.svg";
const char* const kMidDino = "art/games/counting/dino_mid.svg";
const char* const kSmallDino = "art/games/counting/dino_small.svg";

// Layout in world units (100 design pixels each), local to each scene's
// root. The meadow's nine standing places, three rows from back to front for
// the big, middle and small dinosaurs; the three signs stand in a column on
// the right, inside the 4:3 middle.
const Vector3 kBigPlaces[] = {{-3.4f, -0.35f, 0}, {-1.4f, -0.15f, 0}, {0.6f, -0.45f, 0}};
const Vector3 kMidPlaces[] = {{-3.9f, -1.5f, 0}, {-2.0f, -1.35f, 0}, {-0.1f, -1.6f, 0}};
const Vector3 kSmallPlaces[] = {{-3.1f, -2.7f, 0}, {-1.4f, -2.55f, 0}, {0.3f, -2.8f, 0}};
const float kSignX = 3.85f;
const float kSignY[] = {1.15f, -0.65f, -2.45f};
const Vector2 kSignTouch{1.9f, 1.95f};
const Vector3 kNumberOnSign{0, 0.3f, 0};
constexpr float kNumberSize = 0.95f;
const Color kNumberColour = Color::Rgb(0x2A84D4);  // Ocean Blue shade, on the Cream board
const Color kInk = Color::Rgb(0x4B2B4F);
// Rows above maxY stand behind, below minY in front.
constexpr float kMinY = -2.2f, kMaxY = -1.0f;

constexpr float kTileWidth = 20;  // the background picture, 2000 px
constexpr int kTiles = 6;         // enough for the second scene at 32:9

constexpr int kDefaultIterations = 6;
constexpr int kDefaultMaxNum = 9;
constexpr float kDefaultPan = 1;
constexpr float kMaxAspectRatio = 2.16f;
constexpr float kMaxBgX = 21;

// Above the dinosaurs, which the controller sorts at 3 to 5, and the number above its board.
enum Order { kSignOrder = 6, kNumberOrder = 7 };

// Takes exactly three places; an array of another length would not compile, which keeps the lists
// in line with the three places per size that SetDinos counts on.
std::vector<Handle<GameObject>> AddDinos(Scene& scene, GameObject& root, const char* picture, const char* name,
                                         const Vector3 (&places)[3]) {
  std::vector<Handle<GameObject>> dinos;
  for (int i = 0; i < 3; ++i) {
    GameObject& dino = scene.CreateObject(std::string(name) + std::to_string(i), &root.transform());
    dino.transform().SetLocalPosition(places[i]);
    auto& sprite = dino.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite(picture);
    // Only a starting value; SetDinos sets the order again from the place each dinosaur gets.
    sprite.sortingOrder = 4;
    // Hidden until SetDinos picks it for a question.
    dino.SetActive(false);
    dinos.emplace_back(dino);
  }
  return dinos;
}

// Everything hangs under one root with local positions, so moving the root moves the whole screen.
Controller::DinosScreen AddScreen(Scene& scene, const std::string& name, float x) {
  Controller::DinosScreen screen;
  GameObject& root = scene.CreateObject(name);
  root.transform().SetLocalPosition({x, 0, 0});
  screen.root = Handle<GameObject>(root);
  screen.bigDinos = AddDinos(scene, root, kBigDino, "BigDino", kBigPlaces);
  screen.midDinos = AddDinos(scene, root, kMidDino, "MidDino", kMidPlaces);
  screen.smallDinos = AddDinos(scene, root, kSmallDino, "SmallDino", kSmallPlaces);
  for (int i = 0; i < 3; ++i) {
    GameObject& sign = scene.CreateObject("Sign" + std::to_string(i), &root.transform());
    sign.transform().SetLocalPosition({kSignX, kSignY[i], 0});
    auto& board = sign.AddComponent<SpriteRenderer>();
    board.sprite = Sprite(kSign);
    board.sortingOrder = kSignOrder;
    // This animation set has to know the states "Grow" and "SignClick", which the controller plays
    // by name.
    sign.AddComponent<Animator>().controller = "counting_sign";
    sign.AddComponent<BoxCollider2D>(kSignTouch);
    // Must equal the sign's position in answerFields, because CheckAnswer uses it to find both the
    // sign and its number.
    sign.AddComponent<Sign>().index = i;

    // Has to stay the sign's first child: the controller writes the number into child 0 and sends
    // the stars from there.
    GameObject& number = scene.CreateObject("Number", &sign.transform());
    number.transform().SetLocalPosition(kNumberOnSign);
    auto& text = number.AddComponent<TextRenderer>();
    text.fontSize = kNumberSize;
    text.color = kNumberColour;
    text.outlineColor = kInk;
    text.outlineWidth = 0.05f;
    text.sortingOrder = kNumberOrder;
    screen.answerFields.emplace_back(sign);
  }
  return screen;
}

void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  // MoveCamera sets the same z of -10 on every step, so a change here has to be made there too.
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  // One meadow picture, repeated under both scenes and the pan between them.
  for (int i = -1; i < kTiles - 1; ++i) {
    GameObject& tile = scene.CreateObject("Background" + std::to_string(i + 1));
    // The first tile's centre is at -10 and the last at 90, so the strip runs from -20 to 100. At
    // 32:9 the second stop is at about 34.6, well inside it.
    tile.transform().SetLocalPosition({static_cast<float>(i) * kTileWidth + kTileWidth / 2, 0, 0});
    auto& bg = tile.AddComponent<SpriteRenderer>();
    bg.sprite = Sprite(kBackground);
    bg.sortingLayer = "Background";
  }

  GameObject& root = scene.CreateObject("Counting");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Counting";
  controller.character = Level::Character::Hollis;
  // The settings can override round count, largest number and pan time; the constants apply
  // otherwise.
  controller.iterations = Settings::Int("counting.iterations", kDefaultIterations);
  // May be out of range here, since the controller clamps it in Start2 once it knows the number of
  // places.
  controller.maxNum = Settings::Int("counting.maxNum", kDefaultMaxNum);
  controller.animationTime = static_cast<float>(Settings::Number("counting.animationTime", kDefaultPan));
  controller.maxAspectRatio = kMaxAspectRatio;
  controller.maxBgX = kMaxBgX;
  controller.minY = kMinY;
  controller.maxY = kMaxY;
  controller.instructionSound = AudioClip::Load("Narrations/en/counting_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  // Loaded in counting order, because the controller takes entry n - 1 to say n. Nine clips match
  // the nine standing places.
  for (int n = 1; n <= 9; ++n)
    controller.numbers.push_back(AudioClip::Load("Narrations/en/number_" + std::to_string(n)));

  controller.firstScreen = AddScreen(scene, "FirstScreen", 0);
  // Put at the camera's second stop for this screen by the controller.
  controller.secondScreen = AddScreen(scene, "SecondScreen", kMaxBgX);

  controller.progressBar = Handle<ProgressBar>(Lumora::PuzzleProgressBar::Add(scene, cam));
  // Shown for the first question; the controller destroys it at the first right answer.
  controller.hand = Handle<Hand>(Lumora::HandBuilder::Add(scene));
}

}  // namespace

// Only stores the two functions under the name; nothing is built here. The controller's restart
// loads the scene by this same name, so both have to change together.
void RegisterScene() {
  SceneRegistry::Instance().Register(
      "Counting", SceneBuilder{Build, [] {
                                 std::vector<std::string> assets{kBackground, kSign, kBigDino, kMidDino, kSmallDino};
                                 // The progress bar and the hand list their own pictures, so a
                                 // change in them needs no change here.
                                 for (auto& a : Lumora::PuzzleProgressBar::Assets()) assets.push_back(a);
                                 for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
                                 return assets;
                               }});
}

}  // namespace Counting
