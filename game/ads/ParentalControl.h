#pragma once
// The grown-ups' gate: a multiplication question laid over the current scene.
// A caller hands it the action to run (open a web page) and opens the scene
// "ParentalControl"; the action runs only after a right answer. A wrong answer
// asks a new question; the close key or the back key closes the gate and runs
// nothing.
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/services/Operations.h"

namespace engine {
class Text;
}

class ParentalControl : public engine::Component {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kSceneName = "ParentalControl";

  engine::Handle<engine::Text> firstNumb;  // the operands
  engine::Handle<engine::Text> secondNumb;
  engine::Handle<engine::Text> awnser;  // the digits typed so far
  // The action a right answer runs, set by the caller before the gate opens.
  // It is cleared once run; closing the gate leaves it for the next caller to replace.
  // Both belong to the engine run.
  static Action& solutionCallback();
  static bool& parentalControlOpened();  // while a gate is open
  Lumora::Operation op;
  int codeLength = 4;
  float solutionDelay = 0.42f;                   // real seconds from a right answer to the action
  engine::Handle<engine::GameObject> gateRoot;   // removed on close; this object when unset
  std::shared_ptr<engine::AudioClip> narration;  // spoken, in the player's language, as the gate opens

  // Sets the action and opens the gate over the active scene. While a gate is
  // open, or one is on its way, only the action is replaced.
  static void Open(Action action);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Two different operands drawn from 3 to 9, multiplied, so every answer has
  // two digits and no square gives it away; shown on the labels.
  void SetOperation();
  // The current question on the labels (after op was set from outside).
  void ShowOperation();
  void CallbackNumber(int value);
  void CheckAwnser();
  void ResetAwnser();
  void CallbackClose();
  bool solved() const { return solved_; }

 private:
  std::string Typed() const;
  bool solved_ = false;  // a right answer is waiting for its action: keys are ignored
};
