#pragma once
// Sums with radishes. A sum x + y is shown as two numbers, each over a card
// with that many dots, and spoken. The child drags radishes from the radish
// button onto the cloud; each radish there counts one, shown and spoken. The
// check button with the right count brings the dinosaur, who eats the
// radishes one by one and walks back, and the next sum comes. A wrong count
// only costs the wrong-answer reaction: the child may correct it.
//
// One radish follows one finger at a time; a press of another finger on
// another radish, or on the button, while one is held is ignored.
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/drawables/TextRenderer.h"
#include "game/frame/Level.h"
#include "game/services/Operations.h"

class Hand;
class ProgressBar;

namespace Operations {

class PacifierOperation;

class Controller : public Level {
 public:
  static constexpr int kMaxRadishes = 9;

  // Scene data.
  int minResult = 1;
  int maxResult = 9;
  engine::Handle<Hand> hand;
  engine::Handle<engine::TextRenderer> operationFirstText, operationSecondText, resultText;
  Lumora::Operation operation;
  engine::Handle<ProgressBar> progressBar;
  std::vector<engine::Handle<engine::GameObject>> dots;  // entry n - 1 shows n dots
  engine::Handle<engine::SkeletonAnimation> hollis;
  std::vector<engine::Handle<engine::GameObject>> cloudPos;
  engine::Handle<engine::GameObject> answerFeeder;
  std::vector<Clip> numbers;  // entry n - 1 says n
  Clip plus;
  engine::Handle<engine::GameObject> raddishObj;
  engine::Handle<engine::SkeletonAnimation> borisAnim;
  Clip eat;
  float eaterWalk = 11;  // world units the dinosaur walks in

  // Play state.
  int userResult = 0;
  engine::Handle<PacifierOperation> currRaddish;  // the radish a finger holds
  int currPointer = 0;                            // that finger
  bool butBlocked = false;
  std::vector<int> pastSums;
  int sumNumber = 0;  // raised by every new sum; radishes remember the one they were counted in

  void Awake() override;

  void NewSum();
  bool HasRepitedNums(int num) const;
  void UpdateOperationText();
  void UpdateResult();
  // The radish button's press by this finger: a new radish in the finger.
  void CreateRaddish(int pointerId, engine::Vector3 at);
  // A press on a radish: it follows that finger unless one is already held.
  bool BeginDrag(PacifierOperation& radish, int pointerId);
  engine::GameObject* SetPos();
  void CheckAnswer();

  // Notices of a radish entering and leaving the cloud.
  void RadishArrived(PacifierOperation& radish);
  void RadishLeft(PacifierOperation& radish);

  engine::Routine PlayAudio();
  engine::Routine EatBoris();

 protected:
  void Start2() override;
  void Update2() override;
  void Next2() override;
  void End2() override;
  void Restart2() override;

 private:
  void ShowDots(engine::TextRenderer* label, int n);
  void ReleaseHeld();
};

}  // namespace Operations
