/*
 * Scrolls a tile and its copy by the same step each frame and swaps their order after each tile
 * length. Start calls Prepare, which first prepares the layer this one is relative to, so layers
 * may start in any order. The moving flag and speed scale are read anew every frame and act on all
 * layers at once.
 */
#include "game/services/Parallax.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/drawables/SpriteRenderer.h"
#include "game/services/ObjectMove.h"

namespace {

// Shared by every parallax layer of the engine run.
struct Shared {
  bool isMoving = true;
  float speedScale = 1;
};

Shared& Current() { return engine::Runtime::Current().Service<Shared>(); }

}  // namespace

bool Parallax::isMoving() { return Current().isMoving; }
void Parallax::SetMoving(bool moving) { Current().isMoving = moving; }
float Parallax::speedScale() { return Current().speedScale; }
void Parallax::SetSpeedScale(float scale) { Current().speedScale = scale; }

void Parallax::Start() {
  if (!ready) Prepare();
}

void Parallax::Prepare() {
  // A chain of relative layers that leads back here would never end.
  if (ready || preparing_) return;
  preparing_ = true;
  if (type == Type::Relative) {
    Parallax* other = relativeTo.get();
    // The other layer's speed_abs is worked out only in its own Prepare, so it must run before the
    // speed is read: 2 there and a relativeSpeed of 1.2 give 2.4 here.
    if (other && !other->ready) other->Prepare();
    if (!other) engine::Log::Warning("Parallax: '" + gameObject().name + "' is relative to nothing");
    speed_abs = other ? other->speed_abs * relativeSpeed : 0;
  } else {
    speed_abs = speed;
  }
  direction = ObjectMove::Normalized(direction);

  engine::Vector2 tile;
  if (auto* sr = GetComponent<engine::SpriteRenderer>()) {
    engine::Vector3 scale = transform().localScale();
    engine::Vector2 natural = sr->sprite.size();
    tile = {natural.x * std::fabs(scale.x), natural.y * std::fabs(scale.y)};
  }
  offsetPos = {tile.x * direction.x + direction.x * spacing.x, tile.y * direction.y + direction.y * spacing.y, 0};
  // Time for two tile lengths, of which Move uses half: an offset 12 long at speed 2.4 gives 10
  // seconds, so a jump every 5.
  duration = speed_abs != 0 ? 2 * offsetPos.Length() / speed_abs : 0;

  engine::GameObject& copy = engine::Instantiate(gameObject(), transform().parent());
  // The copy is moved by this layer's routine; with its own Parallax it would lay a further copy
  // and move itself too.
  engine::Destroy(copy.GetComponent<Parallax>());
  copy.transform().SetLocalPosition(transform().localPosition() - offsetPos);
  copy_ = copy;

  routine_ = StartRoutine(Move());
  SetMoving(true);
  ready = true;
  preparing_ = false;
}

// Both tiles stay where they are. Since ready remains set, Prepare will not start the movement
// again.
void Parallax::StopParallax() { StopRoutine(routine_); }

engine::Routine Parallax::Move() {
  float half = duration / 2;
  float clock = 0;
  bool thisInFront = true;
  while (true) {
    engine::GameObject* other = copy_.get();
    if (isMoving() && other && half > 0) {
      float step = engine::Time::deltaTime * speedScale();
      engine::Vector3 delta = direction * speed_abs * step;
      transform().SetLocalPosition(transform().localPosition() + delta);
      other->transform().SetLocalPosition(other->transform().localPosition() + delta);
      clock += step;
      if (clock >= half) {
        engine::Transform& front = thisInFront ? transform() : other->transform();
        engine::Transform& behind = thisInFront ? other->transform() : transform();
        // Placed from the other tile, not from its own position, so the spacing stays exact even
        // when the frame overshoots: with an offset of 12, tiles at 12.3 and 0.3 become -11.7 and
        // 0.3.
        front.SetLocalPosition(behind.localPosition() - offsetPos);
        thisInFront = !thisInFront;
        clock = 0;
      }
    }
    co_await engine::NextFrame{};
  }
}
