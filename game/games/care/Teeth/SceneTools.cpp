// The tools: the water hose, the toothbrush at work with its paste and
// foam, and the glass of water. Each has a glow that says "take me".
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/games/care/Teeth/BrushTooth.h"
#include "game/games/care/Teeth/Bucket.h"
#include "game/games/care/Teeth/Controller.h"
#include "game/games/care/Teeth/SceneParts.h"
#include "game/games/care/Teeth/Teeths.h"

using namespace engine;

namespace Teeth::SceneParts {
namespace {

// The hose rests low on the right, its nozzle towards the mouth.
const Vector3 kHoseAt{3.1f, -2.3f, 0};
constexpr float kHoseScale = 0.85f;
const Vector2 kHoseSize{3.6f, 1.76f};
// The water is a child of the hose, so the hose's scale applies: -1.72 ends up about 1.46 world
// units left of the hose's centre.
const Vector3 kNozzle{-1.72f, 0.26f, 0};  // in the picture's units from its centre
// The brush at work rests on the right, its bristles (the pivot) up.
const Vector3 kBrushAt{3.0f, -0.55f, 0};
constexpr float kBrushScale = 1.0f;
const Vector2 kBrushPicture{240, 330};
const Vector2 kBristles{70, 70};
const Vector2 kBrushHead{1.0f, 0.95f};
// The glass stands on the counter at the left; pushed, it stops under the mouth.
const Vector3 kGlassAt{-3.6f, -1.95f, 0};
constexpr float kGlassFinalX = -0.95f;
const Vector2 kGlassSize{1.6f, 2.0f};

ParticleSystem& Water(Scene& scene, GameObject& at) {
  GameObject& go = Child(scene, at, "Water", kNozzle);
  // A cone sends along its local +y: turned a quarter, out of the nozzle.
  go.transform().SetLocalRotation(90);
  auto& p = go.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  // Drops already in the air keep their own path when the hose moves, instead of being dragged
  // along with it.
  p.simulationSpace = ParticleSystem::SimulationSpace::World;
  p.sprite = Sprite(DentistArt("fx_drop.svg"));
  p.sortingOrder = kToolFx;
  // At 45 drops a second, each living 0.55 s at most, about 25 are in the air at once, so this cap
  // leaves plenty of room.
  p.maxParticles = 160;
  p.rateOverTime = 45;
  p.startLifetime = {0.35f, 0.55f};
  p.startSpeed = {5, 7};
  p.startSize = {0.16f, 0.28f};
  p.startRotation = 90;
  p.gravityModifier = 0.5f;
  p.shape = ParticleSystem::Shape::Cone;
  p.radius = 0.08f;
  p.angle = 10;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

ParticleSystem& Foam(Scene& scene, GameObject& at) {
  GameObject& go = Child(scene, at, "Foam");
  auto& p = go.AddComponent<ParticleSystem>();
  p.playOnAwake = false;
  p.simulationSpace = ParticleSystem::SimulationSpace::World;
  p.sprite = Sprite(DentistArt("fx_bubble.svg"));
  p.sortingOrder = kToolFx;
  p.rateOverTime = 16;
  p.startLifetime = {0.6f, 1.0f};
  p.startSpeed = {0.3f, 1.0f};
  p.startSize = {0.18f, 0.36f};
  // Slightly negative gravity lets the bubbles drift upwards.
  p.gravityModifier = -0.04f;
  p.shape = ParticleSystem::Shape::Circle;
  p.radius = 0.35f;
  p.sizeOverLifetime = ParticleCurve::Linear(0.6f, 1.2f);
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

}  // namespace

// Creates each tool with its picture, touch area and glow, and leaves handles to them in the
// controller, which has to exist already.
void BuildTools(Scene& scene, Controller& controller) {
  // Gives every step an empty handle first, because the glows below are stored by step number.
  // Steps without a tool here keep the empty handle.
  controller.glows.assign(Controller::kSteps, {});

  GameObject& hose = scene.CreateObject("Hose");
  hose.transform().SetLocalPosition(kHoseAt);
  hose.transform().SetLocalScale(kHoseScale);
  AddSprite(hose, Art("hose.svg"), kTool);
  hose.AddComponent<BoxCollider2D>(kHoseSize);
  auto& hoseTool = hose.AddComponent<BrushTooth>();
  // Hose and brush share the BrushTooth component; this flag is what tells them apart.
  hoseTool.isHose = true;
  hoseTool.ps = Handle<ParticleSystem>(Water(scene, hose));
  controller.hose = Handle<GameObject>(hose);
  controller.startPos = kHoseAt;
  controller.glows[TEETH_VIRUS] = Handle<GameObject>(AddGlow(scene, hose, {0.2f, 0, 0}, 1.5f));

  GameObject& brush = scene.CreateObject("Brush");
  brush.transform().SetLocalPosition(kBrushAt);
  brush.transform().SetLocalScale(kBrushScale);
  // The bristles are measured in pixels from the picture's top left, while the pivot is a fraction
  // counted from the bottom: 70/240 gives 0.29 and 1 - 70/330 gives 0.79.
  const Vector2 pivot{kBristles.x / kBrushPicture.x, 1 - kBristles.y / kBrushPicture.y};
  auto& brushPicture = AddSprite(brush, Art("brush_front_0.svg"), kTool, pivot);
  auto& grab = brush.AddComponent<BoxCollider2D>(kBrushPicture / 100);
  // The object's origin is at the bristles, so the box has to move to the picture's centre: (120 -
  // 70)/100 = 0.5 to the right and (70 - 165)/100 = -0.95, which is down.
  grab.SetOffset({(kBrushPicture.x / 2 - kBristles.x) / 100, (kBristles.y - kBrushPicture.y / 2) / 100});
  auto& body = brush.AddComponent<Rigidbody2D>();
  // Kinematic, so gravity and collisions don't move the brush.
  body.SetBodyType(RigidbodyType2D::Kinematic);
  brush.AddComponent<BrushTooth>();
  GameObject& head = Child(scene, brush, "BrushHead");
  // Teeths compares this tag on the touching object, so the head counts as brushing and the large
  // grab box on the brush itself does not.
  head.tag = Teeths::kBrushHeadTag;
  auto& headArea = head.AddComponent<BoxCollider2D>(kBrushHead);
  headArea.SetIsTrigger(true);
  // Starts switched off, so a resting brush can't start the brushing; the controller gets the
  // handle to this collider below.
  headArea.SetEnabled(false);
  GameObject& dab = Child(scene, brush, "BrushPaste", {0, 0.12f, 0});
  controller.frontPaste = Handle<SpriteRenderer>(AddSprite(dab, Art("paste_dab_0.svg"), kPaste));
  Foam(scene, head);
  controller.frontBrush = Handle<SpriteRenderer>(brushPicture);
  controller.brushCollider = Handle<BoxCollider2D>(headArea);
  controller.brushPosition = kBrushAt;
  controller.glows[TEETH_BRUSH] = Handle<GameObject>(AddGlow(scene, brush, {0.3f, -0.4f, 0}, 1.8f));
  // Brush and paste pictures are stored in pairs under the same index. Entry 0 of each is the
  // picture set above.
  for (int i = 0; i < 3; ++i) {
    controller.frontBrushes.push_back(Art("brush_front_" + std::to_string(i) + ".svg"));
    controller.frontPastes.push_back(Art("paste_dab_" + std::to_string(i) + ".svg"));
  }
  // Hidden only after its children and handles are complete. The hose and the glass stay active
  // from the start.
  brush.SetActive(false);

  GameObject& glass = scene.CreateObject("Glass");
  glass.transform().SetLocalPosition(kGlassAt);
  AddSprite(glass, Art("glass.svg"), kTool);
  glass.AddComponent<BoxCollider2D>(kGlassSize);
  // The glass starts at x -3.6, so its way to this stop is 2.65 units to the right.
  glass.AddComponent<Bucket>().finalX = kGlassFinalX;
  controller.bucket = Handle<GameObject>(glass);
  controller.glows[TEETH_RINSE] = Handle<GameObject>(AddGlow(scene, glass, {}, 1.6f));
}

std::vector<std::string> ToolAssets() {
  std::vector<std::string> out{Art("hose.svg"), Art("glass.svg"), Art("glow.svg"), DentistArt("fx_bubble.svg")};
  // Has to run over the same numbers as the loop in BuildTools, or a brush or paste picture used
  // there would not be listed.
  for (int i = 0; i < 3; ++i) {
    out.push_back(Art("brush_front_" + std::to_string(i) + ".svg"));
    out.push_back(Art("paste_dab_" + std::to_string(i) + ".svg"));
  }
  return out;
}

}  // namespace Teeth::SceneParts
