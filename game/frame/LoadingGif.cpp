/*
 * Turns a spinner by a fixed angle on a timer, fits a sprite over the camera view once at start,
 * and writes marker lines to the log; the three components share no state.
 */
#include "game/frame/LoadingGif.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/drawables/SpriteRenderer.h"

void LoadingGif::Update() {
  if (t > time) {
    // Subtracting the interval instead of zeroing t carries the remainder over, so uneven frames
    // don't slow the average pace.
    t -= time;
    transform().Rotate(-angle);
  }
  t += engine::Time::deltaTime;
}

void Background::Start() {
  engine::Vector3 s = transform().localScale();
  // Unit scale first, so that lossyScale below gives only what the parents contribute.
  transform().SetLocalScale(engine::Vector3{1, 1, s.z});
  auto* cam = engine::Camera::main();
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!cam || !sprite || sprite->sprite.empty()) return;
  float H = 2 * cam->orthographicSize;
  float W = H * cam->aspect();
  engine::Vector2 size = sprite->sprite.size();
  engine::Vector3 world = transform().lossyScale();
  float h = size.y * world.y, w = size.x * world.x;
  if (h <= 0 || w <= 0) return;
  // The larger ratio covers both axes: a 10 x 5 picture in a 16 x 10 view gets max(2, 1.6) = 2 and
  // becomes 20 x 10.
  float k = std::max(H / h, W / w);
  transform().SetLocalScale(engine::Vector3{k, k, s.z});
}

void Config::Start() {
  for (int i = 0; i < 3; ++i) engine::Log::Info("####");
}
