/*
 * Simulates and draws particles kept in parallel arrays, of which the first count_ elements are
 * alive. Constructors enter each system in a shared list, and one hook per runtime steps that list
 * through StepAll and Simulate. A step ages and moves the living, then emits, then applies the
 * kill colliders, and reports the kills last. Positions and velocities are held in the simulation
 * space; SpaceToWorld carries them out for drawing, hit tests and GetParticles.
 */
#include "engine/render/drawables/ParticleSystem.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Pictures.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/GeometryBatch.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

std::vector<ParticleSystem*>& Systems() {
  static std::vector<ParticleSystem*> systems;
  return systems;
}

// Marks a runtime whose Animation stage steps every system.
struct Hooked {};

// One Animation-stage hook per runtime steps every system.
void EnsureHook() {
  // With no current runtime nothing is hooked, so Start calls this again for systems constructed
  // too early. The marker service keeps a second hook from stepping everything twice per frame.
  Runtime* rt = Runtime::TryCurrent();
  if (!rt || rt->FindService<Hooked>()) return;
  rt->Service<Hooked>();
  rt->AddHook(FrameStage::Animation, [] { ParticleSystem::StepAll(); });
}

Vector2 Direction(float degrees) {
  float r = degrees * kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

}  // namespace

ParticleSystem::ParticleSystem() {
  Systems().push_back(this);
  EnsureHook();
}

// Only the renderer base and the settings are copied. The copy starts without particles and must
// register itself, since the list holds addresses.
ParticleSystem::ParticleSystem(const ParticleSystem& other) : Renderer(other), ParticleSettings(other) {
  Systems().push_back(this);
  EnsureHook();
}

ParticleSystem::~ParticleSystem() { std::erase(Systems(), this); }

// At Start rather than Awake, so that settings made right after
// AddComponent count.
void ParticleSystem::Start() {
  EnsureHook();
  if (playOnAwake) Play();
}

// Points the handles at the clone's own counterparts where the map has them.
void ParticleSystem::OnCloned(const CloneMap& map) {
  map.Remap(customSimulationSpace);
  for (Handle<Collider2D>& c : killColliders) map.Remap(c);
}

