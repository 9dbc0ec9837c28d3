#include "game/progress/CollectJackpot.h"
#include "game/progress/Main.h"

// Stars flying to and from the counter.

void Main::Collect(int ammount, engine::Vector2 pixelPos) {
  if (auto* j = jackpot.get()) j->Collect(ammount, pixelPos);
}

void Main::PayStars(int ammount) {
  if (auto* j = jackpot.get()) j->PayStars(ammount);
}
