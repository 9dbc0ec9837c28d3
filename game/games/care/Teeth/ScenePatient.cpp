// Nutmeg's close-up in the zoom holder: the germs on its open teeth, the
// teeth's contact area, the spit and the sparkles.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/games/care/Teeth/SceneParts.h"
#include "game/games/care/Teeth/Teeths.h"

using namespace engine;

namespace Teeth::SceneParts {
namespace {

// Germs on the open mouth's teeth, in the patient's units from the mouth's centre.
const Vector3 kGerms[] = {{-0.75f, 0.95f, 0}, {0.75f, 0.95f, 0}, {-0.52f, -1.05f, 0}, {1.04f, -1.0f, 0}};
constexpr float kGermScale = 0.42f;
// The grinning teeth, where the brush works.
const Vector2 kTeethArea{3.3f, 1.3f};
const Vector3 kTeethAt{0, -0.3f, 0};

// Built switched off. RinseActions first turns the object on and later calls Play; with a rate of
// 0, every sparkle comes from the burst.
ParticleSystem& Sparkles(Scene& scene, GameObject& at) {
  GameObject& go = Child(scene, at, "Sparkles");
  auto& p = go.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.sprite = Sprite(DentistArt("fx_sparkle.svg"));
  p.sortingOrder = kSparkle;
  p.looping = false;
  p.duration = 1.5f;
  p.rateOverTime = 0;
  p.bursts = {{0, 14, 2, 0.5f}};
  p.startLifetime = {0.8f, 1.3f};
  p.startSpeed = {0.2f, 0.8f};
  p.startSize = {0.3f, 0.6f};
  p.startRotation = {0, 360};
  p.shape = ParticleSystem::Shape::Box;
  p.boxSize = {3.2f, 1.2f};
  p.sizeOverLifetime = ParticleCurve::Linear(0.4f, 1.1f);
  p.colorOverLifetime = ParticleGradient::FadeOut();
  go.SetActive(false);
  return p;
}

// Unlike the sparkles this object stays on, so Play alone is enough to start it.
ParticleSystem& SpitDrops(Scene& scene, GameObject& at) {
  GameObject& go = Child(scene, at, "Spit", {0.3f, -0.35f, 0});
  // A cone sends along its local +y: turned to go down and to the right.
  go.transform().SetLocalRotation(-115);
  auto& p = go.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  // Drops already in the air keep their own course even if the patient or the zoom holder moves.
  p.simulationSpace = ParticleSystem::SimulationSpace::World;
  p.sprite = Sprite(DentistArt("fx_drop.svg"));
  p.sortingOrder = kSparkle;
  p.looping = false;
  p.duration = 0.6f;
  // Over the 0.6 seconds this makes about 24 drops.
  p.rateOverTime = 40;
  p.startLifetime = {0.4f, 0.6f};
  p.startSpeed = {2.5f, 3.5f};
  p.startSize = {0.18f, 0.3f};
  p.gravityModifier = 0.6f;
  p.shape = ParticleSystem::Shape::Cone;
  p.radius = 0.05f;
  p.angle = 10;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

}  // namespace

// Everything of the patient hangs below one holder, so moving and scaling the holder zooms the
// face, germs, teeth area and effects together. The holder itself starts at the origin at scale 1.
void BuildPatient(Scene& scene, Controller& controller) {
  GameObject& holder = scene.CreateObject("Zoom");
  controller.zoom = Handle<GameObject>(holder);

  GameObject& patient = Child(scene, holder, "Nutmeg", kPatientAt);
  patient.transform().SetLocalScale(kPatientScale);
  auto& rig = patient.AddComponent<SkeletonAnimation>();
  rig.rig = "nutmeg_close";
  rig.startAnimation = "idle_close";
  rig.sortingOrder = kPatient;
  controller.nutmeg = Handle<SkeletonAnimation>(rig);

  for (size_t i = 0; i < std::size(kGerms); ++i) {
    GameObject& germ = Child(scene, patient, "Germ" + std::to_string(i), kGerms[i]);
    // The odd germs sit on the right side of the mouth and are mirrored by a negative x scale.
    germ.transform().SetLocalScale(Vector3{i % 2 ? -kGermScale : kGermScale, kGermScale, 1});
    auto& g = germ.AddComponent<SkeletonAnimation>();
    g.rig = "bacteria";
    g.startAnimation = "idle";
    g.sortingOrder = kGerm;
    // Speeds of 0.8, 0.9, 1.0 and 1.1 keep the four germs from moving in step.
    g.timeScale = 0.8f + 0.1f * static_cast<float>(i);
    controller.bacterias.emplace_back(g);
  }
  controller.bacteriaSlots = {"Bacteria", "arm_l", "arm_r", "eyes", "mouth"};

  GameObject& teeth = Child(scene, patient, "TeethArea", kTeethAt);
  auto& body = teeth.AddComponent<Rigidbody2D>();
  // Kinematic, so neither gravity nor a push moves the teeth; as a trigger the area reports
  // contact without blocking what touches it.
  body.SetBodyType(RigidbodyType2D::Kinematic);
  teeth.AddComponent<BoxCollider2D>(kTeethArea).SetIsTrigger(true);
  teeth.AddComponent<Teeths>();

  controller.spitDrops = Handle<ParticleSystem>(SpitDrops(scene, patient));
  controller.clean = Handle<ParticleSystem>(Sparkles(scene, patient));
}

// The two effect pictures set above. The skeletons are named by their rigs and have no entry here.
std::vector<std::string> PatientAssets() { return {DentistArt("fx_sparkle.svg"), DentistArt("fx_drop.svg")}; }

}  // namespace Teeth::SceneParts
