/*
 * Puts together the wallet object and the two inactive models it copies from, one for the star
 * burst and one for a coin. Both models are children of the wallet's object, and the Wallet
 * component holds handles to them. Wallet::Start copies the star model once, so a change to it
 * after that does not reach the running effect, while the coin model is read anew for each coin.
 */
#include "game/progress/WalletBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/progress/CoinAnimation.h"
#include "game/progress/Wallet.h"

namespace {

constexpr const char* kStar = "art/frame/star_particle.svg";
constexpr const char* kCoin = "art/frame/coin.svg";

engine::GameObject& MakeStars(engine::Transform& parent, int sortingOrder) {
  engine::GameObject& model = engine::GameObject::Create("StarsModel", &parent);
  auto& ps = model.AddComponent<engine::ParticleSystem>();
  // A burst effect: nothing of its own, only what Emit asks for.
  ps.playOnAwake = false;
  ps.emissionEnabled = false;
  ps.looping = false;
  // Room for fifteen of the largest score bursts, 100 stars each, at once.
  ps.maxParticles = 1500;
  ps.shape = engine::ParticleSystem::Shape::Circle;
  ps.radius = 0.15f;
  ps.startLifetime = {0.8f, 1.2f};
  ps.startSpeed = {2.5f, 6.5f};
  ps.startSize = {0.22f, 0.45f};
  ps.startRotation = {0, 360};
  ps.rotationSpeed = {-240, 240};
  ps.startColor = {engine::Color::Rgb(0xffd23f), engine::Color::Rgb(0xffb31f)};
  ps.gravityModifier = 0.35f;
  // Keys are a share of the lifetime and a size factor: a star pops from 0.6 to full size in the
  // first 15%, then shrinks to a quarter.
  ps.sizeOverLifetime = {{{0, 0.6f}, {0.15f, 1}, {1, 0.25f}}};
  // Opaque until 60% of the lifetime, then fading out, so stars do not vanish abruptly.
  ps.colorOverLifetime = {
      {{0, engine::Color::White()}, {0.6f, engine::Color::White()}, {1, engine::Color(1, 0.95f, 0.7f, 0)}}};
  ps.sprite = engine::Sprite(kStar);
  ps.sortingLayer = "UI";
  // One above the coins, so stars are drawn over them: 501 against 500 with the default setup.
  ps.sortingOrder = sortingOrder + 1;
  model.SetActive(false);
  return model;
}

engine::GameObject& MakeCoin(engine::Transform& parent, int sortingOrder) {
  engine::GameObject& model = engine::GameObject::Create("CoinModel", &parent);
  model.transform().SetLocalScale(0.6f);
  auto& sr = model.AddComponent<engine::SpriteRenderer>();
  sr.sprite = engine::Sprite(kCoin);
  sr.sortingLayer = "UI";
  sr.sortingOrder = sortingOrder;
  // Wallet::Coins looks for this component on each copy to set its path; without it a coin would
  // get no flight.
  model.AddComponent<CoinAnimation>();
  model.SetActive(false);
  return model;
}

}  // namespace

Wallet& BuildWallet(engine::Transform* parent, const WalletSetup& setup) {
  engine::GameObject& root = engine::GameObject::Create("Wallet", parent);
  Wallet& wallet = root.AddComponent<Wallet>();
  // Either handle may be empty, as with a default setup; ScorePoints then uses the shower's start
  // instead.
  wallet.scoreObject = setup.scoreObject;
  wallet.midPoint = setup.midPoint;
  wallet.maxScore = 1000;
  wallet.minCoins = 3;
  wallet.maxCoins = 15;
  wallet.minStars = 20;
  wallet.maxStars = 100;
  wallet.timePadding = 0.08f;
  wallet.duration = 1;
  wallet.particlesModel = MakeStars(root.transform(), setup.sortingOrder);
  wallet.coinModel = MakeCoin(root.transform(), setup.sortingOrder);
  return wallet;
}
