// The nine tools, one per phase in phase order. Each lies with its working
// tip at its pivot; it is grabbed anywhere on its body and works with its tip.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/drawables/SpriteMask.h"
#include "game/games/care/Dentist/Controller.h"
#include "game/games/care/Dentist/SceneParts.h"
#include "game/games/care/Dentist/ToolsMovement.h"

using namespace engine;

namespace Dentist::SceneParts {
namespace {

struct ToolDef {
  const char* name;     // the object's name, for scripts
  const char* picture;  // in art/games/dentist
  Vector2 size;         // the picture's pixels
  Vector2 tip;          // the working tip in the picture's pixels (y down)
  const char* sound;    // its working sound
};

// In phase order.
const ToolDef kTools[Controller::kPhases] = {
    {"Tweezers", "tool_tweezers.svg", {220, 72}, {12, 36}, "dentist_tweezers"},
    {"Scraper", "tool_scraper.svg", {222, 76}, {16, 46}, "dentist_scraper"},
    {"Toothbrush", "tool_brush.svg", {222, 80}, {40, 56}, "dentist_brush"},
    {"Scanner", "tool_scanner.svg", {222, 124}, {62, 62}, "dentist_scanner"},
    {"Drill", "tool_drill.svg", {222, 84}, {14, 66}, "dentist_drill"},
    {"WaterGun", "tool_water.svg", {222, 130}, {10, 44}, "dentist_water"},
    {"PasteGun", "tool_paste.svg", {222, 90}, {10, 46}, "dentist_paste"},
    {"Laser", "tool_laser.svg", {222, 76}, {20, 38}, "dentist_laser"},
    {"Polisher", "tool_polisher.svg", {222, 86}, {30, 52}, "dentist_polish"},
};

// The tools of the mouth slide in from the right (the scanner from below);
// those of the enlarged teeth stand ready where they rest.
const Vector3 kOffRight{10.5f, kToolRest.y, 0};
const Vector3 kBelow{kToolRest.x, kToolRest.y - 7, 0};
constexpr float kMinGrab = 1.1f;  // a grab area is at least this tall, in world units
const Vector2 kTip{0.5f, 0.5f};
// The water reaches a little way out of the gun.
const Vector2 kSprayReach{1.2f, 0.7f};

}  // namespace

void BuildTools(Scene& scene, Controller& controller) {
  for (int phase = 0; phase < Controller::kPhases; ++phase) {
    const ToolDef& def = kTools[phase];
    GameObject& go = scene.CreateObject(def.name);
    go.transform().SetLocalPosition(phase == Controller::RADIOGRAPHY ? kBelow
                                    : phase < Controller::TALADRO    ? kOffRight
                                                                     : kToolRest);
    const Vector2 pivot{def.tip.x / def.size.x, 1 - def.tip.y / def.size.y};
    AddSprite(go, Art(def.picture), kTool, pivot);
    auto& body = go.AddComponent<Rigidbody2D>();
    body.SetBodyType(RigidbodyType2D::Kinematic);
    const Vector2 size = def.size / 100;
    auto& grab = go.AddComponent<BoxCollider2D>(Vector2{size.x, std::max(size.y + 0.2f, kMinGrab)});
    grab.SetOffset({(def.size.x / 2 - def.tip.x) / 100, (def.tip.y - def.size.y / 2) / 100});
    grab.SetIsTrigger(true);

    GameObject& tipObject = Child(scene, go, "Tip");
    tipObject.tag = std::string(ToolsMovement::kTipTag);
    const bool gun = phase == Controller::PISTOLA;
    auto& tip = tipObject.AddComponent<BoxCollider2D>(gun ? kSprayReach : kTip);
    if (gun) tip.SetOffset({-kSprayReach.x / 2 + 0.1f, 0});
    tip.SetIsTrigger(true);
    tip.SetEnabled(false);

    auto& tool = go.AddComponent<ToolsMovement>();
    tool.bigCol = grab;
    tool.littleCol = tip;
    tool.moveToInitialPos = phase == Controller::RADIOGRAPHY;
    tool.home = go.transform().localPosition();

    ParticleSystem* effect = nullptr;
    switch (phase) {
      case Controller::SARRO: effect = &Effects::TartarCrumbs(scene, tipObject); break;
      case Controller::BRUSH: effect = &Effects::BrushFoam(scene, tipObject); break;
      case Controller::TALADRO:
        effect = &Effects::DrillDust(scene, tipObject);
        tool.particles = Handle<ParticleSystem>(effect);
        break;
      case Controller::PISTOLA: tool.particles = Handle<ParticleSystem>(Effects::WaterSpray(scene, tipObject)); break;
      case Controller::PASTE: tool.particles = Handle<ParticleSystem>(Effects::PasteSquirt(scene, tipObject)); break;
      default: break;
    }
    controller.toolsParticles.emplace_back(effect);

    if (phase == Controller::RESTOS) {
      auto& anim = go.AddComponent<Animator>();
      anim.controller = "dentist_tweezers";
      controller.pinzasAnim = Handle<Animator>(anim);
    }
    if (phase == Controller::RADIOGRAPHY) {
      // The scanner's lens shows the caries under it before the x-ray.
      auto& lens = tipObject.AddComponent<SpriteMask>();
      lens.sprite = Sprite(Art("scanner_lens_mask.svg"));
      lens.isCustomRangeActive = true;
      lens.backSortingOrder = kTartar;
      lens.frontSortingOrder = kCaries;
    }
    if (phase == Controller::PASTE) controller.pointerPasteGun = Handle<GameObject>(tipObject);

    controller.toolAudios.push_back(AudioClip::Load(std::string("sound/") + def.sound));
    controller.Tools.emplace_back(tool);
    go.SetActive(false);
  }
  GameObject& rest = scene.CreateObject("ToolPlace");
  rest.transform().SetLocalPosition(kToolRest);
  controller.toolDestination = Handle<GameObject>(rest);
}

std::vector<std::string> ToolAssets() {
  std::vector<std::string> out;
  for (const ToolDef& def : kTools) out.push_back(Art(def.picture));
  out.push_back(Art("tool_tweezers_closed.svg"));
  out.push_back(Art("scanner_lens_mask.svg"));
  return out;
}

}  // namespace Dentist::SceneParts
