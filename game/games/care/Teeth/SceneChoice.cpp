// The choice: a shelf with three brushes above three pastes, the confirm
// button beside it, and the chosen pair that comes forward on the counter
// for the squeeze.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/games/care/Teeth/ChoiceButton.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/games/care/Teeth/PasteAnim.h"
#include "game/games/care/Teeth/SceneParts.h"

using namespace engine;

namespace Teeth::SceneParts {
namespace {

const Vector3 kShelfAt{0, -0.7f, 0};
constexpr float kShelfScale = 0.85f;  // the shelf's animator settles it there
// In the shelf's units: the places on the top (brushes) and lower (pastes) shelves.
const float kPlaceX[3] = {-2.3f, 0, 2.3f};
// The rows are 2.03 apart and a place is 1.84 high; the columns are 2.3 apart and a place is 2
// wide. That leaves gaps of 0.19 and 0.3, so no tap falls on two places.
constexpr float kBrushRowY = 1.2f, kPasteRowY = -0.83f;
const Vector2 kPlaceSize{2.0f, 1.84f};
constexpr float kBrushOnShelf = 0.62f, kTubeOnShelf = 0.7f;
const Vector3 kConfirmAt{4.1f, -0.7f, 0};
constexpr float kConfirmRadius = 1.2f;  // world units, at the picture's full size
// The chosen pair on the counter: the brush lying, the tube tilted over it,
// its cap at the bristles.
const Vector3 kChosenBrushAt{0, -1.4f, 0};
constexpr float kChosenBrushScale = 1.4f;
const Vector3 kChosenTubeAt{-0.1f, -0.25f, 0};
constexpr float kChosenTubeTilt = 20;
const Vector3 kRibbonAt{-1.47f, -0.9f, 0};
constexpr float kRibbonScale = 0.75f;

}  // namespace

// Makes three separate roots, the shelf, the confirm button and the chosen pair, and leaves each
// switched off until its moment. The controller gets handles to what it has to show, move or
// animate later.
void BuildChoice(Scene& scene, Controller& controller) {
  GameObject& shelf = scene.CreateObject("Shelf");
  shelf.transform().SetLocalPosition(kShelfAt);
  shelf.transform().SetLocalScale(kShelfScale);
  AddSprite(shelf, Art("panel.svg"), kShelf);
  auto& shelfAnim = shelf.AddComponent<Animator>();
  shelfAnim.controller = "teeth_shelf";
  controller.canvas = Handle<GameObject>(shelf);
  controller.buttAnim = Handle<Animator>(shelfAnim);

  GameObject& spots = Child(scene, shelf, "HintSpots");
  controller.buttonsPoses = Handle<GameObject>(spots);
  for (int row = 0; row < 2; ++row) {
    const bool brushes = row == 0;
    for (int i = 0; i < 3; ++i) {
      // ChooseBrush and ChoosePaste find the places by these names to set the tick, so a new name
      // has to be changed there too.
      const std::string name = (brushes ? "Brush" : "Paste") + std::to_string(i);
      GameObject& place = Child(scene, shelf, name, {kPlaceX[i], brushes ? kBrushRowY : kPasteRowY, 0});
      AddSprite(place, Art("slot.svg"), kSlot);
      place.AddComponent<BoxCollider2D>(kPlaceSize);
      auto& button = place.AddComponent<ChoiceButton>();
      button.kind = brushes ? ChoiceButton::Kind::Brush : ChoiceButton::Kind::Paste;
      // Also the position of the picture's path in the controller's list, which this same loop
      // fills in the same order.
      button.index = i;
      GameObject& picture = Child(scene, place, "Picture");
      picture.transform().SetLocalScale(brushes ? kBrushOnShelf : kTubeOnShelf);
      const std::string art = Art((brushes ? "brush_" : "tube_") + std::to_string(i) + ".svg");
      AddSprite(picture, art, kChoice);
      (brushes ? controller.brushes : controller.pastes).push_back(art);
      // HintSpots is given no offset in the shelf, so the place's local position puts the spot
      // right on it. The hints pick spots 0 to 2 for brushes and 3 to 5 for pastes, which depends
      // on the order of this loop.
      Child(scene, spots, "Spot" + name, place.transform().localPosition());
    }
  }
  // The hint spots: the brushes' first, then the pastes'.
  for (int k = 0; k < 2; ++k) {
    // One tick for each kind, moved by Mark to the chosen place. As children of the shelf they
    // vanish with it.
    GameObject& tick = Child(scene, shelf, k == 0 ? "BrushTick" : "PasteTick");
    AddSprite(tick, Art("tick.svg"), kTick);
    tick.SetActive(false);
    (k == 0 ? controller.brushTick : controller.pasteTick) = Handle<GameObject>(tick);
  }
  shelf.SetActive(false);

  GameObject& confirm = scene.CreateObject("Confirm");
  confirm.transform().SetLocalPosition(kConfirmAt);
  AddSprite(confirm, "art/countdown/play_button.svg", kChoice);
  // A square of 2.4 around the round button, so its corners take taps as well.
  confirm.AddComponent<BoxCollider2D>(Vector2{2 * kConfirmRadius, 2 * kConfirmRadius});
  confirm.AddComponent<ChoiceButton>().kind = ChoiceButton::Kind::Confirm;
  auto& confirmAnim = confirm.AddComponent<Animator>();
  confirmAnim.controller = "teeth_confirm";
  controller.playPasteBut = Handle<Animator>(confirmAnim);
  // ActiveObj returns at once for a button that is already active; left on here, it would never
  // pop in or get its hint.
  confirm.SetActive(false);

  GameObject& chosen = scene.CreateObject("Chosen");
  // The brush, ribbon and tube come forward together under this animator. SetPasteAnimation reads
  // its progress and ignores taps until it has finished.
  auto& chosenAnim = chosen.AddComponent<Animator>();
  chosenAnim.controller = "teeth_chosen";
  controller.cleanTeeth = Handle<Animator>(chosenAnim);
  GameObject& brush = Child(scene, chosen, "ChosenBrush", kChosenBrushAt);
  brush.transform().SetLocalScale(kChosenBrushScale);
  // Brush 0 only stands in until a choice is made, but its pivot stays: ChooseBrush passes it on
  // to the chosen picture. The tube below works the same way.
  controller.brushRender = Handle<SpriteRenderer>(AddSprite(brush, Art("brush_0.svg"), kTool));
  GameObject& ribbon = Child(scene, chosen, "Ribbon", kRibbonAt);
  ribbon.transform().SetLocalScale(kRibbonScale);
  auto& ribbonRig = ribbon.AddComponent<SkeletonAnimation>();
  ribbonRig.rig = "teeth_paste";
  ribbonRig.sortingOrder = kPaste;
  // Hidden until the squeeze, when SetPasteAnimation switches it on and picks the colour.
  ribbon.SetActive(false);
  controller.pasteAnim = Handle<SkeletonAnimation>(ribbonRig);
  GameObject& tube = Child(scene, chosen, "Tube", kChosenTubeAt);
  tube.transform().SetLocalRotation(kChosenTubeTilt);
  controller.pasteRender = Handle<SpriteRenderer>(AddSprite(tube, Art("tube_0.svg"), kTool));
  // The collider and the animator must stay on the tube itself, where SetPasteAnimation looks for
  // them, and PasteAnim beside them receives the tap.
  tube.AddComponent<BoxCollider2D>(Vector2{2.44f, 1.3f});
  tube.AddComponent<PasteAnim>();
  tube.AddComponent<Animator>().controller = "teeth_tube";
  // The hand's hint reads this as a world position. It holds because the pair's root is created
  // without an offset.
  controller.emptyPaste = kChosenTubeAt;
  // A child of the tube, so it goes when the tube is hidden. It is drawn at 19, just behind the
  // tube at 20.
  controller.glows[TEETH_PASTE] = Handle<GameObject>(AddGlow(scene, tube, {}, 1.6f));
  chosen.SetActive(false);
}

// Must name every picture used above, including all three brushes and tubes, since any of them can
// be chosen.
std::vector<std::string> ChoiceAssets() {
  std::vector<std::string> out{Art("panel.svg"), Art("slot.svg"), Art("tick.svg"), "art/countdown/play_button.svg"};
  for (int i = 0; i < 3; ++i) {
    out.push_back(Art("brush_" + std::to_string(i) + ".svg"));
    out.push_back(Art("tube_" + std::to_string(i) + ".svg"));
  }
  return out;
}

}  // namespace Teeth::SceneParts
