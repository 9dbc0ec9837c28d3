/*
 * Plays the reward effects: star bursts from one long-lived particle system, and coin showers run
 * by a routine that makes a coin at a time. Awake claims the shared instance, and Start must have
 * made the particle system before a burst can show. The StarsExplosion variants turn their place
 * into a world point and end in the same overload, while ScorePoints emits its stars itself,
 * without sound, and then starts the coins.
 */
#include "game/progress/Wallet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/progress/CoinAnimation.h"
#include "game/progress/Main.h"
#include "game/services/ManagerSound.h"
#include "game/services/Utils.h"

namespace {
struct CurrentWallet {
  engine::Handle<Wallet> wallet;
};
}  // namespace

engine::Handle<Wallet>& Wallet::instance() { return engine::Runtime::Current().Service<CurrentWallet>().wallet; }

void Wallet::Awake() {
  // An empty handle falls through and is claimed below, so a new wallet can take over once the old
  // one is gone.
  if (instance() && instance().get() != this) {
    engine::Destroy(&gameObject());
    return;
  }
  instance() = this;
}

void Wallet::OnEnable() {
  // A duplicate that Awake has marked for destruction must not listen for scene loads.
  if (instance().get() != this) return;
  // Removing first keeps a single subscription however often the object is enabled.
  engine::SceneManager::sceneLoaded().RemoveOwner(this);
  engine::SceneManager::sceneLoaded().Add(
      this, [this](engine::Scene& scene, engine::LoadSceneMode mode) { OnSceneLoaded(scene, mode); });
}

void Wallet::OnDisable() { engine::SceneManager::sceneLoaded().RemoveOwner(this); }

void Wallet::Start() {
  if (instance().get() != this) return;
  if (engine::GameObject* model = particlesModel.get()) {
    engine::GameObject& copy = engine::Instantiate(*model, &transform());
    // The model is kept inactive, so the copy has to be switched on.
    copy.SetActive(true);
    starsPS = copy.GetComponent<engine::ParticleSystem>();
  }
  if (!starsPS) engine::Log::Info("Was null!");
  if (!cam) cam = engine::Camera::main();
  FollowCamera();
}

void Wallet::OnSceneLoaded(engine::Scene&, engine::LoadSceneMode) {
  cam = engine::Camera::main();
  FollowCamera();
}

// Stars move with the camera, so a burst stays where it was shown.
void Wallet::FollowCamera() {
  engine::ParticleSystem* stars = starsPS.get();
  if (!stars) return;
  if (engine::Camera* c = cam.get()) {
    stars->simulationSpace = engine::ParticleSystem::SimulationSpace::Custom;
    stars->customSimulationSpace = &c->gameObject();
  } else {
    // With no camera the stars stay in world space, and the handle to the former camera object is
    // dropped.
    stars->simulationSpace = engine::ParticleSystem::SimulationSpace::World;
    stars->customSimulationSpace.Reset();
  }
}

engine::Vector3 Wallet::CameraPosition() const {
  const engine::Camera* c = cam.get();
  if (!c) c = engine::Camera::main();
  return c ? c->transform().position() : engine::Vector3{};
}

void Wallet::StarsExplosion(int n) { StarsExplosion(n, CameraPosition(), true); }

void Wallet::StarsExplosion(int n, engine::Vector3 position, bool sound) {
  engine::ParticleSystem* stars = starsPS.get();
  if (!stars) return;
  // Only x and y are taken: a camera's own z would put the stars off the z 0 plane.
  stars->transform().SetPosition({position.x, position.y, 0});
  stars->Emit(n);
  if (sound)
    if (Main* main = Main::Instance()) ManagerSound::PlayEffect(main->goodAnswer);
}

void Wallet::StarsExplosionUI(int n, const engine::RectTransform& rect) {
  const engine::Camera* c = cam.get();
  if (!c) c = engine::Camera::main();
  if (!c) return;
  // The local point (0, 0) is the rectangle's pivot; it goes to canvas design pixels and from
  // there to the world.
  engine::Vector2 design = rect.localToCanvas().Apply({0, 0});
  StarsExplosion(n, c->DesignToWorldPoint(design), true);
}

void Wallet::StarsExplosionUI(int n, engine::Vector2 screenPosition) {
  const engine::Camera* c = cam.get();
  if (!c) c = engine::Camera::main();
  if (!c) return;
  StarsExplosion(n, c->ScreenToWorldPoint(screenPosition), true);
}

void Wallet::ScorePoints(int score, float speed) { ScorePoints(CameraPosition(), score, speed); }

void Wallet::ScorePoints(engine::Vector3 position, int score, float speed) {
  // With 20 to 100 stars, 3 to 15 coins and a maxScore of 1000, a score of 500 gives f = 0.5, so
  // 60 stars and 9 coins. Fractions of a star or coin are cut off.
  float f = static_cast<float>(score) / static_cast<float>(maxScore);
  // A maxScore of 0 gives 0/0 for a score of 0: take the minimum then.
  f = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
  nStars = static_cast<int>(static_cast<float>(minStars) + static_cast<float>(maxStars - minStars) * f);
  if (engine::ParticleSystem* stars = starsPS.get()) {
    stars->transform().SetPosition({position.x, position.y, 0});
    stars->Emit(nStars);
  }
  start = {position.x, position.y, 0};
  nCoins = static_cast<int>(static_cast<float>(minCoins) + static_cast<float>(maxCoins - minCoins) * f);
  // A missing interface point falls back to the start, so the shower still runs without it.
  mid = midPoint ? Lumora::Utils::UI2world(*midPoint) : start;
  end = scoreObject ? Lumora::Utils::UI2world(*scoreObject) : start;
  // The routine takes the points by value, so a second shower that overwrites these fields does
  // not bend the first one's path.
  StartRoutine(Coins(start, mid, end, nCoins, speed));
}

engine::Routine Wallet::Coins(engine::Vector3 from, engine::Vector3 via, engine::Vector3 to, int count, float speed) {
  for (int i = 0; i < count; ++i) {
    engine::GameObject* model = coinModel.get();
    // Looked up again for each coin because the model may be destroyed during a wait.
    if (!model) co_return;
    engine::GameObject& coin = engine::Instantiate(*model);
    coin.transform().SetPosition(from);
    coin.transform().SetRotation(0);
    coin.SetActive(true);
    if (CoinAnimation* flight = coin.GetComponent<CoinAnimation>()) {
      // Coin i leaves after i x timePadding seconds and lands `duration` later, so k is the
      // distance covered at `speed` by then. At speed 2, duration 1 and padding 0.08, coin 0 is
      // shifted by 2 and coin 5 by 2.8. The starting point is not shifted.
      float k = speed * (duration + timePadding * static_cast<float>(i));
      flight->start = from;
      flight->mid = via + engine::Vector3{k, 0, 0};
      flight->end = to + engine::Vector3{k, 0, 0};
      flight->duration = duration;
      flight->ps = starsPS;
    }
    co_await engine::Seconds{timePadding};
  }
}
