// The open mouth: Sprocket in the chair, the eight small teeth (which have
// tartar and which caries is drawn afresh for every play), the leftovers
// between them, the tray, and the x-ray picture.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/drawables/SpriteMask.h"
#include "game/games/care/Dentist/Bandeja.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/PieceDirty.h"
#include "game/games/care/Dentist/SceneParts.h"
#include "game/games/care/Dentist/Tooth.h"
#include "game/services/Utils.h"

using namespace engine;

namespace Dentist::SceneParts {
namespace {

// A radius: teeth in a row stand 1.1 apart, so circles 0.9 wide leave a gap of 0.2 and neighbours
// don't overlap.
constexpr float kToothTouch = 0.45f;
constexpr float kLeftoverTouch = 0.7f;
// Given for an upper tooth; BuildMouth mirrors the y for the lower row.
const Vector3 kCariesOnTooth{0.06f, -0.08f, 0};  // a little below the middle of the crown
// Leftovers lie where two teeth meet, near the biting edge.
constexpr float kGapX[3] = {-1.1f, 0, 1.1f};
// Gaps 0 to 2 are in the upper row and 3 to 5 in the lower. Each x above is midway between two
// teeth, such as (-1.65 - 0.55) / 2 = -1.1, so moving kToothX means moving kGapX too.
constexpr float kUpperGapY = 0.3f, kLowerGapY = -0.5f;
const char* const kLeftovers[] = {"leftover_radish.svg", "leftover_leaf.svg", "leftover_cracker.svg"};
const Vector3 kTrayAt{-3.7f, -2.62f, 0};
const Vector2 kTrayArea{2.4f, 1.3f};
// The opening's mask; the mouth is drawn 600 x 375 around its centre.
const Vector3 kOpeningCentre{0, 0.02f, 0};

constexpr int kDefaultTartarTeeth = 3;
constexpr int kDefaultLeftovers = 3;
constexpr int kCariesTeeth = kBigTeeth;  // the x-ray finds the teeth the second half treats

// `count` different numbers of [0, n), drawn from the engine's generator.
std::vector<int> Pick(int count, int n) {
  // Shuffling the whole range and keeping its front cannot give a number twice. Pick(3, 8) with a
  // shuffle that starts 5, 2, 7 returns 2, 5, 7.
  std::vector<int> all = Lumora::Utils::IndexedArray(n);
  Lumora::Utils::ShuffleArray(all);
  // The clamp turns a count above n into all n numbers and a negative one into none; without it a
  // negative count would become a huge size in the cast.
  all.resize(static_cast<size_t>(std::clamp(count, 0, n)));
  // Order carries no chance after this: the numbers come back ascending, which keeps the log
  // readable and the building order steady.
  std::sort(all.begin(), all.end());
  return all;
}

// An out-of-range setting is pulled to the nearest limit and logged, not refused: 12 teeth asked
// for with limits 1 to 8 gives 8 and a warning.
int ClampedSetting(const char* key, int fallback, int low, int high) {
  const int asked = Settings::Int(key, fallback);
  const int kept = std::clamp(asked, low, high);
  if (kept != asked)
    Log::Warning(std::string("Dentist: ") + key + " " + std::to_string(asked) + " is outside " + std::to_string(low) +
                 ".." + std::to_string(high) + "; using " + std::to_string(kept));
  return kept;
}

// Teeth 0 to 3 are the upper row and 4 to 7 the lower, left to right: tooth 5 takes kToothX[1], so
// it stands at (-0.55, -0.95).
Vector3 ToothAt(int i) { return {kToothX[i % 4], i < 4 ? kUpperY : kLowerY, 0}; }

// Lays a picture over a tooth as its child. The flip turns only the picture, so a caller that
// passes an offset for a lower tooth must mirror the offset itself.
SpriteRenderer& Overlay(Scene& scene, GameObject& tooth, const char* name, const char* picture, int order, bool lower,
                        Vector3 at = {}) {
  GameObject& go = Child(scene, tooth, name, at);
  SpriteRenderer& s = AddSprite(go, Art(picture), order);
  s.flipY = lower;
  return s;
}

}  // namespace

std::vector<int> BuildMouth(Scene& scene, Controller& controller, GameObject& patient) {
  // Every play has tartar: at least one tooth, whatever the settings say.
  const int tartarCount = ClampedSetting("dentist.tartarTeeth", kDefaultTartarTeeth, 1, kTeeth);
  const int leftoverCount = ClampedSetting("dentist.leftovers", kDefaultLeftovers, 1, 6);
  // Tartar and caries are drawn separately, so one tooth may have both, either or neither.
  const std::vector<int> tartar = Pick(tartarCount, kTeeth);
  const std::vector<int> caries = Pick(kCariesTeeth, kTeeth);
  const std::vector<int> gaps = Pick(leftoverCount, 6);

  // Puts a space before each number, so the result joins straight on to the words in the message:
  // " 2 5 7".
  auto list = [](const std::vector<int>& v) {
    std::string out;
    for (int i : v) out += " " + std::to_string(i);
    return out;
  };
  Log::Info("Dentist: tartar on teeth" + list(tartar) + ", caries on teeth" + list(caries) + ", leftovers in gaps" +
            list(gaps));

  GameObject& mouth = Child(scene, patient, "Mouth", {0, 0, 0});
  controller.Sprocket = Handle<GameObject>(mouth);

  GameObject& opening = Child(scene, patient, "MouthMask", kOpeningCentre);
  auto& mask = opening.AddComponent<SpriteMask>();
  mask.sprite = Sprite(Art("mouth_mask.svg"));
  // The range reaches from just above kCaries up to kLeftover, so this mask uncovers the leftovers
  // only. Were the caries marks in it, the open mouth would show them without the scanner.
  mask.isCustomRangeActive = true;
  mask.backSortingOrder = kCaries;
  mask.frontSortingOrder = kLeftover;

  for (int i = 0; i < kTeeth; ++i) {
    const bool lower = i >= 4;
    GameObject& go = Child(scene, patient, "Tooth" + std::to_string(i), ToothAt(i));
    AddSprite(go, Art("tooth.svg"), kTooth).flipY = lower;
    go.AddComponent<CircleCollider2D>(kToothTouch).SetIsTrigger(true);
    auto& tooth = go.AddComponent<Tooth>();
    // Every tooth gets the full set of overlays below, whatever was drawn for it; these two flags
    // are what tell the teeth apart.
    tooth.hasSarro = std::find(tartar.begin(), tartar.end(), i) != tartar.end();
    tooth.hasCaries = std::find(caries.begin(), caries.end(), i) != caries.end();
    tooth.spriteDirty = Overlay(scene, go, "Dirt", "tooth_dirt.svg", kDirt, lower);
    tooth.spriteDirty->flipX = i % 2 == 1;  // the same dirt would look printed on
    tooth.spriteSarro = Overlay(scene, go, "Tartar", "tooth_tartar.svg", kTartar, lower);
    // The lower teeth are the upper picture upside down, so the mark's -0.08 becomes 0.08 there
    // and sits at the same place on the crown.
    const Vector3 markAt{kCariesOnTooth.x, lower ? -kCariesOnTooth.y : kCariesOnTooth.y, 0};
    SpriteRenderer& mark = Overlay(scene, go, "Caries", "tooth_caries.svg", kCaries, lower, markAt);
    // Outside a mask that covers kCaries the mark is not drawn, so it stays hidden until the
    // scanner's lens passes over it.
    mark.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    tooth.caries = mark;
    // Added for all eight teeth and not just those with caries, so an index in this list is also
    // the tooth's number.
    controller.cariesToRemove.emplace_back(mark.gameObject());
    tooth.particles = Effects::ToothSparkle(scene, go);
  }

  for (size_t k = 0; k < gaps.size(); ++k) {
    // k numbers the object and chooses its picture, while gap gives the place. With gaps 1 and 4,
    // Leftover0 is the radish at (0, 0.3) and Leftover1 the leaf at (0, -0.5).
    const int gap = gaps[k];
    const Vector3 at{kGapX[gap % 3], gap < 3 ? kUpperGapY : kLowerGapY, -0.01f};
    GameObject& go = Child(scene, patient, "Leftover" + std::to_string(k), at);
    // Choosing by k makes the first three leftovers differ; a fourth starts again with the radish.
    // The 3 must follow the length of kLeftovers.
    SpriteRenderer& picture = AddSprite(go, Art(kLeftovers[k % 3]), kLeftover);
    picture.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    go.AddComponent<BoxCollider2D>(Vector2{kLeftoverTouch, kLeftoverTouch}).SetIsTrigger(true);
    go.AddComponent<Animator>().controller = "dentist_leftover";
    go.AddComponent<PieceDirty>();
  }

  GameObject& tray = Child(scene, patient, "Tray", kTrayAt);
  AddSprite(tray, Art("tray.svg"), kTray);
  auto& trayAnim = tray.AddComponent<Animator>();
  trayAnim.controller = "dentist_tray";
  tray.AddComponent<BoxCollider2D>(kTrayArea).SetIsTrigger(true);
  tray.AddComponent<Bandeja>();
  // A child of the tray, so this spot moves along when the tray does.
  GameObject& place = Child(scene, tray, "Place", {0, 0.02f, -0.01f});
  controller.bandeja = Handle<Animator>(trayAnim);
  controller.bandejaFinalPos = Handle<GameObject>(place);
  // Among the orders in SceneParts.h, 11 falls above the tray and the tooth sparkles and below
  // kBigBack.
  controller.sortingLayerRestos = 11;
  // BuildXray needs this same list, or the film would mark other teeth than the mouth has.
  return caries;
}

void BuildXray(Scene& scene, Controller& controller, const std::vector<int>& cariesTeeth) {
  // The film shows the teeth at nine tenths of their size, around its middle.
  constexpr float kFilmScale = 0.9f;
  const Vector3 filmAt{0, 0.1f, 0};
  const Vector3 filmTeethCentre{0, 0.1f, 0};  // the film's teeth sit 10 px above its centre
  GameObject& film = scene.CreateObject("XRay");
  film.transform().SetLocalPosition(filmAt);
  AddSprite(film, Art("xray_film.svg"), kXray);
  auto& anim = film.AddComponent<Animator>();
  anim.controller = "dentist_radiography";
  // The marks reuse the mouth's layout, scaled and shifted: tooth 0 at (-1.65, 0.72) is marked at
  // (-1.485, 0.748) on the film. As children of the film they show, hide and move with it.
  for (int i : cariesTeeth) {
    const Vector3 tooth = ToothAt(i);
    GameObject& mark = Child(scene, film, "Mark" + std::to_string(i),
                             filmTeethCentre + Vector3{tooth.x * kFilmScale, tooth.y * kFilmScale, 0});
    AddSprite(mark, Art("xray_caries.svg"), kXrayMark);
    mark.AddComponent<Animator>().controller = "dentist_pulse";
  }
  film.SetActive(false);
  controller.radiographyImage = Handle<Animator>(anim);
}

// Covers both BuildMouth and BuildXray. The leftovers are named here as well as in kLeftovers, so
// a new one goes into both.
std::vector<std::string> MouthAssets() {
  std::vector<std::string> out;
  for (const char* a :
       {"tooth.svg", "tooth_dirt.svg", "tooth_tartar.svg", "tooth_caries.svg", "mouth_mask.svg", "leftover_radish.svg",
        "leftover_leaf.svg", "leftover_cracker.svg", "tray.svg", "xray_film.svg", "xray_caries.svg", "background.svg"})
    out.push_back(Art(a));
  return out;
}

}  // namespace Dentist::SceneParts
