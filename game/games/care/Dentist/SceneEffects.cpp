// The dentist's effects: what each tool throws off as it works, and what
// marks a spot, hole or tooth as done.
#include "engine/render/drawables/ParticleSystem.h"
#include "game/games/care/Dentist/SceneParts.h"

using namespace engine;

namespace Dentist::SceneParts {
namespace {

// A system that waits to be played, drawing its particles in the world where
// they were born (a moving tool leaves them behind).
ParticleSystem& Base(Scene& scene, GameObject& at, const char* name, const char* picture, int order) {
  // Each call makes a new child object, so an effect can be turned or moved without disturbing the
  // tool, tooth or hole it hangs on.
  GameObject& go = Child(scene, at, name);
  auto& p = go.AddComponent<ParticleSystem>();
  // The builders below only configure and return the system; whoever keeps the reference has to
  // play it.
  p.playOnAwake = false;
  p.simulationSpace = ParticleSystem::SimulationSpace::World;
  p.sprite = Sprite(Art(picture));
  p.sortingOrder = order;
  // A steady effect stays far below this cap: the densest, the water at 40 a second living at most
  // 0.4 s, has about 16 particles alive. The two burst effects lower it for themselves.
  p.maxParticles = 120;
  return p;
}

// One burst, then done.
void Burst(ParticleSystem& p, int count) {
  // This writes only the emission timing, so it can be called anywhere after Base; speed, size and
  // shape stay with the effect.
  p.looping = false;
  p.duration = 1;
  // With no steady rate, the burst below is the only source of particles.
  p.rateOverTime = 0;
  p.bursts = {{0, count, 1, 0.01f}};
}

}  // namespace

namespace Effects {

// Emits steadily while it plays: 18 a second living about half a second keeps some nine crumbs in
// the air.
ParticleSystem& TartarCrumbs(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Crumbs", "fx_crumb.svg", kToolFx);
  p.rateOverTime = 18;
  p.startLifetime = {0.4f, 0.6f};
  p.startSpeed = {1, 2.4f};
  p.startSize = {0.12f, 0.22f};
  p.startRotation = {0, 360};
  // The positive pull makes the crumbs drop as they scatter.
  p.gravityModifier = 0.25f;
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.15f;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

ParticleSystem& BrushFoam(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Foam", "fx_bubble.svg", kToolFx);
  p.rateOverTime = 14;
  p.startLifetime = {0.6f, 1};
  p.startSpeed = {0.3f, 1};
  p.startSize = {0.14f, 0.3f};
  // The negative pull lets the bubbles drift upwards, unlike the falling crumbs.
  p.gravityModifier = -0.04f;
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.25f;
  // A bubble swells as it fades: one born at 0.3 is drawn from 0.18 up to 0.36.
  p.sizeOverLifetime = ParticleCurve::Linear(0.6f, 1.2f);
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

// A one-shot: each play throws eight stars. It is drawn at kToothFx, over the small teeth and the
// tray but under the enlarged view.
ParticleSystem& ToothSparkle(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Sparkle", "fx_sparkle.svg", kToothFx);
  Burst(p, 8);
  p.startLifetime = {0.5f, 0.8f};
  p.startSpeed = {1.2f, 2.6f};
  p.startSize = {0.22f, 0.36f};
  p.rotationSpeed = {-90, 90};
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.2f;
  // The stars go out by shrinking, as no fade is set here: one of 0.36 ends near 0.11.
  p.sizeOverLifetime = ParticleCurve::Linear(1, 0.3f);
  // Replaces the 120 from Base with room for two bursts of eight, so a replay can overlap the one
  // before.
  p.maxParticles = 16;
  return p;
}

ParticleSystem& DrillDust(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Dust", "fx_dust.svg", kToolFx);
  p.rateOverTime = 22;
  p.startLifetime = {0.4f, 0.6f};
  p.startSpeed = {0.8f, 2};
  p.startSize = {0.16f, 0.32f};
  p.startRotation = {0, 360};
  p.gravityModifier = 0.1f;
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.12f;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

// A one-shot of twelve puffs that shares its picture with the drill's dust; the start colour gives
// it its own brown tints. It is drawn at kBigFx, above the spots and germs.
ParticleSystem& CariesPuff(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Puff", "fx_dust.svg", kBigFx);
  Burst(p, 12);
  p.startLifetime = {0.5f, 0.8f};
  p.startSpeed = {1, 2.5f};
  p.startSize = {0.25f, 0.45f};
  p.startColor = ParticleColorRange(Color::Rgb(0xC9824E), Color::Rgb(0xF3C596));
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.3f;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  // Room for two bursts of twelve.
  p.maxParticles = 24;
  return p;
}

ParticleSystem& WaterSpray(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Spray", "fx_drop.svg", kToolFx);
  // A cone sends along its local +y; turned a quarter, the nozzle's left.
  p.transform().SetLocalRotation(90);
  p.rateOverTime = 40;
  p.startLifetime = {0.25f, 0.4f};
  // Speed times lifetime gives the reach before gravity bends it: from 4 x 0.25 = 1 unit to 6 x
  // 0.4 = 2.4 units. Change either range and the visible jet no longer suits the gun's touch area
  // in SceneTools.cpp.
  p.startSpeed = {4, 6};
  p.startSize = {0.14f, 0.24f};
  // The drop picture is turned by the same quarter as the emitter, to lie along the jet.
  p.startRotation = 90;
  p.gravityModifier = 0.4f;
  p.shape = ParticleSettings::Shape::Cone;
  p.radius = 0.05f;
  p.angle = 12;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

ParticleSystem& PasteSquirt(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Squirt", "fx_paste.svg", kToolFx);
  p.rateOverTime = 10;
  p.startLifetime = {0.25f, 0.4f};
  p.startSpeed = {0.4f, 1};
  p.startSize = {0.1f, 0.18f};
  p.gravityModifier = 0.3f;
  p.shape = ParticleSettings::Shape::Circle;
  p.radius = 0.08f;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

ParticleSystem& LaserSparks(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Sparks", "fx_glow.svg", kBigFx);
  p.rateOverTime = 24;
  p.startLifetime = {0.4f, 0.7f};
  p.startSpeed = {0.2f, 0.8f};
  p.startSize = {0.3f, 0.6f};
  p.shape = ParticleSettings::Shape::Box;
  // Sparks are born all over a box a little smaller than the hole's 2.0 x 1.3 touch area, so the
  // glow fills the cavity and not one point.
  p.boxSize = {1.6f, 0.9f};
  // Additive drawing brightens what lies beneath, and overlapping sparks add up.
  p.additive = true;
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

ParticleSystem& PolishShine(Scene& scene, GameObject& at) {
  ParticleSystem& p = Base(scene, at, "Shine", "fx_sparkle.svg", kBigFx);
  p.rateOverTime = 10;
  p.startLifetime = {0.5f, 0.9f};
  p.startSpeed = {0.2f, 0.6f};
  p.startSize = {0.25f, 0.45f};
  p.rotationSpeed = {-60, 60};
  p.shape = ParticleSettings::Shape::Box;
  // The box stays inside the enlarged tooth's 3.9 x 4.9 touch area, so the stars appear on the
  // tooth itself.
  p.boxSize = {3.2f, 3.6f};
  p.sizeOverLifetime = ParticleCurve::Linear(0.4f, 1);
  p.colorOverLifetime = ParticleGradient::FadeOut();
  return p;
}

}  // namespace Effects

// Seven pictures serve nine effects, since the dust and the sparkle are each used twice. The names
// repeat those given to Base, so a new picture has to be added in both places.
std::vector<std::string> EffectAssets() {
  std::vector<std::string> out;
  for (const char* a :
       {"fx_crumb.svg", "fx_bubble.svg", "fx_sparkle.svg", "fx_dust.svg", "fx_drop.svg", "fx_paste.svg", "fx_glow.svg"})
    out.push_back(Art(a));
  return out;
}

}  // namespace Dentist::SceneParts
