#include "game/ads/ParentalControl.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/frame/ManagerScenes.h"
#include "game/services/ManagerSound.h"
#include "game/services/Routines.h"

namespace {
constexpr int kLowest = 3, kHighest = 9;  // the operands' bounds, both included

// The gate's state belongs to one engine run, so a gate of an earlier run
// (a test, a restart) leaves nothing behind.
struct GateState {
  ParentalControl::Action solutionCallback;
  bool opened = false;
  bool pending = false;  // a gate is on its way
};
GateState& Gate() { return engine::Runtime::Current().Service<GateState>(); }
bool& Pending() { return Gate().pending; }
}  // namespace

ParentalControl::Action& ParentalControl::solutionCallback() { return Gate().solutionCallback; }
bool& ParentalControl::parentalControlOpened() { return Gate().opened; }

void ParentalControl::Open(Action action) {
  solutionCallback() = std::move(action);
  if (parentalControlOpened() || Pending()) return;
  Pending() = true;
  auto op = ManagerScenes::LoadSceneAdditiveMerge(kSceneName);
  if (op->isDone()) {  // refused at once (not in the build): the next caller may try again
    Pending() = false;
    return;
  }
  op->completed.Add([](engine::AsyncOperation&) { Pending() = false; });
}

void ParentalControl::Awake() {
  parentalControlOpened() = true;
  Pending() = false;
}

void ParentalControl::Start() {
  SetOperation();
  if (narration) ManagerSound::PlayNarration(narration);
}

void ParentalControl::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) CallbackClose();
}

void ParentalControl::OnDestroy() {
  // The gate goes with its scene too; no open flag may outlive it.
  parentalControlOpened() = false;
}

void ParentalControl::SetOperation() {
  // The second operand is drawn from the values left once the first is taken,
  // so every ordered pair of different operands is equally likely.
  const int a = engine::Random::Range(kLowest, kHighest + 1);
  int b = engine::Random::Range(kLowest, kHighest);
  if (b >= a) ++b;
  op = Lumora::Operation(a, b, a * b);
  ShowOperation();
}

void ParentalControl::ShowOperation() {
  if (engine::Text* t = firstNumb.get()) t->text = std::to_string(op.x);
  if (engine::Text* t = secondNumb.get()) t->text = std::to_string(op.y);
}

std::string ParentalControl::Typed() const {
  const engine::Text* t = awnser.get();
  return t ? t->text : std::string();
}

void ParentalControl::CallbackNumber(int value) {
  if (solved_) return;
  if (engine::Text* t = awnser.get()) t->text += std::to_string(value);
}

void ParentalControl::ResetAwnser() {
  if (solved_) return;
  if (engine::Text* t = awnser.get()) t->text.clear();
}

void ParentalControl::CheckAwnser() {
  if (solved_) return;
  if (Typed() == std::to_string(op.z)) {
    solved_ = true;
    engine::Handle<ParentalControl> self(*this);
    StartRoutine(Lumora::Routines::Do(solutionDelay, [self] {
      Action action = std::move(solutionCallback());
      solutionCallback() = nullptr;
      if (action) action();
      if (ParentalControl* gate = self.get()) gate->CallbackClose();
    }));
    return;
  }
  SetOperation();
  if (engine::Text* t = awnser.get()) t->text.clear();
}

void ParentalControl::CallbackClose() {
  parentalControlOpened() = false;
  engine::GameObject* root = gateRoot.get();
  engine::Destroy(root ? root : &gameObject());
}
