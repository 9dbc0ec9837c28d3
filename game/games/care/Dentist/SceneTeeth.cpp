// The enlarged teeth, side by side on their holder, each with its caries
// spots, the germs under them, its hole (and the paste's mask) and its polish;
// and the bar of the five buttons that open their phases.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/drawables/SpriteMask.h"
#include "game/games/care/Dentist/Bacteria.h"
#include "game/games/care/Dentist/BigTooth.h"
#include "game/games/care/Dentist/Caries.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/PasteDot.h"
#include "game/games/care/Dentist/PhaseButton.h"
#include "game/games/care/Dentist/SceneParts.h"
#include "game/games/care/Dentist/WhiteHoleArea.h"

using namespace engine;

namespace Dentist::SceneParts {
namespace {

// Measured from the holder; the hole, spots and gum keep their own origins, so moving this shifts
// the tooth with its hole and spots but not the gum.
const Vector3 kToothInView{0, -0.2f, 0};
const Vector2 kToothArea{3.9f, 4.9f};
const Vector3 kHoleAt{0, 1.3f, 0};
// Centred on the hole, this reaches 1.0 sideways and 0.65 up and down. The paste points are
// measured from the same centre and lie inside it, touch circles included.
const Vector2 kHoleArea{2.0f, 1.3f};
// Where the paste must reach in the hole.
const Vector3 kPastePoints[] = {
    {-0.55f, 0.05f, 0}, {0, 0.2f, 0}, {0.55f, 0.05f, 0}, {-0.25f, -0.28f, 0}, {0.3f, -0.28f, 0}};
constexpr float kPasteDotTouch = 0.12f;
// The caries spots beside the hole; germ i hides under spot i.
const Vector3 kSpots[] = {{-1.05f, 1.0f, 0}, {1.05f, 1.12f, 0}};
constexpr float kSpotTouch = 0.55f;
// Smaller than the spot's radius around the same centre, so a germ's touch area lies wholly under
// its spot's.
constexpr float kGermTouch = 0.5f;
constexpr float kGermScale = 0.9f;
const Color kDirtyTooth{1, 0.9f, 0.62f, 1};  // a yellowed tooth, polished back to white
const Vector3 kGumAt{0, -3.3f, 0};

// The bar: five buttons in a row, the bar hidden below the screen until shown.
const Vector3 kBarHidden{0, -5.4f, 0};
// With buttons 1.3 wide to the touch, this step leaves 0.2 between neighbours, so a press cannot
// land on two.
constexpr float kButtonStep = 1.5f;
const Vector2 kButtonTouch{1.3f, 1.3f};
constexpr float kLaterIcon = 0.45f;  // the icons of phases not yet open
const Vector3 kDoneAt{0.42f, -0.42f, 0};
struct ButtonDef {
  const char* name;
  const char* icon;
};
// The order matters: entry i opens phase TALADRO + i, so it has to follow the phases, as kTools
// does.
const ButtonDef kButtons[] = {{"DrillButton", "icon_drill.svg"},
                              {"WaterButton", "icon_water.svg"},
                              {"PasteButton", "icon_paste.svg"},
                              {"LaserButton", "icon_laser.svg"},
                              {"PolishButton", "icon_polish.svg"}};

// Builds tooth k and adds one entry to each of the controller's per-tooth lists (tooth, hole,
// spots, germs). The lists share an index only because BuildTeeth calls this once per tooth in
// rising order.
void BuildBigTooth(Scene& scene, Controller& controller, GameObject& holder, int k) {
  GameObject& tooth = Child(scene, holder, "BigTooth" + std::to_string(k),
                            kToothInView + Vector3{kBigToothSpacing * static_cast<float>(k), 0, 0});

  GameObject& polish = Child(scene, tooth, "Polish");
  AddSprite(polish, Art("big_tooth.svg"), kBigTooth);
  // The collider is made before BigTooth because the component is given it as its `col`; the hole
  // below is built in the same order.
  auto& toothArea = polish.AddComponent<BoxCollider2D>(kToothArea);
  toothArea.SetIsTrigger(true);
  auto& big = polish.AddComponent<BigTooth>();
  big.dirtyColor = kDirtyTooth;
  big.col = toothArea;
  big.particles = Effects::PolishShine(scene, polish);
  controller.bigTooth.emplace_back(big);

  GameObject& holeObject = Child(scene, tooth, "Hole", kHoleAt);
  auto& holeArea = holeObject.AddComponent<BoxCollider2D>(kHoleArea);
  holeArea.SetIsTrigger(true);
  auto& mask = holeObject.AddComponent<SpriteMask>();
  mask.sprite = Sprite(Art("hole_mask.svg"));
  // Limits the mask to orders above kFilling up to kBlob, so the paste blobs are cut to the hole's
  // shape while the cavity, dots and filling are drawn whole.
  mask.isCustomRangeActive = true;
  mask.backSortingOrder = kFilling;
  mask.frontSortingOrder = kBlob;
  auto& hole = holeObject.AddComponent<WhiteHoleArea>();
  hole.col = holeArea;
  hole.spriteMask = mask;
  hole.hole = AddSprite(Child(scene, holeObject, "Cavity"), Art("big_hole.svg"), kHole);
  GameObject& dots = Child(scene, holeObject, "Dots");
  int d = 0;
  // Each point becomes a small trigger with its own marker, and the hole receives them all in this
  // order. Adding a point to kPastePoints is enough to add a dot.
  for (const Vector3& at : kPastePoints) {
    GameObject& dotObject = Child(scene, dots, "Dot" + std::to_string(d++), at);
    dotObject.AddComponent<CircleCollider2D>(kPasteDotTouch).SetIsTrigger(true);
    auto& dot = dotObject.AddComponent<PasteDot>();
    dot.marker = AddSprite(dotObject, Art("paste_dot.svg"), kPasteDot);
    hole.pasteDots.emplace_back(dot);
  }
  SpriteRenderer& filling = AddSprite(Child(scene, holeObject, "Filling"), Art("big_filling.svg"), kFilling);
  // The filling is in place from the start but fully transparent; the hole holds its renderer,
  // through which it can be made visible.
  filling.color.a = 0;
  hole.greenPaste = filling;
  hole.pasteTrash = Handle<GameObject>(Child(scene, holeObject, "PasteTrash"));
  hole.particles = Effects::LaserSparks(scene, holeObject);
  controller.whiteHoleAreas.emplace_back(hole);

  // Spots and germs hang under separate parents, so that the controller can handle either group as
  // a whole.
  GameObject& spots = Child(scene, tooth, "Spots");
  GameObject& germs = Child(scene, tooth, "Germs");
  for (size_t i = 0; i < std::size(kSpots); ++i) {
    GameObject& spotObject = Child(scene, spots, "Spot" + std::to_string(i), kSpots[i]);
    AddSprite(spotObject, Art("big_caries.svg"), kSpot);
    spotObject.AddComponent<CircleCollider2D>(kSpotTouch).SetIsTrigger(true);
    auto& spot = spotObject.AddComponent<Caries>();
    spot.particles = Effects::CariesPuff(scene, spotObject);

    GameObject& germObject = Child(scene, germs, "Germ" + std::to_string(i), kSpots[i]);
    germObject.AddComponent<CircleCollider2D>(kGermTouch).SetIsTrigger(true);
    germObject.AddComponent<Animator>().controller = "dentist_germ";
    // The index doubles as the direction: 0 for the germ on the left, 1 for the one on the right.
    germObject.AddComponent<Bacteria>().dir = static_cast<int>(i);
    // The skeleton sits on its own child, so the 0.9 scale shrinks the drawing and leaves the
    // germ's touch radius at 0.5.
    GameObject& rig = Child(scene, germObject, "Rig");
    rig.transform().SetLocalScale(kGermScale);
    auto& germRig = rig.AddComponent<SkeletonAnimation>();
    germRig.rig = "bacteria";
    germRig.startAnimation = "idle";
    germRig.sortingOrder = kGerm;
    // Each germ is switched off by itself while its parent stays on, so they can come out one at a
    // time.
    germObject.SetActive(false);
  }
  controller.bigToothGO.emplace_back(spots);
  controller.bacteriasList.emplace_back(germs);
}

}  // namespace

void BuildTeeth(Scene& scene, Controller& controller) {
  GameObject& view = scene.CreateObject("SecondPhase");
  AddSprite(Child(scene, view, "BigBackground"), Art("big_background.svg"), kBigBack);
  AddSprite(Child(scene, view, "BigGum", kGumAt), Art("big_gum.svg"), kGum);
  GameObject& holder = Child(scene, view, "AllBigTooth");
  for (int k = 0; k < kBigTeeth; ++k) {
    BuildBigTooth(scene, controller, holder, k);
    // The holder's position that brings tooth k into view, the opposite of the tooth's own offset:
    // tooth 1 stands at 12, and a holder at -12 puts it back at 0.
    controller.bigToothPosition.push_back({-kBigToothSpacing * static_cast<float>(k), 0, 0});
  }
  controller.allBigTooth = Handle<GameObject>(holder);
  controller.secondPhase = Handle<GameObject>(view);

  // One paste blob, copied under the hole at the paste gun's nozzle.
  GameObject& blob = scene.CreateObject("PasteBlob");
  SpriteRenderer& picture = AddSprite(blob, Art("paste_blob.svg"), kBlob);
  // Works together with the hole's mask: a blob shows only within it, and only while its order
  // stays kBlob.
  picture.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  // Kinematic, so gravity and collisions do not move a blob.
  blob.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
  blob.AddComponent<CircleCollider2D>(0.3f).SetIsTrigger(true);
  // The template stands outside the view, so switching the view off would not hide it; it needs
  // its own switch.
  blob.SetActive(false);
  controller.pasteTemplate = Handle<GameObject>(blob);
  // The whole view starts hidden, and the handles given to the controller above are the way back
  // to it.
  view.SetActive(false);
}

void BuildButtonBar(Scene& scene, Controller& controller) {
  GameObject& bar = scene.CreateObject("ButtonBar");
  bar.transform().SetLocalPosition(kBarHidden);
  AddSprite(bar, Art("button_bar.svg"), kBar);
  auto& slide = bar.AddComponent<Animator>();
  slide.controller = "dentist_button_bar";
  GameObject& row = Child(scene, bar, "Buttons");
  // The 5 must match the length of kButtons, and the 2 below is the middle index: the buttons
  // stand at x -3, -1.5, 0, 1.5 and 3.
  for (int i = 0; i < 5; ++i) {
    GameObject& button = Child(scene, row, kButtons[i].name, {kButtonStep * static_cast<float>(i - 2), 0.02f, 0});
    AddSprite(button, Art("button.svg"), kButton);
    button.AddComponent<BoxCollider2D>(kButtonTouch).SetIsTrigger(true);
    auto& press = button.AddComponent<PhaseButton>();
    // Ties the button to its phase by position alone: i = 0 is the drill and i = 4 the polisher.
    press.phase = Controller::TALADRO + i;
    auto& anim = button.AddComponent<Animator>();
    anim.controller = "dentist_button";
    press.anim = anim;
    GameObject& icon = Child(scene, button, "Icon");
    // All five icons start dim, the drill's included, so opening a phase has to raise its icon's
    // alpha.
    AddSprite(Child(scene, icon, "Picture"), Art(kButtons[i].icon), kIcon).color.a = kLaterIcon;
    GameObject& done = Child(scene, button, "Done", kDoneAt);
    AddSprite(done, Art("done_tick.svg"), kDone);
    // The tick is built hidden, ready to be switched on when its phase is done.
    done.SetActive(false);
  }
  controller.baseButtons = Handle<Animator>(slide);
  // The row's children are in phase order, so child i belongs to phase TALADRO + i.
  controller.buttons = Handle<GameObject>(row);
}

// Covers both BuildTeeth and BuildButtonBar; the icon names repeat those in kButtons and must
// change with them.
std::vector<std::string> TeethAssets() {
  std::vector<std::string> out;
  for (const char* a :
       {"big_background.svg", "big_gum.svg", "big_tooth.svg", "big_hole.svg", "hole_mask.svg", "big_filling.svg",
        "big_caries.svg", "paste_blob.svg", "paste_dot.svg", "button_bar.svg", "button.svg", "done_tick.svg",
        "icon_drill.svg", "icon_water.svg", "icon_paste.svg", "icon_laser.svg", "icon_polish.svg"})
    out.push_back(Art(a));
  return out;
}

}  // namespace Dentist::SceneParts
