#pragma once
// The shared reward effects: bursts of star particles at a place (usually
// with the good-answer sound) and coin showers that fly from a point through
// a middle point of the interface to the score display. It holds no balance
// (the profile does, changed by Main).
//
// One wallet per run: a second one destroys its object when created. At each
// scene load it takes the new main camera, and its stars move with that
// camera (they are simulated in its space), so bursts always show in the
// current view.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {
class Camera;
class ParticleSystem;
class RectTransform;
class Scene;
}  // namespace engine

class Wallet : public engine::Component {
 public:
  // The run's one wallet; later copies destroy their object.
  static engine::Handle<Wallet>& instance();

  // Scene settings.
  engine::Handle<engine::RectTransform> scoreObject;  // where coins land
  int maxScore = 1000;                                // the score of the largest shower
  int minCoins = 0, maxCoins = 0;                     // coins for score 0 and for maxScore
  int minStars = 0, maxStars = 0;                     // stars for score 0 and for maxScore
  float starsPerScore = 1;                            // kept for scene data; not read
  float timePadding = 0.1f;                           // seconds between two coins
  float duration = 1;                                 // seconds of one coin's flight
  engine::Handle<engine::GameObject> coinModel;       // carries a CoinAnimation
  engine::Handle<engine::GameObject> particlesModel;  // carries the star ParticleSystem
  engine::Handle<engine::RectTransform> midPoint;     // where coins pass through

  // The current shower (world positions and counts).
  engine::Vector3 start, mid, end;
  int nCoins = 0, nStars = 0;
  engine::Handle<engine::ParticleSystem> starsPS;  // made from particlesModel at Start
  engine::Handle<engine::Camera> cam;              // the scene's main camera

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  // `n` stars at the camera's position (the middle of the screen), with sound.
  void StarsExplosion(int n);
  // `n` stars at a world position, with the good-answer sound if `sound`.
  // Without a star effect nothing happens, not even the sound.
  void StarsExplosion(int n, engine::Vector3 position, bool sound);
  // At an interface rectangle's position (its pivot), with sound.
  void StarsExplosionUI(int n, const engine::RectTransform& rect);
  // At a screen position in window pixels, with sound.
  void StarsExplosionUI(int n, engine::Vector2 screenPosition);
  // A coin shower (and a silent star burst) from the camera's position or
  // from a world position. The score picks the counts between their minimum
  // (score 0 and below) and maximum (maxScore and above); each later coin
  // lands further right, by speed x (duration + timePadding x its number).
  void ScorePoints(int score, float speed);
  void ScorePoints(engine::Vector3 position, int score, float speed);

 private:
  engine::Vector3 CameraPosition() const;
  void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
  void FollowCamera();
  engine::Routine Coins(engine::Vector3 from, engine::Vector3 via, engine::Vector3 to, int count, float speed);
};
