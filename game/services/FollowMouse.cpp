/*
 * Reads the pointer afresh each frame and moves the object to it.
 */
#include "game/services/FollowMouse.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

void FollowMouse::Update() {
  engine::Vector2 world = engine::Input::pointerWorldPosition();
  pos = {world.x, world.y, 0};
  transform().SetPosition(pos);
}
