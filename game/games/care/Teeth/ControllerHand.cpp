// The guiding hand: its two traced paths and the hint of each moment.
#include "engine/core/Random.h"
#include "game/frame/Hand.h"
#include "game/games/care/Teeth/Controller.h"

using namespace engine;

namespace Teeth {

Vector3 Controller::ScreenPoint(Vector3 world) const {
  const Camera* c = cam ? cam.get() : Camera::main();
  if (!c) return {};
  const Vector2 p = c->WorldToDesignPoint({world.x, world.y, 0});
  return {p.x, p.y, 0};
}

bool Controller::HandShown() const {
  const Hand* h = hand.get();
  return h && h->gameObject().activeSelf();
}

void Controller::ShowHand(bool shown) {
  if (Hand* h = hand.get()) h->gameObject().SetActive(shown);
}

Routine Controller::SetHand() {
  // One frame later the camera has its size for this screen.
  co_await NextFrame{};
  // Each path from its own points: the gargling path is longer than the
  // hosing one, and points past the shorter count would stay at the origin.
  handPoses.assign(poses.size(), Pair{});
  handRinsePoses.assign(rinsePositions.size(), Pair{});
  for (size_t i = 0; i < poses.size(); ++i) {
    const Vector3 p = ScreenPoint(poses[i]);
    handPoses[i].pos = {p.x, p.y};
  }
  for (size_t i = 0; i < rinsePositions.size(); ++i) {
    const Vector3 p = ScreenPoint(rinsePositions[i]);
    handRinsePoses[i].pos = {p.x, p.y};
  }
}

void Controller::NextHandPhase(bool add) {
  Hand* h = hand.get();
  if (!h) return;
  ShowHand(true);
  h->Stop();
  const int step = add ? counterHandPhase + 1 : counterHandPhase;
  Handle<Controller> self(this);
  Handle<Hand> pointer(h);
  switch (step) {
    case 1:  // tap the hose
      h->Pos(ScreenPoint(startPos));
      h->ClickStatic();
      break;
    case 2:  // hose the germs
    case 6:  // brush the teeth
      h->HoldAndTrace(handPoses, handVelocity, 0);
      break;
    case 3:  // a brush on the shelf
      if (GameObject* spots = buttonsPoses.get()) {
        const auto& children = spots->transform().children();
        const int r = Random::Range(0, 3);
        if (r < static_cast<int>(children.size())) h->Pos(ScreenPoint(children[static_cast<size_t>(r)]->position()));
      }
      h->ClickStatic();
      break;
    case 4:  // the tube, once the pair has come forward
      ShowHand(false);
      After(1.5f, [self, pointer] {
        if (!self || !pointer || self->currentLevel != TEETH_PASTE || self->gameFinished) return;
        self->ShowHand(true);
        pointer->Pos(self->ScreenPoint(self->emptyPaste));
        pointer->ClickStatic();
      });
      break;
    case 5:  // the brush
      h->Pos(ScreenPoint(brushPosition));
      h->ClickStatic();
      break;
    case 7:  // push the glass
      if (bucket) h->HoldAndTravel(ScreenPoint(bucket->transform().position()), ScreenPoint(finalPosBucket), 2, 0.5f);
      break;
    case 8:  // swipe left and right
      ShowHand(false);
      After(1, [self, pointer] {
        if (!self || !pointer || !self->rinse || self->finish) return;
        self->ShowHand(true);
        pointer->HoldAndTrace(self->handRinsePoses, self->handVelocity, 0);
      });
      break;
    default: break;
  }
  if (add) ++counterHandPhase;
}

}  // namespace Teeth
