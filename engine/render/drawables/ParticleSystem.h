#pragma once
// Sprite particles: born at the object (on a point, in a circle, a cone or
// a box), moved by their speed and gravity, sized and tinted over their
// life, drawn as textured quads in one SDL_RenderGeometry batch.
//
// Every live, active and enabled system advances once per frame in the
// runtime's Animation stage (after LateUpdate), by Time::deltaTime (or the
// unscaled frame time). Particles are plain numbers in flat arrays sized by
// maxParticles; nothing is allocated per particle.
//
// simulationSpace says what particles move with: Local, the object (they
// follow it); World, nothing (they stay where they were born when the object
// moves); Custom, another object (a camera, say). Gravity pulls towards world
// -y at 9.81 units/s^2 times gravityModifier in every space.
//
// The sprite is rasterised once at kSpritePixels and shared by every
// particle; without a sprite particles are plain squares.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/render/drawables/ParticleSystemTypes.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/textures/TextureCache.h"

struct SDL_Vertex;

namespace engine {

class Collider2D;
struct PictureSource;

struct ParticleSettings {
  enum class Shape { Point, Circle, Cone, Box };
  enum class SimulationSpace { Local, World, Custom };

  // Main.
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;  // plays from the object's first frame (Start)
  bool useUnscaledTime = false;
  ParticleRange startLifetime{5};  // seconds
  ParticleRange startSpeed{5};     // world units per second
  ParticleRange startSize{1};      // world units across
  ParticleRange startRotation{0};  // degrees, counter-clockwise
  ParticleRange rotationSpeed{0};  // degrees per second
  ParticleColorRange startColor;
  float gravityModifier = 0;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  Handle<GameObject> customSimulationSpace;
  int maxParticles = 1000;

  // Emission while playing.
  bool emissionEnabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;

  // Where particles are born and which way they go, in the object's local
  // x-y plane. Point and Circle send them outwards in every direction; Cone
  // and Box along local +y (a cone fans out by up to `angle` degrees either
  // side, more the further from its middle a particle starts).
  Shape shape = Shape::Cone;
  float radius = 1;       // circle radius, cone base half-width
  float angle = 25;       // cone half-angle in degrees
  Vector2 boxSize{1, 1};  // box width and height
  bool randomDirection = false;

  // Over each particle's life.
  ParticleCurve sizeOverLifetime;
  ParticleGradient colorOverLifetime;

  // Particles whose centre comes inside one of these colliders die there and
  // then (a broom sweeping dust), triggers or not; checked once a frame after
  // the particles move, against where the colliders' transforms are.
  std::vector<Handle<Collider2D>> killColliders;

  // Drawing.
  Sprite sprite;
  bool additive = false;
};

class ParticleSystem : public Renderer, public ParticleSettings {
 public:
  static constexpr float kGravity = -9.81f;
  static constexpr int kSpritePixels = 64;

  ParticleSystem();
  // Copies the settings; a copy starts without particles.
  ParticleSystem(const ParticleSystem& other);
  ~ParticleSystem() override;

  // Starts emitting from the start of a cycle (nothing if already playing).
  void Play();
  // Stops emitting; live particles play out unless `clear`.
  void Stop(bool clear = false);
  void Clear();
  // Births `count` particles at once, playing or not (up to maxParticles).
  void Emit(int count);
  // Advances emission and particles by `seconds`.
  void Simulate(float seconds);
  // Removes the particles whose centre is inside the collider (an active and
  // enabled one) now; returns how many went.
  int KillInside(const Collider2D& collider);
  // After the kill colliders removed particles in a frame: how many.
  Event<int> onParticlesKilled;

  // Emitting, or (not looping) past the cycle with particles still alive.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(count_); }
  // Seconds into the current emission cycle.
  float time() const { return time_; }

  struct Particle {
    Vector2 position;  // world
    Vector2 velocity;  // world units per second
    float age = 0, lifetime = 0;
    float size = 0;      // current, world units
    float rotation = 0;  // degrees, in the simulation space
    Color color;         // current
  };
  // The live particles as they are now (tests and tools).
  std::vector<Particle> GetParticles() const;

  void Start() override;
  void OnCloned(const CloneMap& map) override;
  void Draw(RenderContext& context) override;

  // The Animation stage: advances every live, active and enabled system.
  static void StepAll();

 private:
  // Simulation space to world.
  Affine2D SpaceToWorld() const;
  void Spawn(int count);
  void Kill(size_t i);
  void Reserve(size_t capacity);

  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::vector<int> burstsFired_;

  // Particle state, one entry per live particle in [0, count_).
  size_t count_ = 0;
  std::vector<float> px_, py_, vx_, vy_, age_, life_, size_, rot_, spin_;
  std::vector<Color> color_;

  // Drawing buffers, kept between frames.
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  const PictureSource* source_ = nullptr;
  uint64_t sourceGeneration_ = 0;
  std::string sourceName_;
  PictureTexture texture_;
  uint64_t textureGeneration_ = 0;
  uint64_t pictureVersion_ = 0;
};

}  // namespace engine
