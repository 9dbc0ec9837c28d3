#pragma once
// The lane runner. Orrin runs on the spot at the left while the scenery
// scrolls; a stampede of dinosaurs charges in from the right along three
// lanes. A swipe up or down changes lane. Radishes picked up on the way burst
// into coins. Three hits lose; surviving until the progress bar is full
// (gameTime seconds after "GO!") wins.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/ParticleSystem.h"
#include "engine/render/drawables/Sprite.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/frame/Level.h"

class CountDown;
class Hand;
class ProgressBar;

namespace SubwaySurfer {

struct FloatRange {
  float min = 0;
  float max = 0;
};

class Controller : public Level {
 public:
  // Scene data.
  float gameTime = 60;  // seconds of play until the win
  engine::Handle<Hand> hand;
  float handSwipe = 3;  // world units below the hero the hand's swipe ends
  engine::Handle<ProgressBar> progressBar;
  engine::Handle<CountDown> countDown;
  float stampideTimeStart = 2;
  FloatRange spawnTime{1.5f, 3};
  std::vector<engine::Handle<engine::GameObject>>
      stampede;                          // templates of a charging dinosaur; one is drawn per charge
  std::vector<float> waysPos{-1, 0, 1};  // lane heights, lowest first, evenly spaced about 0
  float spawnPosX = 15;
  engine::Handle<engine::SkeletonAnimation> player;  // "run", "hit", "idle", "wrong"; event "step"
  float movementDetect = 0.5f;                       // world units of vertical drag that make a swipe
  float timeMoving = 0.5f;
  std::vector<Clip> dinoStep, impact;
  Clip dash;
  std::vector<engine::Handle<engine::SpriteRenderer>> hearths;
  engine::Sprite brokeHearth;
  engine::Handle<engine::ParticleSystem> hearthPS;
  int lives = 3;
  int vibrateMs = 200;
  engine::Handle<engine::GameObject> raddish;  // template of a radish pickup
  engine::Handle<engine::GameObject> raddishParent;
  FloatRange raddishSpawn{2, 4};
  float raddishLife = 5;
  engine::Handle<engine::GameObject> bg;         // the scrolling scenery
  engine::Handle<engine::Animator> cameraAnim;   // "CameraShake"
  engine::Handle<engine::ParticleSystem> trail;  // the hero's dust

  // Play state.
  bool gameStarted = false;
  bool stopSpawn = false;
  float pressedY = 0;
  bool isDragging = false;
  bool isMoving = false;

  void Awake() override;
  void OnDestroy() override;

  // The count-down's "GO!".
  void StartGame();
  // A charging dinosaur reached the hero: a heart goes. False, and nothing
  // happens, once the game has ended or no heart is left.
  bool CollisionDetected();
  // A lane change up (+1) or down (-1) from the hero's height.
  void ChangeLane(int direction);
  engine::Routine PlayerHorizontal(float targetY);

 protected:
  void Start2() override;
  void Update2() override;
  void End2() override;
  void Restart2() override;

 private:
  engine::Routine Progress();
  engine::Routine Stampede();
  engine::Routine Radishes();
  engine::Routine RunOff();
  void OnEvent(const std::string& event);
  engine::Vector3 SpawnPoint(float laneY) const { return {spawnPosX, laneY, 0}; }
};

}  // namespace SubwaySurfer
