#pragma once
// Flies star pictures between a point of the interface and the stars counter
// and moves the balance with them: collecting shows "+amount" at the point
// and flies stars into the counter, one star added per landing; paying flies
// stars out of the counter to the touch point, one taken per landing. The
// pool of pictures bounds the flights; the rest of the amount moves at once
// after the last launch, so the balance always changes by the whole amount.
//
// Positions are canvas design pixels (origin top-left, y down), the space of
// Input::pointerDesignPosition. "Up" on screen is therefore -y here: the
// label rises by 200 and a flight first drops by magicNumber (+y) before it
// heads for its target, as the player should see them.
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/drawables/Sprite.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class CollectJackpot : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Picture = engine::Handle<engine::RectTransform>;

  std::vector<Picture> star;                                 // the pool; expected to hold at least one
  engine::AnimationCurve pieceHorizontalCurve, targetCurve;  // kept with the scene, not read
  engine::AnimationCurve pieceVerticalCurve;                 // first phase of a flight, and the label's rise
  engine::AnimationCurve accelerar;                          // second phase of a flight
  engine::Handle<engine::Text> text;                         // "+" and the amount
  float magicNumber = 0;                                     // design pixels a flight drops before heading off
  Clip appearStar, lateStar, jackpotStars;
  engine::Handle<engine::Image> bonusItem, bonusCard;

  // The two sequences Main starts; each runs as routines on this object and
  // may overlap another (both then reuse the pictures from the first one).
  void Collect(int ammount, engine::Vector2 pixelPos, bool fast = false);
  void PayStars(int ammount);

  // Steps, started on this object.
  engine::Routine Jackpot(Picture trans, engine::Vector2 from, bool fast);
  engine::Routine PayItem(Picture trans, engine::Vector2 to);
  engine::Routine BonusText(int ammount, engine::Vector2 pos);
  engine::Routine BonusItem(engine::Sprite img, engine::Vector2 pos);
  engine::Routine BonusCard(engine::Sprite img, engine::Vector2 pos);

  // Where flights to and from the counter end: the centre of Main's stars
  // cloud, whatever its pivot; `fallback` without one.
  static engine::Vector2 CounterPosition(engine::Vector2 fallback);

  static constexpr int kBurstStars = 30;
  // Seconds between two launches; a double, so that six 1/60 s frames make it.
  static constexpr double kLaunchGap = 0.1;
  static constexpr float kBalanceTime = 0.1f;

 private:
  engine::Routine CollectSequence(int ammount, engine::Vector2 pixelPos, bool fast);
  engine::Routine PaySequence(int ammount);
  // The two phases of a flight; `grow` takes the scale from s0 up to 1.
  engine::Routine Fly(Picture trans, engine::Vector2 start, engine::Vector2 target, float phaseTime, bool grow,
                      engine::Vector3 s0);
  engine::Routine FloatPicture(engine::Handle<engine::Image> picture, engine::Sprite img, engine::Vector2 start,
                               engine::Vector2 labelPos, float phaseTime);
};
