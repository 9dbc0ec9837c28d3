/*
 * Scales the turn by frame time, so frame rate doesn't alter its speed.
 */
#include "game/services/Rotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void Rotation::Update() { transform().Rotate(angle * engine::Time::deltaTime); }
