#pragma once
// Builds the wallet object for the start-up scene: the Wallet with its star
// burst model (gold stars that fly outwards, fall a little, shrink and fade
// in about a second) and its coin model, both kept inactive under it. The
// interface points (the score display the coins fly to and the point they
// pass) are the scene's; the counts are starting values a scene may change.
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class Wallet;

struct WalletSetup {
  engine::Handle<engine::RectTransform> scoreObject;
  engine::Handle<engine::RectTransform> midPoint;
  // Drawn above the scenes' own pictures.
  int sortingOrder = 500;
};

Wallet& BuildWallet(engine::Transform* parent = nullptr, const WalletSetup& setup = {});
