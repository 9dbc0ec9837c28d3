/*
 * Builds the radish sum scene in code and registers it by name with the pictures it needs. Build
 * creates the Controller early, then makes the other objects and stores handles to them in it, so
 * the Controller can reach them without searching. The dot cards and the radish are inactive
 * models for copying, while the cloud and the labels are used as they stand. Number clips, dot
 * cards and parking places are found by their position in a list, so the loops that fill those
 * lists must keep their order.
 */
#include "game/games/puzzle/Operations/Scene.h"

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "engine/render/drawables/TextRenderer.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/puzzle/Operations/Controller.h"
#include "game/games/puzzle/Operations/PacifierOperation.h"
#include "game/games/puzzle/Operations/RaddishButt.h"
#include "game/games/puzzle/PuzzleProgressBar.h"
#include "game/progress/ProgressBar.h"

using namespace engine;

namespace Operations {
namespace {

// These seven paths are repeated in the asset list in RegisterScene; a picture added here has to
// be added there as well.
const char* const kBackground = "art/games/counting/background.svg";
const char* const kCloud = "art/games/operations/cloud.svg";
const char* const kRadish = "art/games/operations/radish.svg";
const char* const kRadishButton = "art/games/operations/radish_button.svg";
const char* const kCheckButton = "art/games/operations/check_button.svg";
const char* const kDot = "art/games/operations/dot.svg";
const char* const kDotCard = "art/games/operations/dot_card.svg";

// Layout in world units (100 design pixels each): the sum across the top
// (numbers over their dot cards), the cloud in the middle with the radish
// button left of it and the check button right, Hollis watching from the
// right edge and the dinosaur waiting off screen to the right.
const float kLabelY = 1.3f;
// The five labels stand 1.65 apart and are centred on x = 0.
const float kFirstX = -3.3f, kPlusX = -1.65f, kSecondX = 0, kEqualsX = 1.65f, kResultX = 3.3f;
// A local offset: under a label at y = 1.3 the card's centre lies at 1.3 - 1.2 = 0.1.
const Vector3 kCardUnderLabel{0, -1.2f, 0};
constexpr float kNumberSize = 0.9f;
const float kDotPitch = 0.44f;
const Vector3 kCloudAt{-0.4f, -2.35f, 0};
// Centred on x = -0.4, the cloud's area runs from -2.55 to 1.75. The radish button's touch area
// ends at -4.0 + 0.85 = -3.15, so even a radish centred on that edge reaches just -3.15 + 0.5 =
// -2.65 and does not touch the cloud yet. Keep this gap when moving or widening either one.
const Vector2 kCloudArea{4.3f, 1.7f};
const Vector3 kRadishButtonAt{-4.0f, -2.3f, 0};  // whole on a 4:3 screen, whose world is 10 units wide
const Vector3 kCheckButtonAt{3.9f, -2.3f, 0};
const Vector2 kButtonTouch{1.7f, 1.7f};
constexpr float kRadishTouch = 0.5f;
const Vector3 kHollisFeet{5.9f, -3.5f, 0};
constexpr float kHollisScale = 0.7f;
const Vector3 kEaterFeet{12.5f, -3.4f, 0};
constexpr float kEaterScale = 0.75f;
constexpr float kEaterWalk = 12;
const Color kNumberColour = Color::White();
const Color kInk = Color::Rgb(0x4B2B4F);

// Fallback values for the settings read in Build. The maximum of 9 matches the number clips and
// dot cards, which are made for 1 to 9.
constexpr int kDefaultIterations = 5;
constexpr int kDefaultMinResult = 1;
constexpr int kDefaultMaxResult = 9;

// Higher numbers are drawn in front: dots over their card, a radish over the cloud.
enum Order { kCardOrder = 3, kDotOrder = 4, kCloudOrder = 5, kRadishOrder = 6, kButtonOrder = 7, kTextOrder = 8 };

// Where n dots sit on a card: rows of three, centred.
std::vector<Vector3> DotPlaces(int n) {
  std::vector<Vector3> places;
  // Division rounded up: 7 dots give (7 + 2) / 3 = 3 rows, 6 dots give 2, and 0 dots give 0 rows
  // and an empty list.
  const int rows = (n + 2) / 3;
  for (int i = 0; i < n; ++i) {
    // The last row alone can be short. With 7 dots it holds 7 - 3 * 2 = 1, with 6 dots it is full
    // with 6 - 3 * 1 = 3.
    const int row = i / 3, inRow = row == rows - 1 ? n - 3 * row : 3;
    // Half the row's width is taken off so that a short row is centred too. For 5 dots the second
    // row holds two, at x = -0.22 and 0.22.
    const float x = (static_cast<float>(i % 3) - (static_cast<float>(inRow) - 1) / 2) * kDotPitch;
    // Row 0 is the top one. With two rows the heights are 0.22 and -0.22, with three they are
    // 0.44, 0 and -0.44.
    const float y = ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * kDotPitch;
    places.push_back({x, y, 0});
  }
  return places;
}

// Returns the text component so that Build can keep a handle to the labels whose text the
// Controller needs to reach.
TextRenderer& AddLabel(Scene& scene, const std::string& name, float x, const std::string& text) {
  GameObject& label = scene.CreateObject(name);
  label.transform().SetLocalPosition({x, kLabelY, 0});
  auto& t = label.AddComponent<TextRenderer>();
  t.text = text;
  t.fontSize = kNumberSize;
  t.color = kNumberColour;
  t.outlineColor = kInk;
  t.outlineWidth = 0.07f;
  t.sortingOrder = kTextOrder;
  return t;
}

// The camera comes first because the progress bar is hung under it at the end. The Controller must
// exist before the objects that are stored in its fields.
void Build(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  GameObject& background = scene.CreateObject("Background");
  auto& bg = background.AddComponent<SpriteRenderer>();
  bg.sprite = Sprite(kBackground);
  bg.sortingLayer = "Background";

  GameObject& root = scene.CreateObject("Operations");
  auto& controller = root.AddComponent<Controller>();
  controller.gameName = "Operations";
  controller.character = Level::Character::Hollis;
  controller.iterations = Settings::Int("operations.iterations", kDefaultIterations);
  controller.minResult = Settings::Int("operations.minResult", kDefaultMinResult);
  controller.maxResult = Settings::Int("operations.maxResult", kDefaultMaxResult);
  controller.instructionSound = AudioClip::Load("Narrations/en/operations_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  // The clip for number n lands at index n - 1, so the clip for 1 is numbers[0].
  for (int n = 1; n <= 9; ++n)
    controller.numbers.push_back(AudioClip::Load("Narrations/en/number_" + std::to_string(n)));
  controller.plus = AudioClip::Load("Narrations/en/operations_plus");
  controller.eat = AudioClip::Load("sound/operations_eat");
  controller.eaterWalk = kEaterWalk;

  // Both numbers of the sum start empty and the result starts at 0. The plus and equals signs stay
  // as they are, so no handle to them is kept.
  controller.operationFirstText = Handle<TextRenderer>(AddLabel(scene, "FirstNumber", kFirstX, ""));
  AddLabel(scene, "Plus", kPlusX, "+");
  controller.operationSecondText = Handle<TextRenderer>(AddLabel(scene, "SecondNumber", kSecondX, ""));
  AddLabel(scene, "Equals", kEqualsX, "=");
  controller.resultText = Handle<TextRenderer>(AddLabel(scene, "Result", kResultX, "0"));

  // Dot cards 1 to 9, kept inactive; a copy goes under a label.
  GameObject& models = scene.CreateObject("DotCards");
  // As with the clips, the card with n dots is dots[n - 1].
  for (int n = 1; n <= 9; ++n) {
    GameObject& card = scene.CreateObject("Dots" + std::to_string(n), &models.transform());
    card.transform().SetLocalPosition(kCardUnderLabel);
    auto& cardPicture = card.AddComponent<SpriteRenderer>();
    cardPicture.sprite = Sprite(kDotCard);
    cardPicture.sortingOrder = kCardOrder;
    int k = 0;
    for (const Vector3& at : DotPlaces(n)) {
      GameObject& dot = scene.CreateObject("Dot" + std::to_string(k++), &card.transform());
      dot.transform().SetLocalPosition(at);
      auto& dotPicture = dot.AddComponent<SpriteRenderer>();
      dotPicture.sprite = Sprite(kDot);
      dotPicture.sortingOrder = kDotOrder;
    }
    // Switching off the card hides its dots with it. A copy starts out inactive as well and has to
    // be switched on.
    card.SetActive(false);
    controller.dots.emplace_back(card);
  }

  GameObject& cloud = scene.CreateObject("Cloud");
  // The tag is shared with PacifierOperation through its constant, so that the string cannot
  // differ between the two.
  cloud.tag = PacifierOperation::kCloudTag;
  cloud.transform().SetLocalPosition(kCloudAt);
  auto& cloudPicture = cloud.AddComponent<SpriteRenderer>();
  cloudPicture.sprite = Sprite(kCloud);
  cloudPicture.sortingOrder = kCloudOrder;
  auto& area = cloud.AddComponent<BoxCollider2D>(kCloudArea);
  // A trigger reports that a radish overlaps the cloud without pushing it away.
  area.SetIsTrigger(true);
  controller.answerFeeder = Handle<GameObject>(cloud);
  // Nine parking places on the cloud, back row first.
  for (int i = 0; i < Controller::kMaxRadishes; ++i) {
    GameObject& place = scene.CreateObject("CloudPlace" + std::to_string(i), &cloud.transform());
    // Places 0 to 4 form the back row and 5 to 8 the front row of four.
    const int row = i / 5, column = i % 5;
    // Subtracting the middle column centres either row: the back row spans -1.56 to 1.56 and the
    // front row -1.17 to 1.17, so its places fall between those behind. Place 6 is row 1, column
    // 1, at x = (1 - 1.5) * 0.78 = -0.39.
    const float x = row == 0 ? (static_cast<float>(column) - 2) * 0.78f : (static_cast<float>(column) - 1.5f) * 0.78f;
    // The front row's z of -0.01 puts it slightly nearer the camera, which stands at z = -10.
    place.transform().SetLocalPosition({x, row == 0 ? 0.35f : -0.25f, row == 0 ? 0.0f : -0.01f});
    controller.cloudPos.emplace_back(place);
  }

  // The radish model: inactive, copied by the button.
  GameObject& radish = scene.CreateObject("Radish");
  auto& radishPicture = radish.AddComponent<SpriteRenderer>();
  radishPicture.sprite = Sprite(kRadish);
  radishPicture.sortingOrder = kRadishOrder;
  // The body lets the radish take part in trigger contacts; with gravity left on it would fall
  // away from the finger or the cloud.
  auto& body = radish.AddComponent<Rigidbody2D>();
  body.SetGravityScale(0);
  auto& touch = radish.AddComponent<CircleCollider2D>(kRadishTouch);
  touch.SetIsTrigger(true);
  radish.AddComponent<PacifierOperation>();
  // The model itself must stay out of play, so it is switched off once its parts are in place.
  radish.SetActive(false);
  controller.raddishObj = Handle<GameObject>(radish);

  GameObject& button = scene.CreateObject("RadishButton");
  button.transform().SetLocalPosition(kRadishButtonAt);
  auto& buttonPicture = button.AddComponent<SpriteRenderer>();
  buttonPicture.sprite = Sprite(kRadishButton);
  buttonPicture.sortingOrder = kButtonOrder;
  button.AddComponent<BoxCollider2D>(kButtonTouch);
  auto& buttonAnim = button.AddComponent<Animator>();
  // Both buttons use the same animator controller, so a change to its states affects the two of
  // them.
  buttonAnim.controller = "operations_button";
  button.AddComponent<RaddishButt>().anim = Handle<Animator>(buttonAnim);

  GameObject& check = scene.CreateObject("CheckButton");
  check.transform().SetLocalPosition(kCheckButtonAt);
  auto& checkPicture = check.AddComponent<SpriteRenderer>();
  checkPicture.sprite = Sprite(kCheckButton);
  checkPicture.sortingOrder = kButtonOrder;
  check.AddComponent<BoxCollider2D>(kButtonTouch);
  auto& checkAnim = check.AddComponent<Animator>();
  checkAnim.controller = "operations_button";
  check.AddComponent<CheckButton>().anim = Handle<Animator>(checkAnim);

  GameObject& hollis = scene.CreateObject("Hollis");
  hollis.transform().SetLocalPosition(kHollisFeet);
  hollis.transform().SetLocalScale(kHollisScale);
  auto& watcher = hollis.AddComponent<SkeletonAnimation>();
  watcher.rig = "hollis";
  watcher.startAnimation = "idle";
  watcher.sortingOrder = kButtonOrder;
  controller.hollis = Handle<SkeletonAnimation>(watcher);

  // Pumble, turned to face left, walks in from the right to eat.
  GameObject& eater = scene.CreateObject("Pumble");
  eater.transform().SetLocalPosition(kEaterFeet);
  eater.transform().SetLocalScale({-kEaterScale, kEaterScale, 1});
  auto& eaterRig = eater.AddComponent<SkeletonAnimation>();
  eaterRig.rig = "pumble";
  eaterRig.startAnimation = "idle";
  // This gives 8, in front of the radishes at 6 and the buttons at 7.
  eaterRig.sortingOrder = kRadishOrder + 2;
  controller.borisAnim = Handle<SkeletonAnimation>(eaterRig);

  // Hung under the camera object, hence the second argument.
  controller.progressBar = Handle<ProgressBar>(Lumora::PuzzleProgressBar::Add(scene, cam));
  Hand& hand = Lumora::HandBuilder::Add(scene);
  controller.hand = Handle<Hand>(hand);
}

}  // namespace

// Has to run before the scene is asked for by name. It stores two functions, one that builds the
// scene and one that lists its pictures.
void RegisterScene() {
  SceneRegistry::Instance().Register("Operations", SceneBuilder{Build, [] {
                                                                  std::vector<std::string> assets{
                                                                      kBackground,  kCloud,   kRadish, kRadishButton,
                                                                      kCheckButton, kDotCard, kDot};
                                                                  // The progress bar and the hand bring their own
                                                                  // pictures. Their lists are joined on here because
                                                                  // Build adds both to the scene.
                                                                  for (auto& a : Lumora::PuzzleProgressBar::Assets())
                                                                    assets.push_back(a);
                                                                  for (auto& a : Lumora::HandBuilder::Assets())
                                                                    assets.push_back(a);
                                                                  return assets;
                                                                }});
}

}  // namespace Operations
