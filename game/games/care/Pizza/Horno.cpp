/*
 * Slides one object between two scene markers over the controller's ovenTime, then starts the bowl
 * choice and its narration.
 */
#include "game/games/care/Pizza/Horno.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/games/care/Pizza/Controller.h"

using namespace engine;

namespace Pizza {

Routine Horno::HorningRoutine() {
  Controller* c = Controller::GetController();
  if (!c || !position1 || !position2) co_return;
  c->ShowHand(false);
  const Vector3 from = position1->transform().position();
  const Vector3 to = position2->transform().position();
  const float time = c->ovenTime;
  // With ovenTime 1.5, t = 0.75 puts the object halfway; a zero time skips the loop, so nothing is
  // divided by it.
  for (double t = 0; t < time;) {
    t += Time::deltaTime;
    if (GameObject* moved = sandwitchTransform.get())
      moved->transform().SetPosition(from + (to - from) * static_cast<float>(std::clamp(t / time, 0.0, 1.0)));
    co_await NextFrame{};
  }
  // Fetched again because frames have passed since c was read.
  if (Controller* after = Controller::GetController()) {
    after->StartRoutine(after->SelectBolHand());
    after->StartRoutine(after->PlayNarration(Controller::BOWL));
  }
}

}  // namespace Pizza
