/*
 * Builds the scene of the pairs game from constants and settings and registers it by name. Build
 * checks the rounds first, then creates the camera, the background, the watching figure, the board
 * with its controller, the cards, the progress bar and the hand. Place fixes where each card lies
 * on the board, and Framing works out the board scale and position that fit a round's cards into
 * kPlay. The controller gets one framing for each entry of the levels list and moves the whole
 * board, with the cards as its children, between them.
 */
#include "game/games/puzzle/Memory/Scene.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/CardFlip.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Hand.h"
#include "game/frame/HandBuilder.h"
#include "game/games/puzzle/Memory/Card.h"
#include "game/games/puzzle/Memory/Controller.h"
#include "game/progress/ProgressBar.h"
#include "game/progress/ProgressBarBuilder.h"

using namespace engine;

namespace Memory {
namespace {

const char* const kBackground = "art/games/memory/background.svg";
const char* const kBack = "art/games/memory/card_back.svg";
// Fourteen pictures against at most kMostCards / 2 = 6 pairs, so a round does not have to repeat
// one.
const char* const kFaces[] = {
    "art/games/memory/card_orrin.svg",      "art/games/memory/card_hollis.svg", "art/games/memory/card_lila.svg",
    "art/games/memory/card_sprocket.svg",   "art/games/memory/card_pumble.svg", "art/games/memory/card_nutmeg.svg",
    "art/games/memory/card_radish.svg",     "art/games/memory/card_star.svg",   "art/games/memory/card_car.svg",
    "art/games/memory/card_train.svg",      "art/games/memory/card_boat.svg",   "art/games/memory/card_apple.svg",
    "art/games/memory/card_strawberry.svg", "art/games/memory/card_banana.svg",
};

// World units (100 design pixels each). Cards are 180 x 220 px pictures; the
// places lie on a grid that grows round by round: 2 x 2, then a third and a
// fourth column, then a row of four below.
const Vector2 kCardSize{1.8f, 2.2f};
// Distance between card centres; less the card size it leaves a gap of 0.3 both ways.
const Vector2 kPitch{2.1f, 2.5f};
constexpr int kMostCards = 12;  // more would make a card narrower than a finger
// Where the dealt cards go on screen: right of Hollis, below the progress
// bar (which reaches x -1.3 on a 4:3 screen), inside the 4:3 middle.
const Rect kPlay{-3.5f, -3.55f, 7.9f, 4.95f};
constexpr float kLargest = 1.15f;  // a board of few cards is not blown up past this
const Vector3 kHollisFeet{-4.4f, -3.45f, 0};
constexpr float kHollisScale = 0.5f;

const std::vector<int> kDefaultLevels{4, 6, 8, 12};
// The progress bar at the size of the hub's other bars (about 320 px): at
// its full size it would reach over the play on a 4:3 screen.
constexpr float kBarScale = 0.55f;

constexpr int kDefaultPointsPair = 10;
constexpr int kDefaultPointsLevel = 20;
constexpr float kDefaultWaitOnError = 1.0f;
constexpr float kDefaultZoomTime = 0.8f;

// Centre of place i, measured from place 0. Places 0 to 3 fill the 2 x 2 block row by row, 4 to 7
// go down the third and then the fourth column, and from 8 on rows of four follow below. A place
// does not depend on the round, so cards stay put on the board when more are dealt. Place 5 is
// column 2, row 1: {4.2, -2.5}.
Vector2 Place(int i) {
  int col, row;
  if (i < 4) {
    col = i % 2;
    row = i / 2;
  } else if (i < 8) {
    col = 2 + (i - 4) / 2;
    row = (i - 4) % 2;
  } else {
    col = (i - 8) % 4;
    row = 2 + (i - 8) / 4;
  }
  return {static_cast<float>(col) * kPitch.x, -static_cast<float>(row) * kPitch.y};
}

// The board's scale and position that show the first n places in the play area.
Controller::ConfigValues Framing(int n) {
  Vector2 lo = Place(0), hi = Place(0);
  for (int i = 1; i < n; ++i) {
    Vector2 p = Place(i);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Places are card centres, so half a card on either side adds one whole card size. Four cards
  // span 2.1 + 1.8 = 3.9 by 2.5 + 2.2 = 4.7.
  const Vector2 size = hi - lo + kCardSize, middle = (lo + hi) / 2;
  // The tightest limit wins. Four cards are held by the height, 4.95 / 4.7 = 1.05; eight by the
  // width, 7.9 / 8.1 = 0.98; twelve by the height again, 4.95 / 7.2 = 0.69.
  const float scale = std::min({kLargest, kPlay.width / size.x, kPlay.height / size.y});
  // The board's origin is the centre of place 0, so the scaled middle is taken off to bring the
  // middle of the cards to the centre of kPlay.
  const Vector2 at = kPlay.center() - middle * scale;
  return {scale, {at.x, at.y, 0}};
}

std::vector<int> Levels() {
  const nlohmann::json* v = Settings::Find("memory.levels");
  if (!v) return kDefaultLevels;
  std::vector<int> out;
  if (v->is_array())
    for (const auto& n : *v)
      if (n.is_number_integer()) out.push_back(n.get<int>());
  // One bad entry drops the whole list: [4, 6.5, 8] yields two numbers for three entries, and the
  // default rounds are used.
  if (!v->is_array() || out.size() != v->size()) {
    Log::Warning("Settings: 'memory.levels' is not a list of whole numbers; the shipped rounds are kept");
    return kDefaultLevels;
  }
  return out;
}

// Rounds the game cannot deal are refused, naming the round.
void CheckLevels(const std::vector<int>& levels, int rounds) {
  // Throws, so the checks below can go on without an else.
  auto fail = [](const std::string& why) { throw std::invalid_argument("Memory: " + why); };
  if (static_cast<int>(levels.size()) < rounds)
    fail(std::to_string(levels.size()) + " card counts for " + std::to_string(rounds) + " rounds");
  // Entries beyond the last round are checked too, because Build makes places for the largest
  // count in the whole list.
  for (size_t r = 0; r < levels.size(); ++r) {
    const std::string round = "round " + std::to_string(r + 1) + " deals " + std::to_string(levels[r]) + " cards";
    if (levels[r] < 2 || levels[r] % 2 != 0) fail(round + "; a round deals pairs");
    if (levels[r] > kMostCards) fail(round + "; the board holds " + std::to_string(kMostCards));
  }
}

// The card object carries the collider and the Card; its child Turn carries the CardFlip, with
// Front and Back below it. Being a child of the board, the card follows every framing.
void AddCard(Scene& scene, Controller& controller, int i) {
  GameObject& card = scene.CreateObject("Card" + std::to_string(i), &controller.transform());
  const Vector2 at = Place(i);
  card.transform().SetLocalPosition({at.x, at.y, 0});
  card.AddComponent<BoxCollider2D>(kCardSize);
  card.AddComponent<Animator>().controller = "memory_card";
  GameObject& turn = scene.CreateObject("Turn", &card.transform());
  GameObject& front = scene.CreateObject("Front", &turn.transform());
  auto& face = front.AddComponent<SpriteRenderer>();
  // Only a first picture: dealing passes each card its own through SetImage.
  face.sprite = Sprite(kFaces[0]);
  // Both sides are drawn above the watching figure, which has order 2.
  face.sortingOrder = 3;
  GameObject& back = scene.CreateObject("Back", &turn.transform());
  auto& cover = back.AddComponent<SpriteRenderer>();
  cover.sprite = Sprite(kBack);
  cover.sortingOrder = 3;
  auto& flip = turn.AddComponent<CardFlip>();
  flip.face = Handle<GameObject>(front);
  flip.back = Handle<GameObject>(back);
  auto& c = card.AddComponent<Card>();
  c.front = Handle<GameObject>(front);
  c.back = Handle<GameObject>(back);
  c.flip = Handle<CardFlip>(flip);
  c.pos = i;
  c.flipRevealTime = static_cast<float>(Settings::Number("memory.flipRevealTime", c.flipRevealTime));
  c.flipCoverTime = static_cast<float>(Settings::Number("memory.flipCoverTime", c.flipCoverTime));
  card.SetActive(false);  // dealt by the controller
  // CardAt finds a card by its index here, so this must agree with pos. It does because Build
  // calls with i = 0, 1, 2 and so on.
  controller.cards.emplace_back(card);
}

void Build(Scene& scene) {
  const std::vector<int> levels = Levels();
  // The default is four rounds whatever memory.levels holds, so a list of three counts also needs
  // memory.iterations lowered or CheckLevels refuses it.
  const int rounds = Settings::Int("memory.iterations", static_cast<int>(kDefaultLevels.size()));
  CheckLevels(levels, rounds);

  GameObject& cam = scene.CreateObject("Main Camera");
  cam.tag = "MainCamera";
  cam.AddComponent<Camera>().backgroundColor = Color::Rgb(0x86D4F5);

  GameObject& background = scene.CreateObject("Background");
  auto& bg = background.AddComponent<SpriteRenderer>();
  bg.sprite = Sprite(kBackground);
  bg.sortingLayer = "Background";

  GameObject& hollis = scene.CreateObject("Hollis");
  hollis.transform().SetLocalPosition(kHollisFeet);
  hollis.transform().SetLocalScale(kHollisScale);
  auto& watcher = hollis.AddComponent<SkeletonAnimation>();
  watcher.rig = "hollis";
  watcher.startAnimation = "idle";
  watcher.sortingOrder = 2;

  GameObject& board = scene.CreateObject("Memory");
  auto& controller = board.AddComponent<Controller>();
  controller.gameName = "Memory";
  controller.character = Level::Character::Hollis;
  controller.iterations = rounds;
  controller.instructionSound = AudioClip::Load("Narrations/en/memory_instruction");
  controller.backgroundSound = AudioClip::Load("sound/music_game");
  controller.cardFlipSound = AudioClip::Load("sound/memory_flip");
  controller.levels = levels;
  for (int n : levels) controller.configValues.push_back(Framing(n));
  for (const char* face : kFaces) controller.images.emplace_back(face);
  controller.anim = Handle<SkeletonAnimation>(watcher);
  controller.pointsPair = Settings::Int("memory.pointsPair", kDefaultPointsPair);
  controller.pointsLevel = Settings::Int("memory.pointsLevel", kDefaultPointsLevel);
  controller.waitTimeOnError = static_cast<float>(Settings::Number("memory.waitTimeOnError", kDefaultWaitOnError));
  controller.zoomOutTime = static_cast<float>(Settings::Number("memory.zoomOutTime", kDefaultZoomTime));
  // The board starts in the first round's framing, the same one Start2 zooms to, so nothing jumps
  // at the opening.
  const Controller::ConfigValues first = controller.configValues.front();
  board.transform().SetLocalScale(first.scale);
  board.transform().SetLocalPosition(first.position);
  // The largest round decides, not the last: {4, 12, 8} makes 12 places.
  const int places = *std::max_element(levels.begin(), levels.end());
  for (int i = 0; i < places; ++i) AddCard(scene, controller, i);

  ProgressBar& bar = Lumora::ProgressBarBuilder::Add(scene);
  bar.transform().SetLocalScale(kBarScale);
  controller.bar = Handle<ProgressBar>(bar);
  Hand& hand = Lumora::HandBuilder::Add(scene);
  controller.hand = Handle<Hand>(hand);
}

std::vector<std::string> Assets() {
  std::vector<std::string> assets{kBackground, kBack};
  for (const char* f : kFaces) assets.emplace_back(f);
  for (auto& a : Lumora::ProgressBarBuilder::Assets()) assets.push_back(a);
  for (auto& a : Lumora::HandBuilder::Assets()) assets.push_back(a);
  return assets;
}

}  // namespace

// Restart2 loads the scene by this same name, so the two must change together.
void RegisterScene() { SceneRegistry::Instance().Register("Memory", SceneBuilder{Build, Assets}); }

}  // namespace Memory
