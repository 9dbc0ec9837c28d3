#pragma once
// Builds the jackpot of the start-up scene: a full-canvas layer under
// `canvasParent` (whose canvas decides what it draws over) with a pool of ten
// hidden star pictures, the amount label, the two bonus pictures, the curves
// and the sounds.
#include "game/progress/CollectJackpot.h"

namespace engine {
class GameObject;
}

CollectJackpot& BuildJackpot(engine::GameObject& canvasParent);
