/*
 * Start draws the speed and schedules the object's removal, then Update moves it left by that
 * speed each frame. At the defaults of 6 to 8 units a second for 5 seconds, it covers 30 to 40
 * units unless MultiplyVel changes the speed.
 */
#include "game/games/action/SubwaySurfer/StampedeController.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;

namespace SubwaySurfer {

void StampedeController::Start() {
  velocity = Random::Range(velocityRange.min, velocityRange.max);
  Destroy(gameObject(), timeAlive);
  char line[96];
  std::snprintf(line, sizeof line, "SubwaySurfer: a dinosaur charges at height %.1f, %.2f s, %.2f units/s",
                transform().position().y, Time::timeAsDouble, velocity);
  Log::Info(line);
}

void StampedeController::Update() { transform().Translate({-velocity * Time::deltaTime, 0, 0}); }

}  // namespace SubwaySurfer
