// The room and the patient: the cabinet and Nutmeg on the zoom holder, her
// thorns, her two front claws, the chest the stethoscope and the eye light
// look for, the cuff, the listening spot's template; the cart and its tray.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/games/care/Medical/Bandeja.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/Espiga.h"
#include "game/games/care/Medical/EstetoscopioDot.h"
#include "game/games/care/Medical/Nails.h"
#include "game/games/care/Medical/NutmegInteraction.h"
#include "game/games/care/Medical/SceneParts.h"

using namespace engine;

namespace Medical::SceneParts {
namespace {

// Everything parented to Nutmeg is given in her frame and grows with her scale. The first thorn,
// at (-0.95, 1.6), is drawn at (-1.0 - 1.52, -2.95 + 2.56) = (-2.52, -0.39) while the zoom holder
// is at rest.
const Vector3 kPatientAt{-1.0f, -2.95f, 0};
constexpr float kPatientScale = 1.6f;
const Vector3 kWardrobeAt{-5.4f, -1.35f, 0};
constexpr float kWardrobeScale = 0.85f;

// The angle is in degrees and turns the thorn about its root, because the sprite's pivot is near
// its lower end.
struct Thorn {
  Vector3 at;  // in Nutmeg's frame
  float angle;
};
// On her back, her tail and her side.
const Thorn kThorns[] = {
    {{-0.95f, 1.6f, 0}, 25}, {{-0.35f, 1.72f, 0}, -10}, {{-1.45f, 1.3f, 0}, 30}, {{0.05f, 0.95f, 0}, -25}};
const Vector2 kThornTouch{0.45f, 0.7f};

// The two front feet: their toes, and the slots that dirty and dull them.
struct Claw {
  // The dirt and dull names are slots of Nutmeg's rig, so they have to match it exactly.
  const char* name;
  Vector3 at;
  const char* dirt;
  const char* dull;
};
const Claw kClaws[] = {{"ClawLeft", {-0.28f, 0.12f, 0}, "claw_l_dirt", "claw_l_dull"},
                       {"ClawRight", {0.32f, 0.12f, 0}, "claw_r_dirt", "claw_r_dull"}};
const Vector2 kClawTouch{0.5f, 0.4f};

const Vector3 kChestAt{0.45f, 0.85f, 0};
const Vector2 kChestArea{1.1f, 0.9f};
const Vector3 kCuffAt{0.32f, 0.42f, 0};
constexpr float kSpotTouch = 0.32f;

const Vector3 kCartAt{3.55f, -2.7f, 0};
const Vector3 kTrayAt{3.55f, -1.72f, 0};
const Vector2 kTrayArea{2.4f, 1.3f};

}  // namespace

// What hangs on the "Zoom" holder moves and scales with it: the wardrobe, Nutmeg and all her
// parts. The cart and the tray are created outside it and stay put when the holder changes.
void BuildPatient(Scene& scene, Controller& controller, GameObject& root) {
  GameObject& holder = scene.CreateObject("Zoom");
  controller.zoom = Handle<GameObject>(holder);

  GameObject& wardrobe = Child(scene, holder, "Wardrobe", kWardrobeAt);
  wardrobe.transform().SetLocalScale(kWardrobeScale);
  AddSprite(wardrobe, Art("wardrobe.svg"), kFurniture);
  controller.wardrobe = Handle<GameObject>(wardrobe);

  GameObject& patient = Child(scene, holder, "Nutmeg", kPatientAt);
  patient.transform().SetLocalScale(kPatientScale);
  auto& rig = patient.AddComponent<SkeletonAnimation>();
  rig.rig = "nutmeg";
  rig.startAnimation = "idle";
  rig.sortingOrder = kPatient;
  controller.nutmeg = Handle<SkeletonAnimation>(rig);

  for (int i = 0; i < static_cast<int>(std::size(kThorns)); ++i) {
    GameObject& go = Child(scene, patient, "Spike" + std::to_string(i), kThorns[i].at);
    go.transform().SetLocalRotation(kThorns[i].angle);
    go.transform().SetLocalScale(0.6f);
    AddSprite(go, Art("spike.svg"), kOnPatient, {0.5f, 0.1f});
    auto& area = go.AddComponent<BoxCollider2D>(kThornTouch);
    // The pivot is near the thorn's root, so the touch box is lifted 0.3 to cover its body instead
    // of its base. Box and offset are in the thorn's own frame, before its 0.6 scale.
    area.SetOffset({0, 0.3f});
    area.SetIsTrigger(true);
    auto& spike = go.AddComponent<Espiga>();
    // 47 puts a caught thorn over the tool (45) and the tool's effect (46); on Nutmeg it is drawn
    // at 7.
    spike.caughtOrder = kCaught;
    controller.totalEspigas.emplace_back(spike);
  }

  GameObject& chest = Child(scene, patient, "Chest", kChestAt);
  auto& chestArea = chest.AddComponent<BoxCollider2D>(kChestArea);
  chestArea.SetIsTrigger(true);
  // Off from the start, unlike the thorns' areas. The controller gets a handle to this same
  // collider, so it can open the chest to the tools when a phase needs it.
  chestArea.SetEnabled(false);
  chest.AddComponent<NutmegInteraction>().col = chestArea;
  controller.nutmegCol = Handle<BoxCollider2D>(chestArea);

  GameObject& cuff = Child(scene, patient, "Cuff", kCuffAt);
  cuff.transform().SetLocalScale(0.45f);
  AddSprite(cuff, Art("cuff.svg"), kOnPatient);
  cuff.SetActive(false);
  controller.tensionBand = Handle<GameObject>(cuff);

  for (const Claw& def : kClaws) {
    GameObject& go = Child(scene, patient, def.name, def.at);
    auto& area = go.AddComponent<BoxCollider2D>(kClawTouch);
    area.SetIsTrigger(true);
    // The claws also start closed to touch; each Nails keeps its own collider to switch.
    area.SetEnabled(false);
    auto& claw = go.AddComponent<Nails>();
    // Both fields are lists, here with one slot each, so a claw could carry more slots without a
    // change of type.
    claw.dirtyCepillo = {def.dirt};
    claw.dirtyPulido = {def.dull};
    claw.col = area;
    claw.particles = Handle<ParticleSystem>(Effect(scene, go, "Sparkle", DentistArt("fx_sparkle.svg"), kFx, true));
    controller.totalNails.emplace_back(claw);
  }

  // The listening spot, copied onto Nutmeg one at a time.
  GameObject& model = Child(scene, root, "DotTemplate");
  GameObject& pulse = Child(scene, model, "Pulse");
  pulse.transform().SetLocalScale(0.55f);
  AddSprite(pulse, Art("dot.svg"), kSpot);
  pulse.AddComponent<Animator>().controller = "dentist_pulse";
  // The touch circle is on the model itself, not on the pulsing child, so neither the child's 0.55
  // scale nor its animation changes the radius.
  model.AddComponent<CircleCollider2D>(kSpotTouch).SetIsTrigger(true);
  model.AddComponent<EstetoscopioDot>();
  // Inactive, so the template itself is neither seen nor touched.
  model.SetActive(false);
  controller.dotTemplate = Handle<GameObject>(model);

  // Scenery only: the controller keeps no handle to the cart, while the tray, one order above it,
  // is handed over and starts hidden.
  GameObject& cart = scene.CreateObject("Cart");
  cart.transform().SetLocalPosition(kCartAt);
  cart.transform().SetLocalScale(0.8f);
  AddSprite(cart, Art("cart.svg"), kCart);

  GameObject& tray = scene.CreateObject("Tray");
  tray.transform().SetLocalPosition(kTrayAt);
  AddSprite(tray, Art("tray.svg"), kTray);
  tray.AddComponent<Animator>().controller = "dentist_tray";
  tray.AddComponent<BoxCollider2D>(kTrayArea).SetIsTrigger(true);
  tray.AddComponent<Bandeja>();
  // Marks where on the tray things are put down; as a child it follows the tray when that moves.
  GameObject& place = Child(scene, tray, "Place", {0, 0.05f, 0});
  controller.bandeja = Handle<Animator>(tray.GetComponent<Animator>());
  controller.desireBandejaPos = Handle<GameObject>(place);
  tray.SetActive(false);

  // The puff hangs on the scene's root, not on a thorn, so one effect can serve all four and
  // outlast any of them.
  controller.espigas =
      Handle<ParticleSystem>(Effect(scene, root, "ThornPuff", DentistArt("fx_crumb.svg"), kCaught, true));
}

// The sparkle is also used by the claw polish in BuildTools, and ToolAssets does not name it, so
// it has to stay in this list even if the claws stop using it.
std::vector<std::string> PatientAssets() {
  return {Art("background.svg"),
          Art("wardrobe.svg"),
          Art("spike.svg"),
          Art("cuff.svg"),
          Art("dot.svg"),
          Art("cart.svg"),
          Art("tray.svg"),
          DentistArt("fx_sparkle.svg"),
          DentistArt("fx_crumb.svg")};
}

}  // namespace Medical::SceneParts
