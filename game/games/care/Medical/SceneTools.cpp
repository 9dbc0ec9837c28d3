// The seven tools, one per phase in phase order. Each lies with its working
// tip at its pivot, is grabbed anywhere on its body and works with its tip
// (the pump is tapped where it stands). A soft glow pulses behind the tool
// that waits for the child.
#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/games/care/Medical/Controller.h"
#include "game/games/care/Medical/SceneParts.h"
#include "game/games/care/Medical/Tension.h"
#include "game/games/care/Medical/ToolMovement.h"

using namespace engine;

namespace Medical::SceneParts {
namespace {

struct ToolDef {
  const char* name;     // the object's name, for scripts
  std::string picture;  // its picture
  Vector2 size;         // the picture's pixels
  Vector2 tip;          // the working tip in the picture's pixels (y down)
  const char* tipName;  // what the tip may touch
  bool rotation;        // it tilts to work
  float angle;
};

// In phase order.
const ToolDef kTools[Controller::kPhases] = {
    {"Tweezers", DentistArt("tool_tweezers.svg"), {220, 72}, {12, 36}, "Littlecoll", true, -30},
    {"Stethoscope", Art("tool_stethoscope.svg"), {240, 140}, {34, 96}, "LittleMedicinalColl", false, 0},
    {"LungStethoscope", Art("tool_stethoscope.svg"), {240, 140}, {34, 96}, "EstetosCol", false, 0},
    {"EyeLight", Art("tool_eye.svg"), {230, 110}, {40, 54}, "EyeCol", false, 0},
    {"Pump", Art("pump.svg"), {170, 210}, {85, 120}, "", false, 0},
    {"ClawBrush", Art("tool_claw_brush.svg"), {230, 100}, {44, 70}, "LittleMedicinalColl", true, -20},
    {"ClawPolish", Art("tool_claw_polish.svg"), {230, 100}, {40, 60}, "LittleMedicinalColl", true, -20},
};

const Vector3 kOffRight{8.6f, -0.8f, 0};
const Vector3 kToolPlace{2.5f, -0.35f, 0};
const Vector3 kToolPlaceZoom{2.5f, -0.55f, 0};
const Vector3 kToolPlaceLow{2.5f, -0.75f, 0};
constexpr float kMinGrab = 1.1f;  // a grab area is at least this tall, in world units
const Vector2 kTip{0.45f, 0.45f};
constexpr float kGlowScale = 3.8f;

}  // namespace

void BuildTools(Scene& scene, Controller& controller) {
  for (int phase = 0; phase < Controller::kPhases; ++phase) {
    const ToolDef& def = kTools[phase];
    GameObject& go = scene.CreateObject(def.name);
    go.transform().SetLocalPosition(kOffRight);
    const Vector2 pivot{def.tip.x / def.size.x, 1 - def.tip.y / def.size.y};
    AddSprite(go, def.picture, kTool, pivot);
    auto& body = go.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    const Vector2 size = def.size / 100;
    auto& grab = go.AddComponent<BoxCollider2D>(Vector2{size.x, std::max(size.y + 0.2f, kMinGrab)});
    grab.SetOffset({(def.size.x / 2 - def.tip.x) / 100, (def.tip.y - def.size.y / 2) / 100});
    grab.SetIsTrigger(true);

    // The glow sits behind the tool's middle; its child carries the size so
    // the pulse's scale stays its own.
    GameObject& glow = Child(scene, go, "Glow", {(def.size.x / 2 - def.tip.x) / 100, 0, 0});
    glow.AddComponent<Animator>().controller = "dentist_pulse";
    GameObject& glowArt = Child(scene, glow, "Light");
    glowArt.transform().SetLocalScale(kGlowScale * std::max(size.x, size.y) / 2.3f);
    AddSprite(glowArt, DentistArt("fx_glow.svg"), kGlow);

    auto& tool = go.AddComponent<ToolMovement>();
    tool.baseCollider = grab;
    tool.glow = Handle<GameObject>(glow);
    tool.rotation = def.rotation;
    tool.angleRot = def.angle;
    tool.soundTool = false;

    if (phase == Controller::TENSION) {
      tool.onlyInteract = true;
      auto& pump = go.AddComponent<Tension>();
      pump.col = grab;
      auto& squeeze = go.AddComponent<Animator>();
      squeeze.controller = "medical_pump";
      pump.anim = Handle<Animator>(squeeze);
      controller.tensionTool = Handle<Tension>(pump);
    } else {
      GameObject& tipObject = Child(scene, go, def.tipName);
      auto& tip = tipObject.AddComponent<BoxCollider2D>(kTip);
      tip.SetIsTrigger(true);
      tip.SetEnabled(false);
      tool.littleCollider = tip;
      if (phase == Controller::BRUSH)
        tool.particles =
            Handle<ParticleSystem>(Effect(scene, tipObject, "Foam", DentistArt("fx_bubble.svg"), kToolFx, false));
      if (phase == Controller::POLISH)
        tool.particles =
            Handle<ParticleSystem>(Effect(scene, tipObject, "Shine", DentistArt("fx_sparkle.svg"), kToolFx, false));
    }
    if (phase == Controller::ESPIGAS) go.AddComponent<Animator>().controller = "dentist_tweezers";
    controller.allTools.emplace_back(tool);
    go.SetActive(false);
  }
  auto place = [&scene](const char* name, Vector3 at) {
    GameObject& go = scene.CreateObject(name);
    go.transform().SetLocalPosition(at);
    return Handle<GameObject>(go);
  };
  controller.desireToolPos = place("ToolPlace", kToolPlace);
  controller.desiredToolPosZoom = place("ToolPlaceZoom", kToolPlaceZoom);
  controller.desiredToolSecondPosZoom = place("ToolPlaceLow", kToolPlaceLow);
}

std::vector<std::string> ToolAssets() {
  std::vector<std::string> out;
  for (const ToolDef& def : kTools) out.push_back(def.picture);
  out.push_back(DentistArt("tool_tweezers_closed.svg"));
  out.push_back(DentistArt("fx_glow.svg"));
  out.push_back(DentistArt("fx_bubble.svg"));
  return out;
}

}  // namespace Medical::SceneParts