void ParticleSystem::StepAll() {
  for (ParticleSystem* ps : Systems()) {
    // Systems outside a live, enabled object are skipped, so their particles freeze rather than
    // age.
    if (!ps->attached() || ps->gameObject().pendingDestroy() || !ps->isActiveAndEnabled()) continue;
    ps->Simulate(ps->useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
  }
}

// Does nothing while emission is running. Otherwise the cycle starts again from zero, and
// particles still alive are kept.
void ParticleSystem::Play() {
  if (emitting_) return;
  playing_ = emitting_ = true;
  time_ = 0;
  emitDebt_ = 0;
  burstsFired_.assign(bursts.size(), 0);
}

// Without `clear`, living particles go on moving until they expire, because Simulate runs whether
// or not the system is emitting.
void ParticleSystem::Stop(bool clear) {
  playing_ = emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() { count_ = 0; }

void ParticleSystem::Emit(int count) { Spawn(count); }

// World space, or a custom space whose object is gone, uses the default transform, so coordinates
// are then taken as world coordinates.
Affine2D ParticleSystem::SpaceToWorld() const {
  switch (simulationSpace) {
    case SimulationSpace::World: return {};
    case SimulationSpace::Custom:
      if (GameObject* space = customSimulationSpace.get()) return space->transform().localToWorldMatrix();
      return {};
    case SimulationSpace::Local: break;
  }
  return attached() ? transform().localToWorldMatrix() : Affine2D{};
}

void ParticleSystem::Reserve(size_t capacity) {
  if (capacity <= px_.size()) return;
  capacity = std::max(capacity, px_.size() * 2);
  // The arrays are resized, not just reserved, because Spawn writes by index. Growing from 100
  // slots to hold 110 makes 200, which keeps repeated small spawns cheap.
  for (auto* v : {&px_, &py_, &vx_, &vy_, &age_, &life_, &size_, &rot_, &spin_}) v->resize(capacity);
  color_.resize(capacity);
}

void ParticleSystem::Spawn(int count) {
  // Births beyond maxParticles are dropped, not postponed: with 90 alive and a limit of 100, a
  // request for 20 makes 10.
  int room = std::max(maxParticles, 0) - static_cast<int>(count_);
  count = std::min(count, room);
  if (count <= 0) return;
  Reserve(count_ + static_cast<size_t>(count));
  // Births are placed in the object's space, then carried into the
  // simulation space (nothing to carry for Local).
  Affine2D toSpace;
  if (simulationSpace != SimulationSpace::Local && attached())
    toSpace = SpaceToWorld().Inverse() * transform().localToWorldMatrix();
  for (int k = 0; k < count; ++k) {
    size_t i = count_++;
    // The lower bound keeps age / life from dividing by zero.
    life_[i] = std::max(startLifetime.Draw(), 1e-4f);
    float speed = startSpeed.Draw();
    size_[i] = startSize.Draw();
    rot_[i] = startRotation.Draw();
    spin_[i] = rotationSpeed.Draw();
    color_[i] = startColor.Draw();
    age_[i] = 0;

    Vector2 position, direction{0, 1};
    switch (shape) {
      case Shape::Point: direction = Direction(Random::Range(0.0f, 360.0f)); break;
      case Shape::Circle: {
        direction = Direction(Random::Range(0.0f, 360.0f));
        // The square root spreads births evenly over the area: a quarter of the draws fall within
        // half the radius, which is a quarter of the disc.
        position = direction * (radius * std::sqrt(Random::Value()));
        break;
      }
      case Shape::Cone: {
        float s = Random::Range(-1.0f, 1.0f);
        position = {s * radius, 0};
        // Particles from the right of the base lean right, as a cone opens.
        float lean = radius > 0 ? s * angle : Random::Range(-angle, angle);
        direction = {std::sin(lean * kDeg2Rad), std::cos(lean * kDeg2Rad)};
        break;
      }
      case Shape::Box:
        position = {Random::Range(-boxSize.x / 2, boxSize.x / 2), Random::Range(-boxSize.y / 2, boxSize.y / 2)};
        break;
    }
    if (randomDirection) direction = Direction(Random::Range(0.0f, 360.0f));
    position = toSpace.Apply(position);
    // Normalising after the transform drops the object's scale, so `speed` counts in units of the
    // simulation space.
    direction = toSpace.ApplyVector(direction).Normalized();
    px_[i] = position.x;
    py_[i] = position.y;
    vx_[i] = direction.x * speed;
    vy_[i] = direction.y * speed;
  }
}

// Fills the gap with the last living particle, which is quick but changes the order. Index i then
// holds a particle not yet visited, so loops that kill must not advance past it.
void ParticleSystem::Kill(size_t i) {
  size_t last = --count_;
  if (i == last) return;
  px_[i] = px_[last];
  py_[i] = py_[last];
  vx_[i] = vx_[last];
  vy_[i] = vy_[last];
  age_[i] = age_[last];
  life_[i] = life_[last];
  size_[i] = size_[last];
  rot_[i] = rot_[last];
  spin_[i] = spin_[last];
  color_[i] = color_[last];
}

void ParticleSystem::Simulate(float dt) {
  // A stopped clock gives zero, and then nothing is emitted or killed either.
  if (!(dt > 0)) return;
  // Gravity points down the world, whatever the space.
  Vector2 gravity{0, kGravity * gravityModifier};
  if (simulationSpace != SimulationSpace::World && gravityModifier != 0)
    gravity = SpaceToWorld().Inverse().ApplyVector(gravity);
  // Live particles first, then births, so newborns are drawn where they start.
  for (size_t i = 0; i < count_;) {
    age_[i] += dt;
    if (age_[i] >= life_[i]) {
      Kill(i);
      continue;
    }
    vx_[i] += gravity.x * dt;
    vy_[i] += gravity.y * dt;
    px_[i] += vx_[i] * dt;
    py_[i] += vy_[i] * dt;
    rot_[i] += spin_[i] * dt;
    ++i;
  }
  if (emitting_) {
    float cycle = std::max(duration, 1e-3f);
    time_ += dt;
    if (emissionEnabled) {
      // The fraction of a particle left over is carried to later steps. At 10 per second and steps
      // of 0.016 s the debt grows by 0.16, so the seventh step reaches 1.12, spawns one and keeps
      // 0.12.
      emitDebt_ += std::max(rateOverTime, 0.0f) * dt;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      Spawn(n);
    }
    auto fireBursts = [&] {
      if (!emissionEnabled) return;
      burstsFired_.resize(bursts.size(), 0);
      for (size_t b = 0; b < bursts.size(); ++b) {
        const ParticleBurst& burst = bursts[b];
        // A long step catches up on all the repeats it passed. A burst at 0.5 with interval 0.25
        // and 3 cycles is due at 0.5, 0.75 and 1.0.
        while (burstsFired_[b] < std::max(burst.cycles, 1) &&
               time_ >= burst.time + static_cast<float>(burstsFired_[b]) * std::max(burst.interval, 0.0f)) {
          Spawn(burst.count);
          ++burstsFired_[b];
        }
      }
    };
    // Runs before the time wraps, so bursts due near the end of the cycle are not lost; the second
    // call fires those due at the start of the new one.
    fireBursts();
    if (time_ >= cycle) {
      if (looping) {
        // The overshoot is kept: 5.1 in a cycle of 5 continues at 0.1.
        time_ = std::fmod(time_, cycle);
        burstsFired_.assign(bursts.size(), 0);
        fireBursts();
      } else {
        emitting_ = false;
      }
    }
  }
  int killed = 0;
  for (const Handle<Collider2D>& c : killColliders)
    if (const Collider2D* collider = c.get()) killed += KillInside(*collider);
  // Playing lasts until emission has ended and the last particle is gone.
  if (!emitting_ && count_ == 0) playing_ = false;
  // The callback comes after the step's own changes to the particles. A particle inside two
  // colliders counts once, as the first removes it.
  if (killed > 0) {
    Runtime* rt = Runtime::TryCurrent();
    if (rt && attached())
      rt->Invoke(*this, "onParticlesKilled", [this, killed] { onParticlesKilled(killed); });
    else
      onParticlesKilled(killed);
  }
}

int ParticleSystem::KillInside(const Collider2D& collider) {
  if (count_ == 0 || !collider.isActiveAndEnabled()) return 0;
  const Affine2D toWorld = SpaceToWorld();
  int killed = 0;
  for (size_t i = 0; i < count_;) {
    if (collider.HitTest(toWorld.Apply({px_[i], py_[i]}))) {
      Kill(i);
      ++killed;
      continue;
    }
    ++i;
  }
  return killed;
}

std::vector<ParticleSystem::Particle> ParticleSystem::GetParticles() const {
  std::vector<Particle> out;
  out.reserve(count_);
  const Affine2D toWorld = SpaceToWorld();
  for (size_t i = 0; i < count_; ++i) {
    float t = age_[i] / life_[i];
    // Size and colour include their change over the lifetime. Only position and velocity are
    // converted to world space; size and rotation are given as simulated.
    out.push_back({toWorld.Apply({px_[i], py_[i]}), toWorld.ApplyVector({vx_[i], vy_[i]}), age_[i], life_[i],
                   size_[i] * sizeOverLifetime.Evaluate(t), rot_[i], color_[i] * colorOverLifetime.Evaluate(t)});
  }
  return out;
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (count_ == 0) return;
  // The picture, rasterised once at the particle size and kept.
  SDL_Texture* texture = nullptr;
  Rect uv{0, 0, 1, 1};
  if (!sprite.empty()) {
    // The source is looked up again when the sprite's picture or the Pictures generation changes.
    // Clearing texture_ forces a new fetch even if the new source has the same version number.
    if (!source_ || sourceGeneration_ != Pictures::generation() || sourceName_ != sprite.picture) {
      source_ = &Pictures::Get(sprite.picture);
      sourceGeneration_ = Pictures::generation();
      sourceName_ = sprite.picture;
      texture_ = {};
    }
    if (!texture_.texture || textureGeneration_ != ctx.textures->generation() || pictureVersion_ != source_->version) {
      float aspect = source_->size.x / std::max(source_->size.y, 1e-3f);
      texture_ = ctx.textures->Get(*source_, {kSpritePixels * aspect, static_cast<float>(kSpritePixels)});
      textureGeneration_ = ctx.textures->generation();
      pictureVersion_ = source_->version;
    }
    if (!texture_.texture) return;
    // Since the texture is held across frames without calling Get, this is what keeps the cache
    // from releasing it as unused.
    ctx.textures->MarkUsed(texture_);
    texture = texture_.texture;
    if (!texture_.standIn && sprite.rect && source_->size.x > 0 && source_->size.y > 0)
      uv = {sprite.rect->x / source_->size.x, sprite.rect->y / source_->size.y, sprite.rect->width / source_->size.x,
            sprite.rect->height / source_->size.y};
  }

  const Affine2D m = ctx.worldToScreen * SpaceToWorld();
  const float scale = std::sqrt(std::fabs(m.Determinant()));
  // Sized for the worst case; skipped particles leave the tail unused, and only quads * 4 vertices
  // are passed on.
  vertices_.resize(count_ * 4);
  size_t quads = 0;
  for (size_t i = 0; i < count_; ++i) {
    float t = age_[i] / life_[i];
    float half = 0.5f * size_[i] * sizeOverLifetime.Evaluate(t);
    if (!(half > 0)) continue;
    Vector2 c = m.Apply({px_[i], py_[i]});
    // Off screen by more than its half diagonal: skipped.
    float reach = half * scale * 1.4143f;
    if (c.x + reach < 0 || c.y + reach < 0 || c.x - reach > ctx.outputSize.x || c.y - reach > ctx.outputSize.y)
      continue;
    float cs = 1, sn = 0;
    if (rot_[i] != 0) {
      cs = std::cos(rot_[i] * kDeg2Rad);
      sn = std::sin(rot_[i] * kDeg2Rad);
    }
    // a and b are the rotated half edges on screen, so the four corners are the centre plus or
    // minus each.
    Vector2 a = m.ApplyVector({cs * half, sn * half});
    Vector2 b = m.ApplyVector({-sn * half, cs * half});
    SDL_Color col = ToSdl(color_[i] * colorOverLifetime.Evaluate(t));
    SDL_Vertex* v = &vertices_[quads * 4];
    // Picture rows run top-down while the simulation's y runs up.
    v[0] = MakeVertex(c - a - b, col, uv.x, uv.yMax());
    v[1] = MakeVertex(c + a - b, col, uv.xMax(), uv.yMax());
    v[2] = MakeVertex(c + a + b, col, uv.xMax(), uv.y);
    v[3] = MakeVertex(c - a + b, col, uv.x, uv.y);
    ++quads;
  }
  if (quads == 0) return;
  // The index pattern depends only on the quad's number, so the list is kept between frames and
  // only grows. Quad 2 begins at vertex 8.
  while (indices_.size() < quads * 6) {
    int base = static_cast<int>(indices_.size() / 6) * 4;
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  SDL_BlendMode previous = SDL_BLENDMODE_BLEND;
  if (additive) {
    // Flushing before and after confines the additive mode to these particles. The texture comes
    // from the shared cache, so its own mode has to be put back for its other users.
    ctx.batch->Flush();
    if (texture) {
      SDL_GetTextureBlendMode(texture, &previous);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    } else {
      previous = ctx.batch->blend();
      ctx.batch->SetBlend(SDL_BLENDMODE_ADD);
    }
  }
  ctx.batch->Add(texture, vertices_.data(), static_cast<int>(quads * 4), indices_.data(), static_cast<int>(quads * 6));
  if (additive) {
    ctx.batch->Flush();
    if (texture)
      SDL_SetTextureBlendMode(texture, previous);
    else
      ctx.batch->SetBlend(previous);
  }
}

}  // namespace engine
